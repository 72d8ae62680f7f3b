// SPDX-License-Identifier: MIT
// The analysis-type dialog: which standards (and which of their levels) the next calculation runs.
// It edits CalcModeMask and the level flag sets directly; OK returns dlgid::kOk after storing the
// boxes, Cancel stores nothing. Opening it already turns the zero flag set of an unselected standard
// with levels into 3 (see LoadCalcModeBoxes).
#pragma once

#include "app/dialogs/cyandialog.h"

class CCalcModeDialog : public CyanDialog {
  Q_OBJECT
 public:
  static constexpr int IDD = 107;
  static DialogTemplate Template();

  explicit CCalcModeDialog(QWidget* parent, WindowHandle messageOwner = nullptr);

 protected:
  void OnInitDialog() override;
  bool OnOK() override;

 private:
  // The level boxes of a standard box follow its tick (on start and on every click); the id of any
  // other control changes nothing.
  void EnableLevels(int standardBox);
};
