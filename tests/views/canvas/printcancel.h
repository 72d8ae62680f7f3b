// SPDX-License-Identifier: MIT
// A user pressing Cancel in the print job's progress box, for the print tests: queued, so that it
// happens only when the job attends to its events.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QObject>
#include <QTimer>
#include <string>

#include "platform/gui/dialogtemplate.h"

namespace printtest {

class CancelPress {
 public:
  // Queues a press of Cancel in the modal window that holds the input (the progress box). A press
  // still queued when this goes is dropped.
  void Queue() {
    QTimer::singleShot(0, &m_context, [this] {
      auto* box = qobject_cast<TemplateDialog*>(QApplication::activeModalWidget());
      if (!box) return;
      caption = box->windowTitle().toStdString();
      if (auto* cancel = box->controlAs<QAbstractButton>(dlgid::kCancel)) {
        pressed = cancel->isEnabled();  // a disabled button takes no press
        cancel->click();
      }
      shownAfter = box->isVisible();
    });
  }

  bool pressed = false;
  std::string caption;      // of the window that held the input
  bool shownAfter = false;  // the box was still shown after the press

 private:
  QObject m_context;
};

}  // namespace printtest
