// SPDX-License-Identifier: MIT
#include "tables/pagemenus.h"

#include <string>

QAction* AddRowEditMenu(QMenu* menu, GridSheet& sheet, std::function<void(RowEdit)> outcome) {
  QMenu* rows = menu->addMenu(QStringLiteral("行編集モード(&E)"));
  auto add = [&](const char* caption, RowEdit (GridSheet::*edit)()) {
    QAction* action = rows->addAction(QString::fromUtf8(caption));
    QObject::connect(action, &QAction::triggered, menu,
                     [&sheet, edit, outcome] { outcome((sheet.*edit)()); });
    return action;
  };
  add("切り取り (&T)\tCtrl+X", &GridSheet::cutRow);
  add("コピー (&C)\tCtrl+C", &GridSheet::copyRow);
  QAction* paste = add("貼り付け (&P)\tCtrl+V", &GridSheet::pasteRow);
  add("行挿入 (&I)\tCtrl+I", &GridSheet::insertRow);
  return paste;
}

QMenu* MakeCellValueMenu(QWidget* parent, GridSheet& sheet, int column,
                         std::initializer_list<std::pair<const char*, const char*>> items) {
  auto* menu = new QMenu(parent);
  for (const auto& [caption, value] : items) {
    const std::string text = value;
    QObject::connect(menu->addAction(QString::fromUtf8(caption)), &QAction::triggered, menu,
                     [&sheet, column, text] { sheet.setSelectedRowCell(column, text); });
  }
  return menu;
}
