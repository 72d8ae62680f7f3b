// SPDX-License-Identifier: MIT
// CVersionInfoDialog (command 40021): the program's name, maker, version ("%d.%d.%d") and build
// month ("year / month") on the light-cyan dialog background.
#pragma once

#include "app/dialogs/cyandialog.h"

class CVersionInfoDialog : public CyanDialog {
  Q_OBJECT
 public:
  static constexpr int kMakerText = 1023;
  static constexpr int kVersionText = 1024;
  static constexpr int kBuildText = 1022;

  explicit CVersionInfoDialog(QWidget* parent);

 protected:
  void OnInitDialog() override;
};
