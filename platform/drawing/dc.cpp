// SPDX-License-Identifier: MIT
#include "platform/drawing/dc.h"

namespace draw {

namespace {
// Used when a Font's height is 0.
constexpr int kDefaultFontHeight = 16;
}

// Ascent is 88 % of the em height, rounded to nearest. Example: 16 gives (1408 + 50) / 100 = 14,
// descent 2 and average width 8.
TextMetrics CellMetrics(int emHeight) {
  TextMetrics m;
  m.height = emHeight;
  m.ascent = (emHeight * 88 + 50) / 100;
  m.descent = emHeight - m.ascent;
  m.aveCharWidth = emHeight / 2;
  return m;
}

// A negative height counts by its magnitude, as with GDI character heights.
int EmHeightOf(const Font& font) {
  if (font.height == 0) return kDefaultFontHeight;
  return font.height < 0 ? -font.height : font.height;
}

// Every code point from 0x80 up counts as full-width, except the half-width katakana block and the
// two characters that share ASCII's cells.
bool IsFullWidth(char32_t ch) {
  if (ch < 0x80) return false;
  if (ch >= 0xFF61 && ch <= 0xFF9F) return false;  // half-width katakana
  if (ch == 0x00A5 || ch == 0x203E) return false;  // yen sign and overline take ASCII's cells
  return true;
}

// A bad lead byte, or a sequence that is cut short or broken, gives one U+FFFD and advances a
// single byte, so the following bytes are read again as leads. Example: a trailing "\xE3\x81"
// gives two U+FFFD.
std::u32string DecodeUtf8(std::string_view utf8) {
  std::u32string out;
  out.reserve(utf8.size());
  std::size_t i = 0;
  while (i < utf8.size()) {
    const auto b0 = static_cast<unsigned char>(utf8[i]);
    int extra = 0;
    char32_t cp = 0;
    if (b0 < 0x80) {
      cp = b0;
    } else if ((b0 & 0xE0) == 0xC0) {
      extra = 1;
      cp = b0 & 0x1F;
    } else if ((b0 & 0xF0) == 0xE0) {
      extra = 2;
      cp = b0 & 0x0F;
    } else if ((b0 & 0xF8) == 0xF0) {
      extra = 3;
      cp = b0 & 0x07;
    } else {
      out.push_back(0xFFFD);
      ++i;
      continue;
    }
    bool ok = true;
    for (int k = 1; k <= extra; ++k) {
      // The sequence runs past the end of the input.
      if (i + k >= utf8.size()) {
        ok = false;
        break;
      }
      const auto b = static_cast<unsigned char>(utf8[i + k]);
      if ((b & 0xC0) != 0x80) {
        ok = false;
        break;
      }
      cp = (cp << 6) | (b & 0x3F);
    }
    if (!ok) {
      out.push_back(0xFFFD);
      ++i;
      continue;
    }
    out.push_back(cp);
    i += extra + 1;
  }
  return out;
}

// The Select and Set methods return the previous value, so a caller can put it back after drawing.
Pen Dc::SelectPen(const Pen& pen) {
  Pen old = m_pen;
  m_pen = pen;
  return old;
}

Brush Dc::SelectBrush(const Brush& brush) {
  Brush old = m_brush;
  m_brush = brush;
  return old;
}

Font Dc::SelectFont(const Font& font) {
  Font old = m_font;
  m_font = font;
  return old;
}

// Resets the pen, brush, font, colours, background mode and alignment. The clip and the current
// position are left as they are.
void Dc::RestoreDefaults() {
  m_pen = BlackPen();
  m_brush = WhiteBrush();
  m_font = SystemFont();
  m_textColour = kBlack;
  m_bkColour = kWhite;
  m_bkMode = BkMode::Opaque;
  m_align = ta::kLeft | ta::kTop;
}

unsigned Dc::SetTextAlign(unsigned align) {
  const unsigned old = m_align;
  m_align = align;
  return old;
}

Rgb Dc::SetTextColor(Rgb colour) {
  const Rgb old = m_textColour;
  m_textColour = colour;
  return old;
}

BkMode Dc::SetBkMode(BkMode mode) {
  const BkMode old = m_bkMode;
  m_bkMode = mode;
  return old;
}

Rgb Dc::SetBkColor(Rgb colour) {
  const Rgb old = m_bkColour;
  m_bkColour = colour;
  return old;
}

void Dc::SetClipRect(const Rect& rect) {
  m_clip = rect;
  // The clip only takes effect through ApplyClip, which the change to m_clip must be followed by.
  ApplyClip();
}

// An empty m_clip means no clipping.
void Dc::ClearClip() {
  m_clip.reset();
  ApplyClip();
}

void Dc::LineTo(int x, int y) {
  const Point pts[2] = {m_position, Point{x, y}};
  // The position moves even when the null pen draws nothing, so the next LineTo starts from this
  // point.
  m_position = Point{x, y};
  if (m_pen.style != PenStyle::Null) DrawPolyline(pts);
}

void Dc::Polyline(std::span<const Point> points) {
  if (points.size() < 2 || m_pen.style == PenStyle::Null) return;
  DrawPolyline(points);
}

void Dc::Rectangle(int left, int top, int right, int bottom) {
  const Rect box{left, top, right, bottom};
  if (box.IsEmpty()) return;
  DrawRectangle(box);
}

void Dc::Ellipse(int left, int top, int right, int bottom) {
  const Rect box{left, top, right, bottom};
  if (box.IsEmpty()) return;
  DrawEllipse(box);
}

// Only the point count is checked; unlike Polyline, a null pen does not skip the call.
void Dc::Polygon(std::span<const Point> points) {
  if (points.size() < 2) return;
  DrawPolygon(points);
}

void Dc::FillRect(const Rect& rect, Rgb colour) {
  if (rect.IsEmpty()) return;
  DrawFill(rect, colour);
}

void Dc::TextOut(int x, int y, std::string_view utf8) {
  if (utf8.empty()) return;
  DrawText(x, y, utf8);
}

// Derived only from the font's em height, not from measured glyphs.
TextMetrics Dc::GetTextMetrics() const { return CellMetrics(EmHeightOf(m_font)); }

// The width adds CharAdvance for each decoded code point, so invalid bytes count as U+FFFD; the
// height is the font's em height.
Size Dc::GetTextExtent(std::string_view utf8) const {
  int width = 0;
  for (char32_t ch : DecodeUtf8(utf8)) width += CharAdvance(ch);
  return Size{width, EmHeightOf(m_font)};
}

}  // namespace draw
