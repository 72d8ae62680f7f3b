// SPDX-License-Identifier: MIT
// The building page's controls (tab 3): the magnitude M and the peak ground acceleration αmax of
// the building foundation guideline, both typable lists.
#pragma once

#include <QWidget>

#include "document/boringrecord.h"

class QComboBox;
class TablePage;

class TBuildParamTable : public QWidget {
 public:
  explicit TBuildParamTable(TablePage* page);

  // TransferStructTbl4 / GetStructTbl4. The host has no failure path for the get, so a text that
  // is not a number leaves both stored values as they were (the text stays for the user to fix).
  void Transfer(const StandardParamRecord& params);
  void Get(StandardParamRecord& params);

 private:
  QComboBox* m_magnitude;
  QComboBox* m_alphaMax;
};
