// SPDX-License-Identifier: MIT
#include "views/figures/sheetpainter.h"

#include <algorithm>
#include <string>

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

void SheetPainter::TextInField(double x, double y, double right, std::string_view utf8) {
  const draw::Point at = ToDevice(x, y);
  const int width = DeviceX(right) - at.x;
  const draw::Font current = m_dc.CurrentFont();
  draw::Font font = current;
  const int sign = current.height < 0 ? -1 : 1;
  const int em = draw::EmHeightOf(current);
  const int smallest = std::max(1, em / 2);
  auto extent = [&](const std::string& text) {
    m_dc.SelectFont(font);
    return m_dc.GetTextExtent(text).cx;
  };
  std::string text(utf8);
  const int full = extent(text);
  if (full > width && width > 0) {
    // A text's width follows its font's height: start from the proportional height and step down
    // where the device rounds the characters' advances up.
    int height = std::max(smallest, static_cast<int>(static_cast<long long>(em) * width / full));
    font.height = sign * height;
    while (extent(text) > width && height > smallest) font.height = sign * --height;
  }
  while (!text.empty() && extent(text) > std::max(width, 0)) {
    // Drop the last character whole: its continuation bytes, then its lead byte.
    while (!text.empty() && (static_cast<unsigned char>(text.back()) & 0xC0) == 0x80) text.pop_back();
    if (!text.empty()) text.pop_back();
  }
  m_dc.SelectFont(font);
  const unsigned previous = m_dc.SetTextAlign(draw::ta::kLeft | (m_dc.TextAlign() & draw::ta::kVerticalMask));
  m_dc.TextOut(at.x, at.y, text);
  m_dc.SetTextAlign(previous);
  m_dc.SelectFont(current);
}

}  // namespace figures
