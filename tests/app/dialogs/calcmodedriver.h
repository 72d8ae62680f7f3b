// SPDX-License-Identifier: MIT
// Drives the analysis-type dialog from a test while the command runs it modally, and watches for
// dialogs that must not come up at all.
#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QTimer>
#include <set>

#include "app/dialogs/calcmodeboxes.h"
#include "app/dialogs/calcmodedialog.h"

// While the analysis-type dialog runs, ticks exactly `ticked` (standards first, so their levels
// are enabled) and presses `button`.
inline void DriveCalcModeDialog(std::set<int> ticked, int button = dlgid::kOk) {
  QTimer::singleShot(0, [ticked, button] {
    auto* dialog = qobject_cast<CCalcModeDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    for (const bool levels : {false, true}) {
      for (const DialogControl& c : CCalcModeDialog::Template().controls) {
        if (c.kind != DialogControlKind::CheckBox || c.hidden) continue;
        bool isLevel = false;
        for (const CalcModeLevelPair& p : CalcModeLevelPairs())
          isLevel = isLevel || c.id == p.level1Box || c.id == p.level2Box;
        if (isLevel != levels) continue;
        if (dialog->isChecked(c.id) != (ticked.count(c.id) > 0))
          qobject_cast<QAbstractButton*>(dialog->control(c.id))->click();
      }
    }
    qobject_cast<QAbstractButton*>(dialog->control(button))->click();
  });
}

// While the analysis-type dialog runs, presses OK on what it shows ticked: the document's own
// selection.
inline void AcceptCalcModeDialog() {
  QTimer::singleShot(0, [] {
    auto* dialog = qobject_cast<CCalcModeDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    qobject_cast<QAbstractButton*>(dialog->control(dlgid::kOk))->click();
  });
}

// Closes every modal dialog that comes up while it watches, and tells whether one did: for starts
// that must run without any dialog.
class ModalDialogWatch {
 public:
  ModalDialogWatch() {
    QObject::connect(&m_timer, &QTimer::timeout, [this] {
      if (QWidget* modal = QApplication::activeModalWidget()) {
        m_seen = true;
        modal->close();
      }
    });
    m_timer.start(0);
  }
  void Stop() { m_timer.stop(); }
  bool Seen() const { return m_seen; }

 private:
  QTimer m_timer;
  bool m_seen = false;
};
