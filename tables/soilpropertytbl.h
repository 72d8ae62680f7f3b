// SPDX-License-Identifier: MIT
// The test data page's controls: the test grid with its count, the choice of the fines measure
// and the notes. The values live in a TestDataSheet; this form only binds the controls to it. It
// sits in the content area of its TablePage (tab 1).
#pragma once

#include <QWidget>

#include "tables/testdatasheet.h"

class GridTableModel;
class GridView;
class QLineEdit;
class QMenu;
class QRadioButton;
class TablePage;

class TSoilPropertyTbl : public QWidget {
 public:
  explicit TSoilPropertyTbl(TablePage* page);

  TestDataSheet& sheet() { return m_sheet; }
  GridView* grid() const { return m_grid; }

  // TransferStructTbl2 / GetStructTbl2 (1 done, 0 after the report).
  void Transfer(const BoringRecord& document);
  int Get(BoringRecord& document);

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void buildMenus();
  // The grid with every column shown (the number column and the scroll bar included).
  int fullGridWidth() const;
  void showFinesMeasure();
  void onCountChanged(const QString& text);
  void onRightClick(QPoint globalPosition);
  void onRowEdit(RowEdit result);
  void copyAll();
  void pasteAll();

  TablePage* m_page;
  TestDataSheet m_sheet;
  GridTableModel* m_model;
  GridView* m_grid;
  QLineEdit* m_count;
  QRadioButton* m_finesContent;
  QRadioButton* m_siltAndClay;
  QWidget* m_notes;
  QMenu* m_rowMenu;
  QAction* m_pasteAction;
  QMenu* m_formulaMenu;
  QMenu* m_gradingMenu;
};
