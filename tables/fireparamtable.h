// SPDX-License-Identifier: MIT
// The fire-service page's controls (tab 5): the region of the first-stage method with its diagram,
// and ν1, ν'2, ν of the new standard with ks = 0.15 · ν1 · ν'2 · ν (seismicrules.h) or a directly
// entered ks.
#pragma once

#include <QWidget>

#include "document/boringrecord.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class TablePage;

class TFireParamTable : public QWidget {
 public:
  explicit TFireParamTable(TablePage* page);

  // TransferStructTbl6 / GetStructTbl6 (1 done, 0 after the numeric-entry report; a refused entry
  // stores nothing). The computed ks is stored also while a direct ks is in force.
  void Transfer(const StandardParamRecord& params);
  int Get(StandardParamRecord& params);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Edit1 shows the computed ks unless a direct ks is being entered.
  void RecomputeKs();
  void CheckBoxUniqueClick();

  TablePage* m_page;
  QComboBox* m_region;
  QComboBox* m_nu1;
  QComboBox* m_nu2;
  QComboBox* m_nu;
  QLineEdit* m_ks;
  QCheckBox* m_direct;
};
