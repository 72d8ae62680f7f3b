// SPDX-License-Identifier: MIT
#include "views/figures/firenewgraph.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "document/boringrecord.h"
#include "document/results.h"
#include "document/seismicrules.h"
#include "numlib/layermembership.h"
#include "views/figures/figurelayout.h"
#include "views/figures/layerrows.h"
#include "views/figures/sheetheadings.h"
#include "views/figures/sheetparts.h"

namespace figures {

namespace {

// Top of the heavy frame in paper mm; the N-value and FL plot spans x 210 to 250.
constexpr double kTop = 43.0;
constexpr double kPlotLeft = 210.0;
constexpr double kPlotRight = 250.0;

struct Segment {
  double x1, y1, x2, y2;
};

// Fixed lines in paper mm: column and header rules, depth ticks on both sides of the table,
// N-value ticks at 218-242 (every 10 at 0.8 mm each) and FL ticks at 220-240 (every 0.5 at 20 mm
// per unit).
constexpr Segment kRules[] = {
    {160, 43, 160, 186},  {200, 43, 200, 186},  {170, 63, 170, 176},  {180, 63, 180, 176},
    {190, 63, 190, 186},  {210, 43, 210, 176},  {250, 43, 250, 176},  {230, 71, 230, 176},
    {35, 71, 255, 71},    {210, 57, 250, 57},   {160, 63, 200, 63},   {160, 186, 200, 186},
    {190, 181, 200, 181}, {39, 96, 40, 96},     {39, 121, 40, 121},   {39, 146, 40, 146},
    {39, 171, 40, 171},   {250, 96, 251, 96},   {250, 121, 251, 121}, {250, 146, 251, 146},
    {250, 171, 251, 171}, {218, 56, 218, 57},   {226, 56, 226, 57},   {234, 56, 234, 57},
    {242, 56, 242, 57},   {220, 71, 220, 72},   {230, 71, 230, 72},   {240, 71, 240, 72},
    {220, 175, 220, 176}, {230, 175, 230, 176}, {240, 175, 240, 176},
};

struct Label {
  double x;
  double y;
  const char* text;
};

// Headers right of σv′ and above the plot, in the main font (left/top).
constexpr Label kHeaders[] = {
    {141, 50, "Ｄ５０"},
    {141, 68, "（㎜）"},
    {154, 50, "細"},
    {154, 53, "粒"},
    {154, 56, "分"},
    {154, 59, "含"},
    {154, 62, "有"},
    {154, 65, "率"},
    {151, 68, "（％）"},
    {164, 65, "Ｒ"},
    {174, 65, "Ｌ"},
    {183, 65, "ＦＬ"},
    {194, 65, "判"},
    {194, 68, "定"},
    {204, 50, "係"},
    {204, 60, "数"},
    {203, 65, "ＤE"},
    {220, 46, "Ｎ　　　値　●"},
    {217, 53, "10"},
    {225, 53, "20"},
    {233, 53, "30"},
    {242, 53, "40"},
    {215, 60, "ＦＬの深度分布　○"},
    {218, 68, "0.5"},
    {228, 68, "1.0"},
    {238, 68, "1.5"},
};

// Legend under the PL box, drawn in the legend font.
constexpr Label kLegend[] = {
    {203, 177, "ＦＬ値による判定"},
    {203, 180, "　Ｘ－液状化すると判定"},
    {203, 183, "　○－液状化しないと判定"},
    {203, 186, "ＰＬ法による判定"},
    {203, 189, "　Ｘ－ＰＬ＞１５　　　液状化危険度が極めて高い"},
    {203, 192, "　△－１５≧ＰＬ＞５　液状化危険度が高い"},
    {203, 195, "　○－ＰＬ≦５　　　　液状化危険度が低い"},
};

// Draws one fire-service result sheet: frame and rules, header texts, the seismic and PL boxes,
// then with a document, a stress table and a result the layer rows and point rows; it is built and
// used for a single paint.
class FireNewSheet {
 public:
  FireNewSheet(const FigureCall& call, const FigureInputs& inputs, const FireNewResult* result,
               const std::string& title)
      : m_call(call),
        m_in(inputs),
        m_doc(inputs.document),
        m_result(result),
        m_titleText(title),
        m_paint(call.dc, call.coord, call.deviceRect),
        m_dc(call.dc),
        m_title(MinchoFont(m_paint.Length(4))),
        m_main(MinchoFont(m_paint.Length(3))),
        m_legend(MinchoFont(m_paint.Length(2.5))),
        m_small(MinchoFont(m_paint.Length(2))),
        m_super(MinchoFont(m_paint.Length(1.5), 600)),
        m_r(m_paint.Length(2) / 2) {}

  void Draw();

 private:
  bool Si() const { return m_in.displayUnit == 0; }
  void DrawTexts();
  void DrawSeismicBox();
  void DrawPlBox();
  void DrawLayers();
  void DrawPoints();
  void DrawPointTexts(int i, double z, int y);

  const FigureCall& m_call;
  const FigureInputs& m_in;
  const BoringRecord* m_doc;
  const FireNewResult* m_result;
  const std::string& m_titleText;
  SheetPainter m_paint;
  draw::Dc& m_dc;
  draw::Font m_title, m_main, m_legend, m_small, m_super;
  int m_r;
};

void FireNewSheet::Draw() {
  // The frame spans x 35 to 255 and runs from kTop down to the judged sheet's bottom.
  DrawHeavyFrame(m_paint, 35, kTop, 255, kJudgedSheetBottom, m_call.printing);
  // Twelve column lines, one every 10 mm from x 40 to 150; DrawPointTexts relies on this grid for
  // its cells.
  for (int x = 40; x <= 150; x += 10) m_paint.Line(x, kTop, x, kJudgedSheetBottom);
  for (const Segment& s : kRules) m_paint.Line(s.x1, s.y1, s.x2, s.y2);
  DrawHeadingUnderlines(m_paint);
  // The mark lies 5 mm per metre of groundwater depth below the judged sheet top, the same rate as
  // the row depths.
  if (m_doc != nullptr) DrawGroundwaterMark(m_paint, 210, kJudgedSheetTop + 5 * m_doc->groundwaterDepth);
  // Transparent text keeps the lines already drawn visible through the text cells.
  m_dc.SetBkMode(draw::BkMode::Transparent);
  DrawTexts();
  // The seismic box is drawn only when the result says not all L were given.
  if (m_result != nullptr && m_result->allLGiven == 0) DrawSeismicBox();
  DrawPlBox();
  // Layer and point rows need all three: the document for depths and N, the stress table for σv
  // and σv′, and the result for R, L, FL and DE.
  if (m_doc != nullptr && m_in.stress != nullptr && m_result != nullptr) {
    m_dc.SetTextAlign(draw::ta::kLeft | draw::ta::kBottom);
    m_dc.SelectFont(m_main);
    DrawLayers();
    DrawPoints();
  }
  // Undoes the fonts, brushes and text modes chosen during the draw before the context goes back
  // to the window.
  m_dc.RestoreDefaults();
}

void FireNewSheet::DrawTexts() {
  m_dc.SelectFont(m_title);
  m_dc.SetTextAlign(draw::ta::kCenter | draw::ta::kTop);
  m_paint.Text(148.5, 21, m_titleText);
  m_dc.SetTextAlign(draw::ta::kLeft | draw::ta::kTop);
  m_dc.SelectFont(m_main);
  if (m_doc != nullptr) DrawHeadingItems(m_paint, *m_doc);
  DrawLayerPointHeaders(m_paint, Si(), m_small, m_super);
  // The depth labels go in the column at x 250, right of the plot.
  DrawDepthScaleColumn(m_paint, 250, m_small);
  for (const Label& label : kHeaders) m_paint.Text(label.x, label.y, label.text);
  // The legend font holds until the end of this method, so the legend is the last text drawn here.
  ScopedFont legend(m_dc, m_legend);
  for (const Label& label : kLegend) m_paint.Text(label.x, label.y, label.text);
}

void FireNewSheet::DrawSeismicBox() {
  const StandardParamRecord* p = m_in.params;
  // Without standard parameters every value prints as 0.00.
  const double nu1 = p != nullptr ? p->nu1 : 0.0;
  const double nu2 = p != nullptr ? p->nu2 : 0.0;
  const double nu = p != nullptr ? p->nu : 0.0;
  const double direct = p != nullptr ? p->fireKsDirect : 0.0;
  // When a directly entered ks is in force, the ν lines show only their labels and the ks line
  // shows the entered value.
  const bool entered = seismicrule::DirectKsInForce(direct);
  m_paint.Text(170, 46, entered ? std::string("ν1 ＝") : Format("ν1 ＝%5.2f", nu1));
  m_paint.Text(170, 49, entered ? std::string("ν'2＝") : Format("ν'2＝%5.2f", nu2));
  m_paint.Text(170, 52, entered ? std::string("ν  ＝") : Format("ν  ＝%5.2f", nu));
  // The width of ν in the main font puts the subscript just right of the ν on the third line, 1 mm
  // below it.
  const int width = m_dc.GetTextExtent("ν").cx;
  {
    // The subscript l of the last ν, drawn as the script letter ℓ.
    ScopedFont font(m_dc, m_small);
    const draw::Point at = m_paint.ToDevice(170, 53);
    m_dc.TextOut(at.x + width, at.y, "ℓ");
  }
  m_paint.Text(170, 58, Format("ｋｓ＝%5.2f", entered ? direct : (p != nullptr ? p->fireKs : 0.0)));
}

void FireNewSheet::DrawPlBox() {
  {
    ScopedFont font(m_dc, m_title);
    m_paint.Text(170, 178, "ＰＬ法");
  }
  if (m_result == nullptr) return;
  // The PL value is kept within the 190-200 cell right of the box rule at x 190.
  m_paint.TextInCell(191, 178, 190, 200, Format("%5.2f", m_result->PL));
  // PL 8 gives △; PL 16 gives Ｘ.
  m_paint.Text(194, 183, PlRankSymbol(m_result->PL));
}

void FireNewSheet::DrawLayers() {
  DrawJudgedLayerRows(m_paint, *m_doc,
                      MakeLayerRowStyle(m_paint, {52, 62, 72, 82, 92}, Si() ? "%5.2f" : "%5.3f",
                                        m_in.displayUnit, m_in.conversionFactor, m_call.printing));
}

void FireNewSheet::DrawPoints() {
  // A fresh cut for this loop, since it counts the rows at 20 m and deeper.
  JudgeDepthCut cut;
  std::optional<draw::Point> previousN;
  std::optional<draw::Point> previousFL;
  // Height of the main font selected in Draw; a row whose band is lower than this gets a smaller
  // font.
  const int textHeight = m_dc.GetTextMetrics().height;
  // Device y of the previous row's line, starting at the judged sheet top; the band from it to the
  // current row sizes the row font.
  int top = m_paint.DeviceY(kJudgedSheetTop);
  const int count = std::clamp(m_doc->testCount, 0, kMaxTests);
  for (int i = 0; i < count; ++i) {
    const double z = m_doc->calcDepth[i];
    const std::optional<double> row = JudgedRowY(cut, z);
    // A Stop from the cut ends all later rows too.
    if (!row) break;
    const double yPaper = *row;
    const int y = m_paint.DeviceY(yPaper);
    // The row line runs from x 100 to the plot's left edge.
    m_paint.Line(100, yPaper, kPlotLeft, yPaper);
    {
      const ScopedRowFont rowFont(m_dc, top, y, textHeight);
      DrawPointTexts(i, z, y);
    }
    top = y;

    // N 25 lands at 210 + 25 · 0.8 = 230; N 50 or more stays at 250.
    const draw::Point n = {m_paint.DeviceX(PlotX(m_doc->nValue[i], 0.8, kPlotLeft, kPlotRight)), y};
    m_dc.SelectBrush(draw::BlackBrush());
    m_dc.Ellipse(n.x - m_r, n.y - m_r, n.x + m_r, n.y + m_r);
    if (previousN) m_paint.LineDevice(*previousN, n);
    previousN = n;
    // Rows below 20 m get only the N-value mark, and the FL line joins just the rows at or above
    // 20 m.
    if (numlib::DepthAtOrAbove(z, 20)) {
      // FL 1.0 lands at 210 + 20 = 230; FL 2.0 or more stays at 250.
      const draw::Point fl = {m_paint.DeviceX(PlotX(m_result->FL[i], 20, kPlotLeft, kPlotRight)), y};
      m_dc.SelectBrush(draw::WhiteBrush());
      m_dc.Ellipse(fl.x - m_r, fl.y - m_r, fl.x + m_r, fl.y + m_r);
      if (previousFL) m_paint.LineDevice(*previousFL, fl);
      previousFL = fl;
    }
  }
  // The white brush is left selected after the marks for what follows.
  m_dc.SelectBrush(draw::WhiteBrush());
}

void FireNewSheet::DrawPointTexts(int i, double z, int y) {
  const FireNewResult& r = *m_result;
  // The value columns lie on the 10 mm grid: a value's cell is the column its x falls in.
  auto at = [&](double x, const std::string& text) {
    // x 203 writes in the 200-210 cell, and both x 160 and 162 write in 160-170.
    const double left = 10 * std::floor(x / 10);
    m_paint.TextInCell(draw::Point{m_paint.DeviceX(x), y}, left, left + 10, text);
  };
  const char* stressFormat = Si() ? "%6.2f" : "%6.3f";
  at(102, Format("%5.2f", z));
  at(112, Format("%3g", m_doc->nValue[i]));
  at(121, Format(stressFormat, m_in.stress->sigmaV[i]));
  at(131, Format(stressFormat, m_in.stress->sigmaVe[i]));
  // Optional values that were not given (negative) leave their cells empty.
  if (m_doc->d50[i] >= 0) at(142, Format("%5.3f", m_doc->d50[i]));
  if (m_doc->fc[i] >= 0) at(152, Format("%5.1f", m_doc->fc[i]));
  // DepthBelow treats a depth within kSameDepth of 20 m as on the limit, so such a row is still
  // judged.
  const bool deep = numlib::DepthBelow(z, 20);
  at(203, deep ? std::string("*") : FireDeLabel(r.DE[i]));
  // The three value cells show "*****" below 20 m, when R and FL both equal 2, or for a point that
  // is not a target.
  if (deep || (r.R[i] == 2.0 && r.FL[i] == 2.0) || r.notTarget[i] != 0) {
    for (double x : {162.0, 172.0, 182.0}) at(x, "*****");
  } else {
    // A given R is bracketed and starts at 160 instead of 162 to make room for the brackets.
    if (r.rlGiven[i] != 0) {
      at(160, Format("[%5.3f]", r.R[i]));
    } else {
      at(162, Format("%5.3f", r.R[i]));
    }
    at(172, Format("%5.3f", r.L[i]));
    at(182, Format("%5.3f", r.FL[i]));
  }
  // The judgement uses FL alone, even for a row whose values show "*****": FL 0.9 gives Ｘ, FL 1.0
  // gives ○; below 20 m it shows "*".
  at(194, deep ? "*" : (r.FL[i] >= 1 ? "○" : "Ｘ"));
}

}  // namespace

std::string FireDeLabel(double de) {
  if (de > 0.999) return "1";
  if (de > 0.665) return "2/3";
  if (de > 0.332) return "1/3";
  return "0";
}

void DrawFireNewGraph(const FigureCall& call, const FigureInputs& inputs, const FireNewResult* result,
                      const std::string& title) {
  // A sheet is built for each call, so nothing carries over between paints.
  FireNewSheet sheet(call, inputs, result, title);
  sheet.Draw();
}

}  // namespace figures
