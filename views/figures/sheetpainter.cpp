// SPDX-License-Identifier: MIT
#include "views/figures/sheetpainter.h"

#include <algorithm>

#include "views/canvas/convertcoord.h"

namespace figures {

draw::Font MinchoFont(int height, int weight, bool vertical) {
  draw::Font font;
  font.face = vertical ? "@ＭＳ 明朝" : "ＭＳ 明朝";
  font.height = std::max(1, height);
  font.weight = weight;
  font.escapement = vertical ? 2700 : 0;
  return font;
}

SheetPainter::SheetPainter(draw::Dc& dc, CConvertCoord& coord, const draw::Rect& deviceRect)
    : m_dc(dc), m_coord(coord) {
  SetDeviceRect(m_coord, deviceRect);
}

draw::Point SheetPainter::ToDevice(double x, double y) const { return ::ToDevice(m_coord, x, y); }

int SheetPainter::Length(double mm) const { return DeviceLength(m_coord, mm); }

void SheetPainter::Line(double x1, double y1, double x2, double y2) {
  LineDevice(ToDevice(x1, y1), ToDevice(x2, y2));
}

void SheetPainter::LineDevice(draw::Point from, draw::Point to) {
  m_dc.MoveTo(from.x, from.y);
  m_dc.LineTo(to.x, to.y);
}

void SheetPainter::Text(double x, double y, std::string_view utf8) {
  const draw::Point at = ToDevice(x, y);
  m_dc.TextOut(at.x, at.y, utf8);
}

void SheetPainter::TextCentredOnY(double x, double y, std::string_view utf8, unsigned horizontalAlign) {
  const unsigned previous = m_dc.SetTextAlign(horizontalAlign | draw::ta::kTop);
  const draw::Point at = ToDevice(x, y);
  m_dc.TextOut(at.x, at.y - m_dc.GetTextMetrics().height / 2, utf8);
  m_dc.SetTextAlign(previous);
}

}  // namespace figures
