// SPDX-License-Identifier: MIT
// A device context in the manner of the classic Windows one, over which every figure and list sheet
// draws: integer device coordinates (y downward), a current pen, brush and font that are selected
// (each Select returns the object it replaces, so a caller can put it back), text alignment and
// colour, a background mode, one clip rectangle and the device's capabilities. Objects are plain
// values: there is nothing to create or delete.
//
// Text rule: every text given to a Dc is UTF-8. Document strings (cp932 record fields) are converted
// by the caller with cp932::ToUtf8 before they reach TextOut or GetTextExtent.
//
// Geometry conventions (those the layouts were written for):
// - Rectangle, Ellipse and FillRect exclude the right and bottom edge: Rectangle(0, 0, 10, 10)
//   covers the pixels 0..9. A box with right <= left or bottom <= top draws nothing.
// - Lines include their end point (one pixel more than the classic LineTo draws).
// - Polygons are filled by the odd-even rule and outlined with the current pen.
// - A pen of width 0 or 1 is one device unit wide whatever the device; wider pens have round caps.
//   Its dots, when dotted, and the gaps between them are 1/96 inch long on every device (one unit
//   on a screen), so that they stay visible on a printer.
//
// Fonts: the face names of the layouts are mapped to installed faces (see fontmap.h); a face
// beginning with "@" writes vertically. Height h > 0 is the character cell height in device units,
// h < 0 the em height |h|; both give an em of |h| here, because the mapped faces are laid out on an
// em-square cell (a half-width character is |h| / 2 wide, a full-width one |h|). Height 0 means the
// default size of 16 device units. Escapement is in tenths of a degree counter-clockwise (2700 =
// text running downward); alignment applies in the rotated frame.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace draw {

using Rgb = std::uint32_t;  // 0xRRGGBB
constexpr Rgb MakeRgb(int r, int g, int b) {
  return (static_cast<Rgb>(r & 0xFF) << 16) | (static_cast<Rgb>(g & 0xFF) << 8) | static_cast<Rgb>(b & 0xFF);
}
constexpr Rgb kBlack = 0x000000;
constexpr Rgb kWhite = 0xFFFFFF;

struct Point {
  int x = 0;
  int y = 0;
  bool operator==(const Point&) const = default;
};

// Device rectangle, right and bottom exclusive.
struct Rect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
  bool IsEmpty() const { return right <= left || bottom <= top; }
  bool operator==(const Rect&) const = default;
};

struct Size {
  int cx = 0;
  int cy = 0;
  bool operator==(const Size&) const = default;
};

enum class PenStyle { Solid, Dot, Null };
struct Pen {
  PenStyle style = PenStyle::Solid;
  int width = 0;  // device units; 0 and 1 are one unit
  Rgb colour = kBlack;
  bool operator==(const Pen&) const = default;
};

enum class BrushStyle { Solid, Hatch, Null };
enum class HatchStyle { Horizontal, Vertical, ForwardDiagonal, BackwardDiagonal, Cross, DiagonalCross };
struct Brush {
  BrushStyle style = BrushStyle::Solid;
  Rgb colour = kWhite;
  HatchStyle hatch = HatchStyle::Horizontal;  // only for BrushStyle::Hatch (lines in colour, gaps unfilled)
  bool operator==(const Brush&) const = default;
};

struct Font {
  std::string face = "System";  // UTF-8 face name as the layouts give it ("ＭＳ 明朝", "@ＭＳ 明朝" ...)
  int height = 0;               // see the header comment
  int weight = 400;             // 100-900; 400 normal; 600 and above are drawn bold
  int escapement = 0;           // tenths of a degree, counter-clockwise
  bool operator==(const Font&) const = default;
};

// Stock objects: what a context holds when it is created.
inline Pen BlackPen() { return Pen{}; }
inline Pen NullPen() { return Pen{PenStyle::Null, 0, kBlack}; }
inline Brush SolidBrush(Rgb colour) { return Brush{BrushStyle::Solid, colour, HatchStyle::Horizontal}; }
inline Brush HatchBrush(HatchStyle hatch, Rgb colour) { return Brush{BrushStyle::Hatch, colour, hatch}; }
inline Brush WhiteBrush() { return SolidBrush(kWhite); }
inline Brush BlackBrush() { return SolidBrush(kBlack); }
inline Brush GrayBrush() { return SolidBrush(MakeRgb(128, 128, 128)); }
inline Brush NullBrush() { return Brush{BrushStyle::Null, kWhite, HatchStyle::Horizontal}; }
inline Font SystemFont() { return Font{}; }

// Text alignment flags (combine one horizontal and one vertical flag).
namespace ta {
constexpr unsigned kLeft = 0;
constexpr unsigned kRight = 2;
constexpr unsigned kCenter = 6;
constexpr unsigned kTop = 0;
constexpr unsigned kBottom = 8;
constexpr unsigned kBaseline = 24;
constexpr unsigned kHorizontalMask = 6;
constexpr unsigned kVerticalMask = 24;
}  // namespace ta

enum class BkMode { Transparent = 1, Opaque = 2 };

// What the device reports about itself.
struct DeviceCaps {
  int logPixelsX = 96;  // dots per inch
  int logPixelsY = 96;
  int horzRes = 0;  // drawable width and height in device units
  int vertRes = 0;
  int horzSizeMm = 0;  // the same in millimetres
  int vertSizeMm = 0;
  int planes = 1;      // colour planes: 3 for a colour device here, 1 for a monochrome one
  int numColors = -1;  // -1: more colours than a palette holds; 2 for a monochrome device
  int bitsPixel = 24;
};

struct TextMetrics {
  int height = 0;  // ascent + descent
  int ascent = 0;
  int descent = 0;
  int aveCharWidth = 0;  // width of a half-width character
};

// Faces whose character cell is the em square: ascent 88 %, descent 12 % of the em.
TextMetrics CellMetrics(int emHeight);
// Em height in device units of a font (see the header comment).
int EmHeightOf(const Font& font);
// True for a character that the layouts count as full width (two bytes in cp932).
bool IsFullWidth(char32_t ch);
// The code points of a UTF-8 text; an invalid byte becomes U+FFFD.
std::u32string DecodeUtf8(std::string_view utf8);

class Dc {
 public:
  explicit Dc(const DeviceCaps& caps) : m_caps(caps) {}
  virtual ~Dc() = default;
  Dc(const Dc&) = delete;
  Dc& operator=(const Dc&) = delete;

  const DeviceCaps& Caps() const { return m_caps; }

  // Selection; each returns the object it replaces.
  Pen SelectPen(const Pen& pen);
  Brush SelectBrush(const Brush& brush);
  Font SelectFont(const Font& font);
  const Pen& CurrentPen() const { return m_pen; }
  const Brush& CurrentBrush() const { return m_brush; }
  const Font& CurrentFont() const { return m_font; }
  // Black pen, white brush, system font, black text, opaque white background, left/top alignment.
  void RestoreDefaults();

  unsigned SetTextAlign(unsigned align);  // returns the previous flags
  unsigned TextAlign() const { return m_align; }
  Rgb SetTextColor(Rgb colour);
  Rgb TextColor() const { return m_textColour; }
  BkMode SetBkMode(BkMode mode);
  BkMode GetBkMode() const { return m_bkMode; }
  Rgb SetBkColor(Rgb colour);

  // Clipping: one rectangle (right and bottom excluded) or none.
  void SetClipRect(const Rect& rect);
  void ClearClip();
  const std::optional<Rect>& ClipRect() const { return m_clip; }

  // Drawing with the current pen (lines, outlines) and brush (fills).
  void MoveTo(int x, int y) { m_position = Point{x, y}; }
  void LineTo(int x, int y);
  Point CurrentPosition() const { return m_position; }
  void Polyline(std::span<const Point> points);  // neither uses nor moves the current position
  void Rectangle(int left, int top, int right, int bottom);
  void Ellipse(int left, int top, int right, int bottom);
  void Polygon(std::span<const Point> points);
  void FillRect(const Rect& rect, Rgb colour);  // no outline; the selected brush is not used

  // Text at (x, y) by the current alignment, font and text colour; in opaque mode the text cell is
  // first filled with the background colour.
  void TextOut(int x, int y, std::string_view utf8);
  TextMetrics GetTextMetrics() const;
  // Width and height of the text's cell along its writing direction.
  Size GetTextExtent(std::string_view utf8) const;

 protected:
  // Back end hooks; the state above is current when they are called.
  virtual void DrawPolyline(std::span<const Point> points) = 0;
  virtual void DrawRectangle(const Rect& box) = 0;
  virtual void DrawEllipse(const Rect& box) = 0;
  virtual void DrawPolygon(std::span<const Point> points) = 0;
  virtual void DrawFill(const Rect& rect, Rgb colour) = 0;
  virtual void DrawText(int x, int y, std::string_view utf8) = 0;
  virtual void ApplyClip() = 0;
  // Advance of one character of the current font along its writing direction.
  virtual int CharAdvance(char32_t ch) const = 0;

  Rgb BkColor() const { return m_bkColour; }

 private:
  DeviceCaps m_caps;
  Pen m_pen;
  Brush m_brush;
  Font m_font;
  unsigned m_align = ta::kLeft | ta::kTop;
  Rgb m_textColour = kBlack;
  Rgb m_bkColour = kWhite;
  BkMode m_bkMode = BkMode::Opaque;
  std::optional<Rect> m_clip;
  Point m_position;
};

}  // namespace draw
