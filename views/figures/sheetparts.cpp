// SPDX-License-Identifier: MIT
#include "views/figures/sheetparts.h"
#include "views/figures/tablesheetparts.h"

#include <algorithm>
#include <array>

#include "document/boringrecord.h"
#include "platform/cp932text.h"
#include "views/canvas/convertcoord.h"
#include "views/canvas/pattern.h"

namespace figures {

void DrawGroundwaterMark(SheetPainter& paint, double plotLeft, double y) {
  const double x = plotLeft + 2.5;
  const std::array<draw::Point, 4> triangle = {paint.ToDevice(x, y), paint.ToDevice(x + 1, y - 2),
                                               paint.ToDevice(x - 1, y - 2), paint.ToDevice(x, y)};
  paint.Dc().Polyline(triangle);
  paint.Line(x - 2.5, y, x + 2.5, y);
  paint.Line(x - 1.5, y + 0.5, x + 1.5, y + 0.5);
  paint.Line(x - 0.5, y + 1, x + 0.5, y + 1);
}

void DrawBoreholeInfoLine(SheetPainter& paint, const BoringRecord& document, const InfoLineX& x, double top,
                          double elevation, double groundwater) {
  paint.Text(x.title, top, Format("件名：   %s", cp932::ToUtf8(document.title.View()).c_str()));
  paint.Text(x.boringNo, top, Format("ﾎﾞｰﾘﾝｸﾞNo. %s", cp932::ToUtf8(document.boringNo.View()).c_str()));
  paint.Text(x.elevation, top, Format("地盤標高：　%5.2fｍ", elevation));
  paint.Text(x.groundwater, top, Format("地下水位：GL-%5.2fｍ", groundwater));
}

void DrawHeadingItems(SheetPainter& paint, const BoringRecord& document) {
  const unsigned previous = paint.Dc().SetTextAlign(draw::ta::kLeft | draw::ta::kTop);
  DrawBoreholeInfoLine(paint, document, kHeadingItemsX, 37, document.groundElevation,
                       document.groundwaterDepth);
  paint.Dc().SetTextAlign(previous);
}

void DrawHeadingUnderlines(SheetPainter& paint) {
  paint.Line(40, 40, 140, 40);
  paint.Line(150, 40, 180, 40);
  paint.Line(190, 40, 220, 40);
  paint.Line(225, 40, 255, 40);
}

void DrawDepthScaleHeader(SheetPainter& paint, double x, const draw::Font& small) {
  paint.Text(x + 1, 50, "標");
  paint.Text(x + 1, 65, "尺");
  ScopedFont font(paint.Dc(), small);
  paint.Text(x + 1, 69, "(m)");
}

void DrawWeightUnit(SheetPainter& paint, double x, bool si, const draw::Font& super) {
  paint.Text(x, 65, si ? "(kN" : "(tf");
  paint.Text(x, 68, " /ｍ )");
  ScopedFont font(paint.Dc(), super);
  paint.Text(x + 6, 67.7, "3");
}

void DrawStressUnit(SheetPainter& paint, double x, bool si) {
  paint.Text(x, 65, si ? "(kN" : "(tf");
  paint.Text(x, 68, "  /㎡)");
}

namespace {
struct Label {
  double x;
  double y;
  const char* text;
};
// The columns from the boring log to σv′ of the 5 mm/m tables whose depth scale starts at x 35.
constexpr Label kLayerPointHeaders[] = {
    {44, 50, "柱"},     {44, 57.05, "状"}, {44, 64, "図"},     {54, 50, "地"},      {54, 55, "層"},
    {54, 60, "深"},     {54, 65, "度"},    {51, 68, "（ｍ）"}, {64, 50, "層"},      {64, 65, "厚"},
    {61, 68, "（ｍ）"}, {72, 50, "γｔ"},   {81, 50, "γsat"},   {94, 50, "γ’"},      {104, 50, "計"},
    {104, 55, "算"},    {104, 60, "深"},   {104, 65, "度"},    {101, 68, "（ｍ）"}, {114, 50, "Ｎ"},
    {114, 65, "値"},    {122, 50, "σv"},   {131, 50, "σv’"},
};
}  // namespace

void DrawLayerPointColumnHeaders(SheetPainter& paint, bool si, const draw::Font& super) {
  for (const Label& label : kLayerPointHeaders) paint.Text(label.x, label.y, label.text);
  for (double x : {71.0, 81.0, 91.0}) DrawWeightUnit(paint, x, si, super);
  for (double x : {121.0, 131.0}) DrawStressUnit(paint, x, si);
}

void DrawDepthScaleColumn(SheetPainter& paint, double x, const draw::Font& small) {
  DrawDepthScaleHeader(paint, x, small);
  for (int d = 5; d <= 20; d += 5) paint.Text(x + 1, 70 + 5 * d, Format("%2d", d));
}

void DrawLayerPointHeaders(SheetPainter& paint, bool si, const draw::Font& small, const draw::Font& super) {
  DrawDepthScaleColumn(paint, 35, small);
  DrawLayerPointColumnHeaders(paint, si, super);
}

void DrawHeaderStack(SheetPainter& paint, double x, std::initializer_list<const char*> texts) {
  double y = 50;
  for (const char* text : texts) {
    paint.Text(x, y, text);
    y += 5;
  }
}

void DrawUnitWeightHeader(SheetPainter& paint, double x, const char* name, double nameX, bool si,
                          const draw::Font& superscript) {
  paint.Text(x + nameX, 50, name);
  DrawWeightUnit(paint, x + 1, si, superscript);
}

void DrawStressHeader(SheetPainter& paint, double x, const char* name, double nameX, bool si) {
  paint.Text(x + nameX, 50, name);
  DrawStressUnit(paint, x + 1, si);
}

void DrawStackedPlotHeader(SheetPainter& paint, double plotLeft, double fortyAt) {
  const double p = plotLeft;
  paint.Text(p + 10, 46, "Ｎ　　　値　●");
  paint.Text(p + 7, 53, "10");
  paint.Text(p + 15, 53, "20");
  paint.Text(p + 23, 53, "30");
  paint.Text(p + fortyAt, 53, "40");
  paint.Text(p + 5, 60, "ＦＬの深度分布　○");
  paint.Text(p + 8, 68, "0.5");
  paint.Text(p + 18, 68, "1.0");
  paint.Text(p + 28, 68, "1.5");
}

void DrawStackedDepthLabels(SheetPainter& paint, double leftScale, double rightScale,
                            const DepthScale& scale) {
  for (int z = 5; z < scale.range; z += 5) {
    paint.Text(leftScale + 1, scale.Y(z) - 1, Format("%2d", z));
    paint.Text(rightScale + 1, scale.Y(z) - 1, Format("%2d", z));
  }
}

void DrawJudgementLegend(SheetPainter& paint, double x, double top, bool withPL) {
  paint.Text(x, top, "ＦＬ値による判定");
  paint.Text(x, top + 3, "　Ｘ－液状化すると判定");
  paint.Text(x, top + 6, "　○－液状化しないと判定");
  if (!withPL) return;
  paint.Text(x, top + 9, "ＰＬ法による判定");
  paint.Text(x, top + 12, "　Ｘ－ＰＬ＞１５　　　液状化危険度が極めて高い");
  paint.Text(x, top + 15, "　△－１５≧ＰＬ＞５　液状化危険度が高い");
  paint.Text(x, top + 18, "　○－ＰＬ≦５　　　　液状化危険度が低い");
}

void DrawPLBox(SheetPainter& paint, double left, double top, const double* pl, const draw::Font& title,
               const draw::Font& main) {
  for (double x : {left, left + 30, left + 40}) paint.Line(x, top, x, top + 10);
  paint.Line(left, top + 10, left + 40, top + 10);
  paint.Line(left + 30, top + 5, left + 40, top + 5);
  paint.Dc().SetTextAlign(draw::ta::kLeft | draw::ta::kTop);
  paint.Dc().SelectFont(title);
  paint.Text(left + 10, top + 2, "ＰＬ法");
  paint.Dc().SelectFont(main);
  if (pl == nullptr) return;
  paint.Text(left + 31, top + 2, Format("%5.2f", *pl));
  paint.Text(left + 34, top + 7, PlRankSymbol(*pl));
}

void StackedLayerRows::Draw(SheetPainter& paint, const BoringRecord& document, int top) const {
  LayerRowStyle style;
  style.logLeft = logLeft;
  style.logRight = logLeft + 10;
  style.valuesRight = logLeft + 60;
  style.valueX = {logLeft + 12, logLeft + 22, logLeft + 32, logLeft + 42, logLeft + 52};
  style.weightFormat = displayUnit == 0 ? "%5.1f" : "%5.2f";
  style.gammaW = GammaW(displayUnit, conversionFactor);
  style.textHeight = textHeight;
  style.printing = printing;
  style.transparentValues = false;
  JudgeDepthCut cut;
  const int count = std::clamp(document.layerCount, 0, kMaxLayers);
  for (int i = 0; i < count; ++i) {
    const double b = storedDepths ? document.layerBottom[i] : document.GetLayerBottomDepth(i);
    double yPaper = 0;
    if (judgedTo20m) {
      const RowPlace place = cut.Place(b);
      if (place == RowPlace::Stop) break;
      yPaper = place == RowPlace::AtBottom ? scale.Bottom() : scale.Y(b);
    } else {
      yPaper = std::min(scale.Y(b), scale.Bottom());
    }
    double thickness = 0;
    if (i == 0) {
      thickness = document.fillThickness >= 0 ? document.layerBottom[0] : b;
    } else {
      thickness = document.layerBottom[i] - document.layerBottom[i - 1];
    }
    DrawLayerRow(paint, document, i, yPaper, top, style, b, thickness);
    top = paint.DeviceY(yPaper);
    if (!judgedTo20m && b >= scale.range) break;
  }
}

void StackedPlotMarks::Add(int y, double n, double fl, bool withFL) {
  draw::Dc& dc = m_paint.Dc();
  const draw::Point nMark = {m_paint.DeviceX(PlotX(n, 0.8, m_left, m_left + 40)), y};
  dc.SelectBrush(draw::BlackBrush());
  dc.Ellipse(nMark.x - m_r, nMark.y - m_r, nMark.x + m_r, nMark.y + m_r);
  dc.SelectBrush(draw::WhiteBrush());
  if (m_previousN) m_paint.LineDevice(*m_previousN, nMark);
  m_previousN = nMark;
  if (!withFL) return;
  const draw::Point flMark = {m_paint.DeviceX(PlotX(fl, 20, m_left, m_left + 40)), y};
  dc.Ellipse(flMark.x - m_r, flMark.y - m_r, flMark.x + m_r, flMark.y + m_r);
  if (m_previousFL) m_paint.LineDevice(*m_previousFL, flMark);
  m_previousFL = flMark;
}

void DrawCnlLegend(SheetPainter& paint, double plotLeft, double bottom, std::span<const CnlLegendLine> lines,
                   const draw::Font& text, const draw::Font& subscript) {
  draw::Dc& dc = paint.Dc();
  const unsigned previous = dc.SetTextAlign(draw::ta::kLeft | draw::ta::kTop);
  for (const CnlLegendLine& line : lines) {
    {
      ScopedFont font(dc, text);
      paint.Text(plotLeft, bottom + line.top, line.text);
    }
    ScopedFont font(dc, subscript);
    for (const CnlSubscript& sub : line.subs) {
      if (sub.text != nullptr) paint.Text(plotLeft + sub.x, bottom + line.top + 1, sub.text);
    }
  }
  dc.SetTextAlign(previous);
}

void FLTriangleSeries::Triangle(draw::Point p) {
  const std::array<draw::Point, 3> corners = {draw::Point{p.x - m_r, p.y + m_r},
                                              draw::Point{p.x + m_r, p.y + m_r}, draw::Point{p.x, p.y - m_r}};
  m_paint.Dc().Polygon(corners);
}

void FLTriangleSeries::Add(draw::Point at) {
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

RoadSheetFonts::RoadSheetFonts(const SheetPainter& paint)
    : m_f4(MinchoFont(paint.Length(4))),
      m_f4v(MinchoFont(paint.Length(4), 400, true)),
      m_f3(MinchoFont(paint.Length(3))),
      m_f3b(MinchoFont(paint.Length(3), 600)),
      m_f25(MinchoFont(paint.Length(2.5))),
      m_f21(MinchoFont(paint.Length(2.1))),
      m_r(TruncateToDevice(paint.Length(2.5) / 2.5)) {}

void DrawRoadInfoLine(SheetPainter& paint, const BoringRecord* document, const draw::Font& font, double dx) {
  draw::Dc& dc = paint.Dc();
  ScopedFont selected(dc, font);
  const unsigned previous = dc.SetTextAlign(draw::ta::kLeft | draw::ta::kTop);
  if (document != nullptr) {
    paint.Text(28 + dx, 39, Format("件名： %s", cp932::ToUtf8(document->title.View()).c_str()));
    paint.Text(143 + dx, 39, Format("ﾎﾞｰﾘﾝｸﾞNo.： %s", cp932::ToUtf8(document->boringNo.View()).c_str()));
    paint.Text(193 + dx, 39, Format("地盤標高： %g m", document->GetGroundElevation()));
    paint.Text(238 + dx, 39, Format("地下水位：GL-%g m", document->GetGroundwaterDepth()));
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
    dc.TextOut(at.x + shift, at.y, text);
  };
  note(140, bottom + 5, "式の種別");
  note(140, bottom + 9, "Ｓ：砂質土");
  note(140, bottom + 13, "Ｇ：礫質土");
  note(63, bottom + 5, "対象土層条件");
  note(83, bottom + 5, "Fc≦35%またはFc＞35%の場合Ip≦15");
  note(83, bottom + 9, "D50≦10mmかつD10≦1mm");
  note(63, bottom + 15,
       "地震時せん断応力比の深さ方向の低減係数 " + Format("γd = 1.0 - %gＸ", depthReductionSlope));
  dc.SetTextAlign(previous);
}

}  // namespace figures
