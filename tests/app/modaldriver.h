// SPDX-License-Identifier: MIT
// Answers the dialogs a command runs modally, as a user at the screen would: each dialog that comes
// up is handed once to the test's hands, which type into it and press its buttons.
#pragma once

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <functional>

#include "platform/gui/dialogtemplate.h"

namespace apptest {

class ModalDriver {
 public:
  explicit ModalDriver(std::function<void(QDialog&)> hands) : m_hands(std::move(hands)) {
    QObject::connect(&m_timer, &QTimer::timeout, [this] {
      auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      if (!dialog || dialog == m_handled) return;
      m_handled = dialog;
      m_hands(*dialog);
    });
    m_timer.start(10);
  }

 private:
  std::function<void(QDialog&)> m_hands;
  QPointer<QDialog> m_handled;  // null again once that dialog is gone
  QTimer m_timer;
};

// Replaces the text of the dialog's edit by `utf8`, key by key, and presses Return there.
inline void TypeAndReturn(QDialog& dialog, int edit, const char* utf8) {
  auto* field = qobject_cast<TemplateDialog*>(&dialog)->controlAs<QLineEdit>(edit);
  field->selectAll();
  QTest::keyClicks(field, QString::fromUtf8(utf8));
  QTest::keyClick(field, Qt::Key_Return);
}

// Types `ascii` and Return on the keyboard into the dialog's window as it stands, without a click
// into any field first: the keys go to whatever widget has the focus.
inline void TypeAtOnceAndReturn(QDialog& dialog, const char* ascii) {
  QWindow* window = dialog.windowHandle();
  if (!window) return;
  for (const char* c = ascii; *c; ++c) QTest::keyClick(window, *c);
  QTest::keyClick(window, Qt::Key_Return);
}

}  // namespace apptest
