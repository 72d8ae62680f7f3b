// SPDX-License-Identifier: MIT
// Drawing in paper millimetres on a device context through the figure window's mapping: every
// figure lays its sheet out in millimetres (origin at the sheet's top-left corner, y downward) and
// hands each point to this painter, which maps it with the window's CConvertCoord and truncates the
// device coordinates toward zero.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/cnumber.h"
#include "platform/drawing/dc.h"
#include "views/figures/figurelayout.h"

class CConvertCoord;

namespace figures {

// "ＭＳ 明朝" of a height in device units (at least 1: height 0 would mean the device's default size);
// vertical = "@ＭＳ 明朝" with escapement 2700 (text running downward, characters upright).
draw::Font MinchoFont(int height, int weight = 400, bool vertical = false);

// printf into a std::string in the "C" locale (UTF-8 formats and arguments).
using cnum::Format;

class SheetPainter {
 public:
  // Sets the device rectangle of `coord` (its paper frame stays as the owner set it).
  SheetPainter(draw::Dc& dc, CConvertCoord& coord, const draw::Rect& deviceRect);

  draw::Dc& Dc() { return m_dc; }

  // Paper millimetres -> device units (truncated toward zero).
  draw::Point ToDevice(double x, double y) const;
  int DeviceX(double x) const { return ToDevice(x, 0).x; }
  int DeviceY(double y) const { return ToDevice(0, y).y; }
  // Device length of a paper length measured along x: the device origin mapped back to paper, the
  // length added, mapped forward again, truncated. Used for font heights and mark sizes.
  int Length(double mm) const;

  void Line(double x1, double y1, double x2, double y2);
  void LineDevice(draw::Point from, draw::Point to);
  // Text at a paper point with the device context's current alignment and font.
  void Text(double x, double y, std::string_view utf8);
  // Text whose cell is centred vertically on the paper y (alignment: the given horizontal flag).
  void TextCentredOnY(double x, double y, std::string_view utf8, unsigned horizontalAlign);
  // Left-aligned text at a paper point that must end by the paper x `right`, the end of its field
  // (a user's text of any length, such as the survey title): in the current font when it fits, else
  // in that font made smaller until it fits, but not below half its height; what is still too wide
  // then is cut after the last whole character that fits. The current font stays selected.
  void TextInField(double x, double y, double right, std::string_view utf8);
  // A value of a table cell that runs from paper x `left` to `right`, in the current font and
  // alignment at its device point when it lies within the cell (an ordinary value stays where the
  // sheet puts it); otherwise centred in the cell, in the current font made as much smaller as it
  // must be to fit between the cell's rules. A number is never cut: it keeps every digit. The
  // current font and alignment stay.
  void TextInCell(draw::Point at, double left, double right, std::string_view utf8);
  void TextInCell(double x, double y, double left, double right, std::string_view utf8) {
    TextInCell(ToDevice(x, y), left, right, utf8);
  }

 private:
  // The current font, or that font made smaller, down to an em of `smallest` device units, until
  // the text is at most `width` device units wide. The current font stays selected.
  draw::Font FittingFont(std::string_view utf8, int width, int smallest);

  draw::Dc& m_dc;
  CConvertCoord& m_coord;
};

// Selects a font for its lifetime and puts the previous one back.
class ScopedFont {
 public:
  ScopedFont(draw::Dc& dc, const draw::Font& font) : m_dc(dc), m_previous(dc.SelectFont(font)) {}
  ~ScopedFont() { m_dc.SelectFont(m_previous); }
  ScopedFont(const ScopedFont&) = delete;
  ScopedFont& operator=(const ScopedFont&) = delete;

 private:
  draw::Dc& m_dc;
  draw::Font m_previous;
};

// The font of one table row's texts, whose band runs from the previous row's line (the table's top
// line for the first row) at device y `top` down to its own line at `y`: while the band is lower
// than `textHeight`, the cell height of the row's normal font, a font as high as the band is
// selected for the row's lifetime (NarrowRowFontHeight), so that texts standing on the row's line
// stay below the line above; otherwise the current font stays.
class ScopedRowFont {
 public:
  ScopedRowFont(draw::Dc& dc, int top, int y, int textHeight);
  ScopedRowFont(const ScopedRowFont&) = delete;
  ScopedRowFont& operator=(const ScopedRowFont&) = delete;
  // `font` (a bold one, say) as this row writes it: as it is where the band is as high as its cell,
  // else as high as the band; a font taller than the row's normal one shrinks in a band that the
  // normal one still fills.
  draw::Font Fit(const draw::Font& font) const;

 private:
  draw::Dc& m_dc;
  int m_band;
  std::optional<int> m_height;
  std::optional<ScopedFont> m_font;
};

}  // namespace figures
