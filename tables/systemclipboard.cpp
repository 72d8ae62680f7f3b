// SPDX-License-Identifier: MIT
#include "tables/systemclipboard.h"

#include <QClipboard>
#include <QGuiApplication>

#include "platform/cp932text.h"

namespace systemclipboard {

void SetText(std::string_view cp932Text) {
  QGuiApplication::clipboard()->setText(QString::fromStdString(cp932::ToUtf8(cp932Text)));
}

std::string Text() { return cp932::FromUtf8(QGuiApplication::clipboard()->text().toStdString()); }

void CopyCells(const GridCells& grid, int left, int top, int bottom, int right) {
  SetText(gridtext::FromGrid(grid, left, top, bottom, right));
}

gridtext::PasteExtent PasteCells(GridCells& grid, int c0, int r0) {
  const std::string text = Text();
  if (text.empty()) return {};
  return gridtext::ToGrid(text, grid, c0, r0);
}

}  // namespace systemclipboard
