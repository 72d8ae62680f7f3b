// SPDX-License-Identifier: MIT
// Pieces of the road-bridge sheets (older road bridge, H8 and the road family): their fonts, the
// information line and notes, the CNL rule and the FL triangle series. Paper millimetres.
#pragma once

#include <optional>
#include <span>
#include <string>

#include "views/figures/figurelayout.h"
#include "views/figures/sheetpainter.h"

struct BoringRecord;

namespace figures {

// One line of the CNL rule below a road-bridge table: the text in the 2.5 mm font at `top` below
// the table bottom and up to three subscripts in the 2.1 mm font 1 mm lower, x from the left edge.
// A subscript belongs to the letter that ends the first `after` characters of the text and stands
// in the blanks behind it: its x is moved, as the device lays the text out, so that it neither
// covers its letter nor runs into the next character.
struct CnlSubscript {
  const char* text;  // null: no subscript
  double x;
  int after;
};
struct CnlLegendLine {
  double top;
  const char* text;
  CnlSubscript subs[3];
};
// The CNL rule at plotLeft below a table whose bottom line is at `bottom` (left/top).
void DrawCnlLegend(SheetPainter& paint, double plotLeft, double bottom, std::span<const CnlLegendLine> lines,
                   const draw::Font& text, const draw::Font& subscript);

// An FL series of triangles pointing up (2r wide and high around the point) joined by lines, with
// the caller's pen and brush. With coverLines the line to a point is drawn first and both markers
// over its ends, so that no line crosses an open marker; otherwise each marker comes first and the
// line to it after.
class FLTriangleSeries {
 public:
  FLTriangleSeries(SheetPainter& paint, int r, bool coverLines)
      : m_paint(paint), m_r(r), m_cover(coverLines) {}
  void Add(draw::Point at);

 private:
  void Triangle(draw::Point at);
  SheetPainter& m_paint;
  int m_r;
  bool m_cover;
  std::optional<draw::Point> m_previous;
};

// The N-value series of the road-bridge sheets: dots of radius r filled and outlined in blue (black with
// the default pen when monochrome), each
// dot drawn first and then the line to it from the previous one. The pen and brush in use before the
// series are selected again when it ends.
class NDotSeries {
 public:
  NDotSeries(SheetPainter& paint, int r, bool monochrome);
  ~NDotSeries();
  NDotSeries(const NDotSeries&) = delete;
  NDotSeries& operator=(const NDotSeries&) = delete;
  void Add(draw::Point at);

 private:
  SheetPainter& m_paint;
  int m_r;
  draw::Pen m_previousPen;
  draw::Brush m_previousBrush;
  std::optional<draw::Point> m_previous;
};

// The fonts of the road-bridge sheets (4 mm, 4 mm vertical, 3 mm, 3 mm bold, 2.5 mm, 2.1 mm) and
// their marker radius: the device length of 2.5 mm divided by 2.5, about one millimetre.
struct RoadSheetFonts {
  explicit RoadSheetFonts(const SheetPainter& paint);
  draw::Font m_f4, m_f4v, m_f3, m_f3b, m_f25, m_f21;
  int m_r = 1;
};

// Depths of the road-bridge sheets, which measure from the surface the document's switch names.
// Whether a shown depth lies at or above that surface (on it within kSameDepth of
// numlib/layermembership.h): the road-family sheet draws no row there.
bool AtOrAboveSurface(double shownDepth);
// With an excavation and its bottom taken as the new surface, what lies at or above that surface is
// dug away and not drawn.
bool DugAway(const BoringRecord& document, double shownDepth);
// The thickness a road-bridge sheet shows for layer i: its stored one, but for the first layer below
// the new surface of an excavation only the part left of it, which is its shown bottom depth.
double ShownLayerThickness(const BoringRecord& document, int i);
// The depth of the groundwater mark: a level above the new surface stands on the table's top.
double MarkedGroundwaterDepth(const BoringRecord& document);

// The information line of the road-bridge sheets (3 mm font, left/top at y 39, underlined at y 43),
// placed dx mm from the position of the road-family sheet; labels only without a document. The
// title stays within its underline (x 28-133 on the road-family sheet); a level above the surface
// reads "GL+".
void DrawRoadInfoLine(SheetPainter& paint, const BoringRecord* document, const draw::Font& font, double dx);
// The notes below a road-bridge table whose bottom line is at `bottom`, dx mm from their place on
// the road-family sheet, each shifted right by `shift` device units; the γd note carries the slope.
void DrawRoadNotes(SheetPainter& paint, double bottom, double dx, int shift, double depthReductionSlope,
                   const draw::Font& font);

}  // namespace figures
