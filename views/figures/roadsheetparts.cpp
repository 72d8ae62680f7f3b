// SPDX-License-Identifier: MIT
#include "views/figures/roadsheetparts.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "document/boringrecord.h"
#include "numlib/layermembership.h"
#include "platform/cp932text.h"
#include "views/canvas/convertcoord.h"
#include "views/figures/layerrows.h"

namespace figures {

namespace {

// The first `count` characters of a UTF-8 text.
std::string_view Utf8Prefix(std::string_view text, int count) {
  // Only lead bytes are counted; continuation bytes stay inside the prefix. With "ab" and count 1,
  // the loop stops at index 1 and returns "a". A count at or above the number of characters
  // returns the whole text.
  std::size_t end = 0;
  for (int seen = 0; end < text.size(); ++end) {
    if ((static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) continue;  // continuation byte
    if (seen++ == count) break;
  }
  return text.substr(0, end);
}

// Device x of a subscript: the layout's x, held between the end of its letter and the next
// character. Fonts are whole device units high, so the text's device width and the paper
// millimetres of the layout drift apart with the resolution.
int SubscriptX(draw::Dc& dc, const draw::Font& text, const draw::Font& subscript, std::string_view line,
               const CnlSubscript& sub, int lineX, int layoutX) {
  std::string_view letter = Utf8Prefix(line, sub.after);
  // blanksEnd moves past the spaces after the letter to where the next visible character starts.
  std::size_t blanksEnd = letter.size();
  while (blanksEnd < line.size() && line[blanksEnd] == ' ') ++blanksEnd;
  int letterEnd = 0, nextStart = 0, width = 0;
  {
    ScopedFont font(dc, text);
    letterEnd = lineX + dc.GetTextExtent(letter).cx;
    nextStart = lineX + dc.GetTextExtent(line.substr(0, blanksEnd)).cx;
  }
  {
    ScopedFont font(dc, subscript);
    width = dc.GetTextExtent(sub.text).cx;
  }
  int x = layoutX;
  // The subscript is pulled left to end before the next character, but only when one follows. The
  // max applied last means the letter's end wins on conflict. Example: layoutX 100, width 12,
  // nextStart 110, letterEnd 95 gives min(100, 98) = 98, then max(98, 95) = 98.
  if (blanksEnd < line.size()) x = std::min(x, nextStart - width);
  return std::max(x, letterEnd);
}

}  // namespace

// Each line's text is drawn at bottom plus its top offset. Its subscripts go 1 mm lower in the
// subscript font, and entries with null text are skipped. The caller's alignment is restored at
// the end.
void DrawCnlLegend(SheetPainter& paint, double plotLeft, double bottom, std::span<const CnlLegendLine> lines,
                   const draw::Font& text, const draw::Font& subscript) {
  draw::Dc& dc = paint.Dc();
  const unsigned previous = dc.SetTextAlign(draw::ta::kLeft | draw::ta::kTop);
  for (const CnlLegendLine& line : lines) {
    {
      ScopedFont font(dc, text);
      paint.Text(plotLeft, bottom + line.top, line.text);
    }
    for (const CnlSubscript& sub : line.subs) {
      if (sub.text == nullptr) continue;
      const int x = SubscriptX(dc, text, subscript, line.text, sub, paint.DeviceX(plotLeft),
                               paint.DeviceX(plotLeft + sub.x));
      ScopedFont font(dc, subscript);
      dc.TextOut(x, paint.DeviceY(bottom + line.top + 1), sub.text);
    }
  }
  dc.SetTextAlign(previous);
}

void FLTriangleSeries::Triangle(draw::Point p) {
  // An upward triangle: base at p.y + m_r, apex at p.y − m_r.
  const std::array<draw::Point, 3> corners = {draw::Point{p.x - m_r, p.y + m_r},
                                              draw::Point{p.x + m_r, p.y + m_r}, draw::Point{p.x, p.y - m_r}};
  m_paint.Dc().Polygon(corners);
}

void FLTriangleSeries::Add(draw::Point at) {
  // With cover, the joining line is drawn first and both triangles are painted over it, so markers
  // hide the line. Without cover, the line is drawn over the previous marker.
  if (m_cover) {
    if (m_previous) {
      m_paint.LineDevice(*m_previous, at);
      Triangle(*m_previous);
    }
    Triangle(at);
  } else {
    Triangle(at);
    if (m_previous) m_paint.LineDevice(*m_previous, at);
  }
  m_previous = at;
}

namespace {
constexpr draw::Rgb kNDotBlue = draw::MakeRgb(0, 0, 255);
}  // namespace

// The pen and brush are selected once for the whole series: black when monochrome, else blue. The
// destructor puts them back in reverse order.
NDotSeries::NDotSeries(SheetPainter& paint, int r, bool monochrome)
    : m_paint(paint),
      m_r(r),
      m_previousPen(paint.Dc().SelectPen(monochrome ? draw::BlackPen()
                                                    : draw::Pen{draw::PenStyle::Solid, 1, kNDotBlue})),
      m_previousBrush(paint.Dc().SelectBrush(monochrome ? draw::BlackBrush() : draw::SolidBrush(kNDotBlue))) {}

NDotSeries::~NDotSeries() {
  m_paint.Dc().SelectBrush(m_previousBrush);
  m_paint.Dc().SelectPen(m_previousPen);
}

void NDotSeries::Add(draw::Point at) {
  m_paint.Dc().Ellipse(at.x - m_r, at.y - m_r, at.x + m_r, at.y + m_r);
  if (m_previous) m_paint.LineDevice(*m_previous, at);
  m_previous = at;
}

RoadSheetFonts::RoadSheetFonts(const SheetPainter& paint)
    : m_f4(MinchoFont(paint.Length(4))),
      m_f4v(MinchoFont(paint.Length(4), 400, true)),
      m_f3(MinchoFont(paint.Length(3))),
      m_f3b(MinchoFont(paint.Length(3), 600)),
      m_f25(MinchoFont(paint.Length(2.5))),
      m_f21(MinchoFont(paint.Length(2.1))),
      m_r(TruncateToDevice(paint.Length(2.5) / 2.5)) {}

// Depth zero counts as at or above the surface, within DepthBelow's comparison.
bool AtOrAboveSurface(double shownDepth) { return !numlib::DepthBelow(shownDepth, 0.0); }

bool DugAway(const BoringRecord& document, double shownDepth) {
  // Ground counts as dug away only with a negative fill thickness, fillTopIsSurface set, and a
  // depth not below the surface.
  return document.fillThickness < 0 && document.fillTopIsSurface != 0 && AtOrAboveSurface(shownDepth);
}

double ShownLayerThickness(const BoringRecord& document, int i) {
  // Layer 0 starts on the old surface, which lies as deep as the fill is thick.
  const double shownTop = i == 0 ? document.fillThickness : document.GetLayerBottomDepth(i - 1);
  // When the top is dug away, the layer is shown from depth zero, so its bottom depth is its
  // thickness. For example, with fill −2 and a layer-0 bottom at 3, it returns 3 when
  // fillTopIsSurface is set.
  if (DugAway(document, shownTop)) return document.GetLayerBottomDepth(i);
  return StoredThickness(document, i);
}

double MarkedGroundwaterDepth(const BoringRecord& document) {
  // Water above the surface (negative depth) is marked at depth 0.
  return std::max(document.GetGroundwaterDepth(), 0.0);
}

void DrawRoadInfoLine(SheetPainter& paint, const BoringRecord* document, const draw::Font& font, double dx) {
  draw::Dc& dc = paint.Dc();
  ScopedFont selected(dc, font);
  const unsigned previous = dc.SetTextAlign(draw::ta::kLeft | draw::ta::kTop);
  if (document != nullptr) {
    // The four fields sit at y 39 mm, each underlined at 43 mm, and all are shifted right by dx.
    paint.TextInField(28 + dx, 39, 133 + dx,
                      Format("件名： %s", cp932::ToUtf8(document->title.View()).c_str()));
    paint.Text(143 + dx, 39, Format("ﾎﾞｰﾘﾝｸﾞNo.： %s", cp932::ToUtf8(document->boringNo.View()).c_str()));
    paint.Text(193 + dx, 39, Format("地盤標高： %g m", document->GetGroundElevation()));
    const double water = document->GetGroundwaterDepth();
    // A negative depth is written above ground level: −1.5 gives "GL+1.5 m".
    paint.Text(238 + dx, 39,
               water < 0 ? Format("地下水位：GL+%g m", -water) : Format("地下水位：GL-%g m", water));
  } else {
    paint.Text(28 + dx, 39, "件名：");
    paint.Text(143 + dx, 39, "ﾎﾞｰﾘﾝｸﾞNo.：");
    paint.Text(193 + dx, 39, "地盤標高：");
    paint.Text(238 + dx, 39, "地下水位：");
  }
  paint.Line(28 + dx, 43, 133 + dx, 43);
  paint.Line(143 + dx, 43, 183 + dx, 43);
  paint.Line(193 + dx, 43, 233 + dx, 43);
  paint.Line(238 + dx, 43, 278 + dx, 43);
  dc.SetTextAlign(previous);
}

void DrawRoadNotes(SheetPainter& paint, double bottom, double dx, int shift, double depthReductionSlope,
                   const draw::Font& font) {
  draw::Dc& dc = paint.Dc();
  ScopedFont selected(dc, font);
  const unsigned previous = dc.SetTextAlign(draw::ta::kLeft | draw::ta::kTop);
  auto note = [&](double x, double y, const std::string& text) {
    const draw::Point at = paint.ToDevice(x + dx, y);
    // Positions are shifted by dx in millimetres, then by shift in device units.
    dc.TextOut(at.x + shift, at.y, text);
  };
  note(140, bottom + 5, "式の種別");
  note(140, bottom + 9, "Ｓ：砂質土");
  note(140, bottom + 13, "Ｇ：礫質土");
  note(63, bottom + 5, "対象土層条件");
  note(83, bottom + 5, "Fc≦35%またはFc＞35%の場合Ip≦15");
  note(83, bottom + 9, "D50≦10mmかつD10≦1mm");
  // The slope is printed with %g, so 0.015 gives "γd = 1.0 - 0.015Ｘ".
  note(63, bottom + 15,
       "地震時せん断応力比の深さ方向の低減係数 " + Format("γd = 1.0 - %gＸ", depthReductionSlope));
  dc.SetTextAlign(previous);
}

}  // namespace figures
