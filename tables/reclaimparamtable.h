// SPDX-License-Identifier: MIT
// The reclaimed-land page's controls (tab 6): natural frequency f, base acceleration, input wave,
// the estimated peak surface acceleration αest (estimated from the others by
// seismicrule::EstimatedAcceleration, or typed) and the factor on τest.
#pragma once

#include <QWidget>

#include "document/boringrecord.h"

class QComboBox;
class QLabel;
class QLineEdit;
class TablePage;

class TReclaimParamTable : public QWidget {
 public:
  explicit TReclaimParamTable(TablePage* page);

  // UpdateStructTbl8: the τmax line in the unit of the document.
  void UpdateUnit(int unitSystem);
  // TransferStructTbl8 / GetStructTbl8 (1 done, 0 after the numeric-entry report; a refused entry
  // stores nothing).
  void Transfer(const BoringRecord& document);
  int Get(BoringRecord& document);

  // Replaces αest by the estimate; a frequency that is not a number raises its message instead.
  void EstimateAlpha();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  TablePage* m_page;
  QLabel* m_label3;
  QLineEdit* m_frequency;
  QComboBox* m_base;
  QComboBox* m_wave;
  QLineEdit* m_alpha;
  QLineEdit* m_factor;
};
