// SPDX-License-Identifier: MIT
#include "views/figures/sheetpainter.h"

#include <algorithm>
#include <string>

#include "views/canvas/convertcoord.h"

namespace figures {

namespace {
// Paper room (mm) a value that had to be fitted keeps from each rule of its cell.
constexpr double kCellPadding = 0.25;
}  // namespace

// A negative height also becomes 1, so this function cannot produce a negative (character-height)
// request. Escapements are in tenths of a degree, so 2700 means 270°.
draw::Font MinchoFont(int height, int weight, bool vertical) {
  draw::Font font;
  font.face = vertical ? "@ＭＳ 明朝" : "ＭＳ 明朝";
  font.height = std::max(1, height);
  font.weight = weight;
  font.escapement = vertical ? 2700 : 0;
  return font;
}

// The painter writes the device rectangle into the caller's CConvertCoord, so any other painter
// sharing that coord sees the same mapping from then on.
SheetPainter::SheetPainter(draw::Dc& dc, CConvertCoord& coord, const draw::Rect& deviceRect)
    : m_dc(dc), m_coord(coord) {
  SetDeviceRect(m_coord, deviceRect);
}

// The :: selects the free mapping function rather than this member.
draw::Point SheetPainter::ToDevice(double x, double y) const { return ::ToDevice(m_coord, x, y); }

int SheetPainter::Length(double mm) const { return DeviceLength(m_coord, mm); }

// Both ends are truncated separately, so the drawn length can differ by a unit from Length of the
// paper length.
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

// The text is drawn top-aligned and then raised by half the current font's cell height. For
// example, a 20-unit cell at device y 100 covers 90 to 110. The previous alignment is restored.
void SheetPainter::TextCentredOnY(double x, double y, std::string_view utf8, unsigned horizontalAlign) {
  const unsigned previous = m_dc.SetTextAlign(horizontalAlign | draw::ta::kTop);
  const draw::Point at = ToDevice(x, y);
  m_dc.TextOut(at.x, at.y - m_dc.GetTextMetrics().height / 2, utf8);
  m_dc.SetTextAlign(previous);
}

draw::Font SheetPainter::FittingFont(std::string_view utf8, int width, int smallest) {
  const draw::Font current = m_dc.CurrentFont();
  draw::Font font = current;
  const int full = m_dc.GetTextExtent(utf8).cx;
  if (full > width && width > 0) {
    const int sign = current.height < 0 ? -1 : 1;
    smallest = std::max(1, smallest);
    auto fits = [&](int height) {
      font.height = sign * height;
      m_dc.SelectFont(font);
      return m_dc.GetTextExtent(utf8).cx <= width;
    };
    // A text's width follows its font's height: start from the proportional height, then step to
    // the largest that fits, as the device rounds the characters' advances either way.
    const int em = draw::EmHeightOf(current);
    int height = std::clamp(static_cast<int>(static_cast<long long>(em) * width / full), smallest,
                            std::max(em, smallest));
    while (height < em && fits(height + 1)) ++height;
    while (height > smallest && !fits(height)) --height;
    font.height = sign * height;
    m_dc.SelectFont(current);
  }
  return font;
}

// The width is measured from the device start to the device x of `right`, so a field ending left
// of x gives a negative width and the text is cut to nothing. The fitted font is selected before
// the cut loop so that cutting measures in the font actually drawn.
void SheetPainter::TextInField(double x, double y, double right, std::string_view utf8) {
  const draw::Point at = ToDevice(x, y);
  const int width = DeviceX(right) - at.x;
  const draw::Font current = m_dc.CurrentFont();
  const draw::Font font = FittingFont(utf8, width, std::max(1, draw::EmHeightOf(current) / 2));
  m_dc.SelectFont(font);
  std::string text(utf8);
  while (!text.empty() && m_dc.GetTextExtent(text).cx > std::max(width, 0)) {
    // Drop the last character whole: its continuation bytes, then its lead byte.
    while (!text.empty() && (static_cast<unsigned char>(text.back()) & 0xC0) == 0x80) text.pop_back();
    if (!text.empty()) text.pop_back();
  }
  // Left alignment is forced while the vertical flag is kept, because the start x is the field's
  // left edge; the caller's alignment is restored afterwards.
  const unsigned previous = m_dc.SetTextAlign(draw::ta::kLeft | (m_dc.TextAlign() & draw::ta::kVerticalMask));
  m_dc.TextOut(at.x, at.y, text);
  m_dc.SetTextAlign(previous);
  m_dc.SelectFont(current);
}

// The text's left edge is worked out from the alignment; a spill of one device unit past either
// rule is tolerated. For example, a cell from 100 to 160 with right-aligned width 50 at 161 gives
// 111–161 and is drawn as is. Otherwise the font shrinks down to height 1 to fit the cell less
// twice the padding, and the text is centred at the integer midpoint, so no character is dropped.
void SheetPainter::TextInCell(draw::Point at, double left, double right, std::string_view utf8) {
  const int cellLeft = DeviceX(left);
  const int cellRight = DeviceX(right);
  const int width = m_dc.GetTextExtent(utf8).cx;
  const unsigned align = m_dc.TextAlign();
  int textLeft = at.x;
  if ((align & draw::ta::kHorizontalMask) == draw::ta::kCenter) textLeft -= width / 2;
  if ((align & draw::ta::kHorizontalMask) == draw::ta::kRight) textLeft -= width;
  // A unit's overhang is rounding, not overprint: the glyphs' side bearings take it.
  if (textLeft >= cellLeft - 1 && textLeft + width <= cellRight + 1) {
    m_dc.TextOut(at.x, at.y, utf8);
    return;
  }
  // Clear of the rules on either side by a hairline.
  const int padding = std::max(1, Length(kCellPadding));
  const draw::Font current = m_dc.CurrentFont();
  m_dc.SelectFont(FittingFont(utf8, std::max(1, cellRight - cellLeft - 2 * padding), 1));
  m_dc.SetTextAlign(draw::ta::kCenter | (align & draw::ta::kVerticalMask));
  m_dc.TextOut((cellLeft + cellRight) / 2, at.y, utf8);
  m_dc.SetTextAlign(align);
  m_dc.SelectFont(current);
}

// m_band must be declared before m_height, because the height is computed from it. The font is
// selected only when NarrowRowFontHeight returns a height, and the ScopedFont puts the old one
// back when the row object ends.
ScopedRowFont::ScopedRowFont(draw::Dc& dc, int top, int y, int textHeight)
    : m_dc(dc), m_band(y - top), m_height(NarrowRowFontHeight(m_band, textHeight)) {
  if (m_height) m_font.emplace(dc, MinchoFont(*m_height));
}

// When the row already has a narrow height, the given font keeps only its weight; its face and
// height become the row's Mincho. Otherwise its cell height is measured with it selected briefly,
// and the same band test decides whether it shrinks.
draw::Font ScopedRowFont::Fit(const draw::Font& font) const {
  if (m_height) return MinchoFont(*m_height, font.weight);
  int cell = 0;
  {
    ScopedFont measured(m_dc, font);
    cell = m_dc.GetTextMetrics().height;
  }
  const std::optional<int> height = NarrowRowFontHeight(m_band, cell);
  return height ? MinchoFont(*height, font.weight) : font;
}

}  // namespace figures
