// SPDX-License-Identifier: MIT
// Cells of a Lithora page through its view, in the pages' grid addresses (header rows first,
// column 0 the row numbers), as the user reaches them.
#pragma once

#include <QAbstractItemModel>
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include "tests/lithora/lithorahost.h"

namespace lithoratest {

struct PageGrid {
  QTableView* view;
  int fixedRows;
  PageGrid(LithoraWindow page, int pageNumber) : view(Grid(page)), fixedRows(pageNumber == 2 ? 2 : 1) {}

  QModelIndex index(int column, int row) const { return view->model()->index(row - fixedRows, column - 1); }
  QString cell(int column, int row) const { return view->model()->data(index(column, row)).toString(); }
  // A user's edit of the cell (it also selects it).
  void set(int column, int row, const QString& text) const {
    select(column, row);
    view->model()->setData(index(column, row), text, Qt::EditRole);
  }
  void select(int column, int row) const { view->setCurrentIndex(index(column, row)); }
  QPoint center(int column, int row) const {
    view->scrollTo(index(column, row));
    return view->visualRect(index(column, row)).center();
  }
  // Triggers the row popup's item whose text starts with `item`; false when greyed.
  bool rowCommand(const QString& item) const {
    for (QAction* action : view->actions())
      if (action->text().startsWith(item)) {
        if (!action->isEnabled()) return false;
        action->trigger();
        return true;
      }
    return false;
  }
  // Right-clicks a cell and triggers the item of the popup that opens (empty: just closes it).
  // Returns whether a popup opened with that item enabled.
  bool rightClickAndChoose(int column, int row, const QString& item) const {
    bool chosen = false;
    QTimer::singleShot(0, [&] {
      auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      if (!menu) return;
      QAction* found = nullptr;
      for (QAction* action : menu->actions())
        if (!item.isEmpty() && action->text().startsWith(item)) found = action;
      chosen = found && found->isEnabled();
      menu->close();
      if (chosen) found->trigger();
    });
    QTest::mouseClick(view->viewport(), Qt::RightButton, {}, center(column, row));
    QApplication::processEvents();
    return chosen;
  }
};

}  // namespace lithoratest
