// SPDX-License-Identifier: MIT
// The port page (tab 4): it holds no value and tells the user that the port standard needs τmax
// from the test data page, in the unit of the document.
#pragma once

#include <QWidget>

class QLabel;
class TablePage;

class TPortParamTable : public QWidget {
 public:
  explicit TPortParamTable(TablePage* page);

  // UpdateStructTbl5: the τmax line in the unit of `unitSystem` (0 SI, 1 gravitational).
  void UpdateUnit(int unitSystem);
  QLabel* unitLine() const { return m_label3; }

 private:
  QLabel* m_label3;
};

// "地層データで地震応答解析より求められた最大せん断応力τmax(unit)を入力する" (UTF-8) for a unit system;
// the reclaimed-land page shows the same line.
QString TauMaxLine(int unitSystem);
