// SPDX-License-Identifier: MIT
#include "tables/blockpaste.h"

#include <QLineEdit>
#include <string>

#include "tables/gridcells.h"
#include "tables/systemclipboard.h"

namespace {

std::string RowsLeftOutMessage(int rowsLeftOut, int dataRows) {
  return "貼り付けるデータが" + std::to_string(dataRows) + "行を超えています。\n" +
         std::to_string(dataRows + 1) + "行目以降の" + std::to_string(rowsLeftOut) +
         "行は貼り付けませんでした。";
}

}  // namespace

void PasteBlockIntoPage(GridCells& cells, QLineEdit* countField, WindowHandle owner) {
  const int firstDataRow = cells.fixedRows();
  const gridtext::PasteExtent extent = systemclipboard::PasteCells(cells, 1, firstDataRow);
  if (extent.lastFilledRow >= cells.visibleRows())
    countField->setText(QString::number(extent.lastFilledRow - firstDataRow + 1));
  if (extent.rowsLeftOut > 0)
    ShowMessageBox(owner, RowsLeftOutMessage(extent.rowsLeftOut, cells.lastRow() - firstDataRow + 1),
                   "全貼り付け", mb::kOk | mb::kIconExclamation);
}
