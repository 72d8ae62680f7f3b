// SPDX-License-Identifier: MIT
#include "views/figures/graphroad14.h"

#include <array>

#include "document/boringrecord.h"
#include "document/results.h"
#include "document/seismiccoef.h"
#include "numlib/layermembership.h"
#include "platform/cp932text.h"
#include "platform/rounding.h"
#include "views/canvas/convertcoord.h"
#include "views/canvas/pattern.h"
#include "views/figures/figurelayout.h"
#include "views/figures/roadsheetparts.h"
#include "views/figures/sheetbase.h"
#include "views/figures/sheetpainter.h"
#include "views/figures/sheetparts.h"

namespace figures {

namespace {

// Draws the road-family result sheet: DrawRoadGraph returns at once for a kind with no curves,
// otherwise it builds a RoadSheet and calls Draw. Every x comes from one of two column-edge
// tables, picked by whether the document has a fill thickness, and every depth y comes from a
// DepthScale whose top is the 75 mm table line. Draw paints the frame, headings, depth labels and
// notes first. The layer rows need a document and a stress table, and the point rows, N and FL
// plots and values below the table also need the result table. Row-drawing loops carry the
// previous row's device y as the next cell's top and stop after the row that m_cut marks as last.
constexpr double kTableTop = 75.0;
// With one curve, the second curve's columns 23-26 are left out: columns 27, 28 and the right edge
// move left by 37 mm, so the chart starts at 241 − 37 = 204, the left edge of column 23.
constexpr double kOneCurveShift = -37.0;
constexpr draw::Rgb kGrey = draw::MakeRgb(225, 225, 225);
constexpr draw::Rgb kBlue = draw::MakeRgb(0, 0, 255);

// Left edges of columns 0-28 and the right edge of column 28, without and with the σ′vb column
// (column 12); columns 27, 28 and the right edge move by the one-curve shift.
constexpr std::array<double, 30> kEdgesNoFill = {14,  23,  28,  36,  46,  56,  65,  74,  83,  93,
                                                 101, 110, 119, 119, 126, 133, 142, 152, 162, 167,
                                                 177, 187, 197, 204, 214, 224, 234, 241, 281, 286};
// Without fill, columns 12 and 13 share the edge 119, so column 12 has no width. With fill,
// columns from 8 on are narrowed to make a 9 mm column 12 (116 to 125), and every edge from column
// 18 on is the same in both tables.
constexpr std::array<double, 30> kEdgesFill = {14,  23,  28,  36,  46,  56,  65,  74,  83,  91,
                                               98,  107, 116, 125, 132, 139, 146, 154, 162, 167,
                                               177, 187, 197, 204, 214, 224, 234, 241, 281, 286};

// Holds the per-sheet state; m_paint, m_dc, m_doc, m_in, m_call and m_r come from the bases.
// SheetBase is listed first so it is built before RoadSheetFonts, whose constructor takes m_paint.
class RoadSheet : SheetBase, RoadSheetFonts {
 public:
  // Members are initialised in declaration order, so m_curves must stay declared before m_shift,
  // which reads it. m_fill follows a non-zero fill thickness and is false without a document;
  // m_monochrome holds only when printing to a context with at most two colour planes.
  RoadSheet(const FigureCall& call, const FigureInputs& inputs, const RoadResultTable* result, int wholeDepth)
      : SheetBase(call, inputs),
        RoadSheetFonts(m_paint),
        m_result(result),
        m_curves(RoadCurveCount(call.kind)),
        m_shift(m_curves == 1 ? kOneCurveShift : 0.0),
        m_cut{wholeDepth},
        m_scale(MakeDepthScale(RoadDepthRange(inputs.document, wholeDepth), kTableTop)),
        m_fill(m_doc != nullptr && m_doc->fillThickness != 0),
        m_settlementRow(HasSettlementColumn(call.kind) != 0),
        m_monochrome(call.printing != 0 && inputs.colourPlanes <= 2) {}

  void Draw();

 private:
  // Indices run 0 to 29, with 29 being the right edge of column 28. Example with one curve:
  // Left(27) is 241 − 37 = 204, while Left(26) stays 234.
  double Left(int column) const {
    const double x = (m_fill ? kEdgesFill : kEdgesNoFill)[column];
    return column >= 27 ? x + m_shift : x;
  }
  double Right(int column) const { return Left(column + 1); }
  double Centre(int column) const { return (Left(column) + Right(column)) / 2; }
  double ChartLeft() const { return Left(27); }
  double SheetRight() const { return Left(29); }
  double Bottom() const { return m_scale.Bottom(); }
  // First column (R) of curve index k.
  int CurveColumn(int k) const { return 19 + 4 * k; }
  // Result queries number curves from 1, so index k asks for curve k + 1; this is false without a
  // result table or when the table has no record of that curve for this kind.
  bool HasLevel(int k) const {
    return m_result != nullptr && m_result->GetLevelResult(m_call.kind, k + 1) != nullptr;
  }
  // Weights get two decimals when displayUnit is 0 (the kN/m3 headings) and three otherwise
  // (tf/m3).
  std::string UnitWeight(double value) const {
    return Format(m_in.displayUnit == 0 ? "%.2f" : "%.3f", value);
  }

  void DrawTitle();
  void DrawRules();
  void DrawInfoLine();
  void DrawHeadings();
  void DrawSeismicBox(int k);
  void DrawDepthLabels();
  void DrawBelowTableLabels();
  void DrawNotes();
  void DrawGroundwaterMark();
  void DrawLayers();
  void DrawPoints();
  void DrawPointValues(int i, double z, int top, int y);
  void DrawNDistribution();
  void DrawFLDistribution(int k);
  void DrawValuesBelow();
  // Texts of one row (centred, bottom on the row's line y) in F25, or in a font as high as the band
  // when the band from `top` to y is lower than F25; the body gets the row's font.
  template <typename Body>
  void InRowFont(int top, int y, Body body);
  // y is in device units and is the row's line; the text is centred on the column and held between
  // its edges.
  void CellText(int column, int y, const std::string& text) {
    m_paint.TextInCell(draw::Point{m_paint.DeviceX(Centre(column)), y}, Left(column), Right(column), text);
  }

  const RoadResultTable* m_result;
  int m_curves;
  double m_shift;
  // Decides each row's y and whether it is the last row; its wholeDepth switch also governs the 20
  // m cut of the FL plot and the DE column.
  RoadRowCut m_cut;
  DepthScale m_scale;
  bool m_fill;
  // Adds a third 5 mm band (settlement) below the table, so the band rules reach bottom + 15
  // instead of bottom + 10.
  bool m_settlementRow;
  bool m_monochrome;
};

// The transparent background keeps texts from blanking the rules under them. Curve index 1 (filled
// triangles) is plotted before index 0 (hollow, white brush), so the hollow ones lie on top where
// they overlap. RestoreDefaults resets the context for the caller.
void RoadSheet::Draw() {
  m_dc.SetBkMode(draw::BkMode::Transparent);
  DrawTitle();
  DrawRules();
  DrawInfoLine();
  DrawHeadings();
  DrawDepthLabels();
  DrawBelowTableLabels();
  DrawNotes();
  if (m_doc != nullptr) DrawGroundwaterMark();
  if (m_doc != nullptr && m_in.stress != nullptr) {
    DrawLayers();
    if (m_result != nullptr) {
      DrawPoints();
      DrawNDistribution();
      if (m_curves == 2 && HasLevel(1)) DrawFLDistribution(1);
      if (HasLevel(0)) DrawFLDistribution(0);
      DrawValuesBelow();
    }
  }
  m_dc.RestoreDefaults();
}

// 148.5 mm is the middle of the 297 mm A4 landscape width, where the title is centred.
void RoadSheet::DrawTitle() {
  ScopedFont font(m_dc, m_f4);
  m_dc.SetTextAlign(draw::ta::kCenter | draw::ta::kTop);
  m_paint.Text(148.5, 25, cp932::ToUtf8(GetResultTitle(m_call.kind)));
}

void RoadSheet::DrawRules() {
  const double right = SheetRight();
  const double bottom = Bottom();
  const double belowEnd = bottom + (m_settlementRow ? 15 : 10);
  {
    // The frame takes a 3-unit pen when printing and width 0 on screen; the previous pen is
    // selected back before the plain rules.
    const draw::Pen previous = m_dc.SelectPen(draw::Pen{draw::PenStyle::Solid, m_call.printing ? 3 : 0});
    const std::array<draw::Point, 5> frame = {m_paint.ToDevice(14, 45), m_paint.ToDevice(right, 45),
                                              m_paint.ToDevice(right, bottom), m_paint.ToDevice(14, bottom),
                                              m_paint.ToDevice(14, 45)};
    m_dc.Polyline(frame);
    m_dc.SelectPen(previous);
  }
  m_paint.Line(23, 45, right, 45);
  m_paint.Line(23, bottom, right, bottom);
  m_paint.Line(14, 74.5, right, 74.5);
  m_paint.Line(14, 75, right, 75);
  m_paint.Line(167, 50, ChartLeft(), 50);
  m_paint.Line(ChartLeft(), 55, ChartLeft() + 40, 55);
  for (int k = 0; k < m_curves; ++k) {
    const double from = Left(CurveColumn(k));
    const double to = Left(CurveColumn(k) + 3);
    m_paint.Line(from, 68, to, 68);
    m_paint.Line(from, bottom + 5, to, bottom + 5);
    m_paint.Line(from, bottom + 10, to, bottom + 10);
    if (m_settlementRow) m_paint.Line(from, bottom + 15, to, bottom + 15);
  }
  for (int column = 1; column <= 18; ++column) {
    // Column 12 has zero width without fill, so its rule would fall on column 13's edge.
    if (column == 12 && !m_fill) continue;
    m_paint.Line(Left(column), 45, Left(column), bottom);
  }
  // For each curve, the rule left of R runs from 45, the R|L rule runs only from 68 to the bottom,
  // L|F runs from 68 and F|D from 50; these three go on into the bands below.
  for (int k = 0; k < m_curves; ++k) {
    const int c = CurveColumn(k);
    m_paint.Line(Left(c), 45, Left(c), belowEnd);
    m_paint.Line(Left(c + 1), 68, Left(c + 1), bottom);
    m_paint.Line(Left(c + 2), 68, Left(c + 2), belowEnd);
    m_paint.Line(Left(c + 3), 50, Left(c + 3), belowEnd);
  }
  const double chart = ChartLeft();
  m_paint.Line(chart, 45, chart, bottom);
  m_paint.Line(chart + 40, 45, chart + 40, bottom);
  m_paint.Line(chart + 20, 75, chart + 20, bottom);
  m_paint.Line(right, 45, right, bottom);
  // 1 mm ticks every 5 m on both depth scales. There is none at the top or at the range itself,
  // since k starts at 5 and stays below m_scale.range.
  for (int k = 5; k < m_scale.range; k += 5) {
    const double y = m_scale.Y(k);
    m_paint.Line(Left(1) - 1, y, Left(1), y);
    m_paint.Line(Left(2) - 1, y, Left(2), y);
    m_paint.Line(Left(28), y, Left(28) + 1, y);
  }
  // N-scale ticks at 8 mm per 10 blows, that is 0.8 mm per N as in DrawNDistribution.
  for (double x : {8.0, 16.0, 24.0, 32.0}) m_paint.Line(chart + x, 54, chart + x, 55);
  // FL ticks at 0.5 and 1.5; FL 1.0 is the full rule at chart + 20, at 20 mm per unit of FL.
  for (double x : {10.0, 30.0}) m_paint.Line(chart + x, 75, chart + x, 76);
}

void RoadSheet::DrawInfoLine() { DrawRoadInfoLine(m_paint, m_doc, m_f3, 0); }

// A symbol heading written as a large letter plus a smaller subscript, both placed in millimetres
// from the column centre.
struct HorizontalHeading {
  int column;
  const char* main;
  const char* subscript;
  double mainOffset;  // main letter's left edge from the column centre
  double subOffset;   // subscript's left edge from the column centre
};

// The column 12 entry is skipped without fill, as are that column's rule and unit.
constexpr HorizontalHeading kHorizontalHeadings[] = {
    {5, "γ", "t", -2.5, 0.5},    {6, "γ", "sat", -3.5, -0.5}, {7, "γ′", "", -2.5, 0.5},
    {10, "σ", "v", -2.5, 0.5},   {11, "σ′", "v", -2.5, 0.5},  {12, "σ ′", "vb", -3.5, 0.0},
    {13, "Ｆ", "c", -2.5, 0.5},  {14, "Ｐ", "c", -2.5, 0.5},  {15, "Ｉ", "p", -2.5, 0.5},
    {16, "Ｄ", "50", -3.0, 0.5}, {17, "Ｄ", "10", -3.0, 0.5},
};

// A heading written in the vertical font downwards from `top`.
struct VerticalHeading {
  int column;
  const char* text;
  double top;
};

constexpr VerticalHeading kVerticalHeadings[] = {
    {0, "標　　高", 50}, {1, "標　　尺", 50},      {2, "柱 状 図", 50},
    {3, "地層深度", 50}, {4, "層　　厚", 50},      {8, "計算深度", 50},
    {9, "Ｎ　　値", 50}, {18, "計算式の種別", 48}, {28, "標　　尺", 50},
};

void RoadSheet::DrawHeadings() {
  const double chart = ChartLeft();
  m_dc.SetTextAlign(draw::ta::kCenter | draw::ta::kTop);
  {
    ScopedFont font(m_dc, m_f3);
    m_paint.Text(185.5, 46, GetMotionLabel(m_call.kind, 0));
    if (m_curves == 2) m_paint.Text(222.5, 46, GetMotionLabel(m_call.kind, 1));
    // In colour, the dot is drawn blue by a second text led by full-width spaces, so it falls
    // where the one-string monochrome text puts it.
    if (m_monochrome) {
      m_paint.Text(chart + 20, 46, "Ｎ値の深度分布　●");
    } else {
      m_paint.Text(chart + 20, 46, "Ｎ値の深度分布");
      const draw::Rgb previous = m_dc.SetTextColor(kBlue);
      m_paint.Text(chart + 20, 46, "　　　　　　　　　●");
      m_dc.SetTextColor(previous);
    }
  }
  {
    ScopedFont font(m_dc, m_f25);
    // N labels 10 to 40 at 8 mm steps across the 40 mm chart.
    const char* n[] = {"10", "20", "30", "40"};
    for (int i = 0; i < 4; ++i) m_paint.Text(chart + 8 * (i + 1), 51, n[i]);
    // displayUnit 0 selects kN units; any other value selects tf units.
    const bool si = m_in.displayUnit == 0;
    struct Unit {
      int column;
      const char* text;
    };
    const Unit units[] = {{0, "ｍ"},
                          {1, "ｍ"},
                          {3, "ｍ"},
                          {4, "ｍ"},
                          {5, si ? "kN/m3" : "tf/m3"},
                          {6, si ? "kN/m3" : "tf/m3"},
                          {7, si ? "kN/m3" : "tf/m3"},
                          {8, "ｍ"},
                          {10, si ? "kN/m2" : "tf/m2"},
                          {11, si ? "kN/m2" : "tf/m2"},
                          {12, si ? "kN/m2" : "tf/m2"},
                          {13, "％"},
                          {14, "％"},
                          {16, "ｍｍ"},
                          {17, "ｍｍ"}};
    for (const Unit& unit : units) {
      if (unit.column == 12 && !m_fill) continue;
      m_paint.Text(Centre(unit.column), 71, unit.text);
    }
    m_paint.Text(chart + 10, 72, "0.5");
    m_paint.Text(chart + 20, 72, "1.0");
    m_paint.Text(chart + 30, 72, "1.5");
    m_paint.Text(Centre(28), 72, "ｍ");
  }
  for (int k = 0; k < m_curves; ++k) {
    const int c = CurveColumn(k);
    {
      ScopedFont font(m_dc, m_f4);
      m_paint.Text(Centre(c), 69, "Ｒ");
      m_paint.Text(Centre(c + 1), 69, "Ｌ");
      m_paint.Text(Centre(c + 2), 69, "Ｆ ");
      m_paint.Text(Centre(c + 3), 69, "Ｄ ");
    }
    ScopedFont font(m_dc, m_f25);
    m_paint.Text(Centre(c + 2), 70.7, "  L");
    m_paint.Text(Centre(c + 3), 70.7, "  E");
  }
  m_dc.SetTextAlign(draw::ta::kLeft | draw::ta::kTop);
  for (const HorizontalHeading& heading : kHorizontalHeadings) {
    if (heading.column == 12 && !m_fill) continue;
    const double centre = Centre(heading.column);
    {
      ScopedFont font(m_dc, m_f4);
      m_paint.Text(centre + heading.mainOffset, 57, heading.main);
    }
    if (*heading.subscript != '\0') {
      ScopedFont font(m_dc, m_f25);
      m_paint.Text(centre + heading.subOffset, 58.9, heading.subscript);
    }
  }
  {
    ScopedFont font(m_dc, m_f4v);
    // Each vertical heading is shifted right by half the vertical font's height in device units;
    // DrawNotes passes the same shift.
    const int half = m_dc.GetTextMetrics().height / 2;
    auto vertical = [&](double x, double y, const char* text) {
      const draw::Point at = m_paint.ToDevice(x, y);
      m_dc.TextOut(at.x + half, at.y, text);
    };
    for (const VerticalHeading& heading : kVerticalHeadings) {
      vertical(Centre(heading.column), heading.top, heading.text);
    }
    for (int k = 0; k < m_curves; ++k) vertical(Centre(CurveColumn(k) + 3), 52, "低減係数");
  }
  // The C_z and K_h boxes appear only when there is a result table and its allLGiven is 0.
  if (m_result != nullptr && m_result->allLGiven == 0) {
    for (int k = 0; k < m_curves; ++k) DrawSeismicBox(k);
  }
  {
    ScopedFont font(m_dc, m_f3);
    m_paint.Text(chart + 4, 58, "F の深度分布");
    m_paint.Text(chart + 6, 63, GetMotionLabel(m_call.kind, 0) + " △");
    if (m_curves == 2) m_paint.Text(chart + 6, 67, GetMotionLabel(m_call.kind, 1) + " ▲");
  }
  ScopedFont font(m_dc, m_f25);
  m_paint.Text(chart + 5.7, 59.2, "L");
}

// Writes C_z, K_hg0 and K_hg of curve k + 1 at 6 mm right of the R column's left edge. The gaps in
// each format leave room for the subscript, drawn afterwards in F25 at subX. A value not above
// zero, including NaN, which fails the comparison, leaves its line out.
void RoadSheet::DrawSeismicBox(int k) {
  const int curve = k + 1;
  const double x = Left(CurveColumn(k)) + 6;
  struct Line {
    double value;
    const char* format;
    double top;
    const char* subscript;
    double subX;
    double subTop;
  };
  const Line lines[] = {
      {GetZoneFactor(m_doc, m_call.kind, curve), "Ｃ   = %.2f", 52, "z", 3.4, 53.9},
      {GetStdSeismicCoef(m_doc, m_call.kind, curve), "Ｋ   = %.2f", 57, "hg0", 4, 58.3},
      {GetSeismicCoef(m_doc, m_call.kind, curve), "Ｋ   = %.2f", 63, "hg", 4, 64.3},
  };
  m_dc.SetTextAlign(draw::ta::kLeft | draw::ta::kTop);
  for (const Line& line : lines) {
    if (!(line.value > 0)) continue;
    {
      ScopedFont font(m_dc, m_f4);
      m_paint.Text(x, line.top, Format(line.format, line.value));
    }
    ScopedFont font(m_dc, m_f25);
    m_paint.Text(x + line.subX, line.subTop, line.subscript);
  }
}

// Every 5 m, writes the elevation in column 0 (ground elevation less k, so 12.30 at k = 5 gives
// 7.30). It also writes the depth k on the left and right scales, aligned 1.3 mm off the ticks.
void RoadSheet::DrawDepthLabels() {
  ScopedFont font(m_dc, m_f25);
  for (int k = 5; k < m_scale.range; k += 5) {
    const double y = m_scale.Y(k);
    if (m_doc != nullptr) {
      // A value of column 0, kept between the frame and the tick (a borehole inland lies hundreds
      // of metres up).
      const unsigned previous = m_dc.SetTextAlign(draw::ta::kRight | draw::ta::kTop);
      // Raised by half the font height so the top-aligned text is centred on the tick's y; the
      // previous alignment is restored afterwards.
      const draw::Point at = m_paint.ToDevice(Left(1) - 1.3, y);
      m_paint.TextInCell(draw::Point{at.x, at.y - m_dc.GetTextMetrics().height / 2}, Left(0), Left(1) - 1,
                         Format("%0.2f", m_doc->GetGroundElevation() - k));
      m_dc.SetTextAlign(previous);
    }
    m_paint.TextCentredOnY(Left(2) - 1.3, y, Format("%d", k), draw::ta::kRight);
    m_paint.TextCentredOnY(Left(28) + 1.3, y, Format("%d", k), draw::ta::kLeft);
  }
}

// The main letters are centred in F3 and the subscripts L and NL are left-aligned in F21 just left
// of centre; the full-width spaces in the main texts leave room for them.
void RoadSheet::DrawBelowTableLabels() {
  const double bottom = Bottom();
  for (int k = 0; k < m_curves; ++k) {
    const double centre = Right(CurveColumn(k));  // between the R and L columns
    m_dc.SetTextAlign(draw::ta::kCenter | draw::ta::kTop);
    {
      ScopedFont font(m_dc, m_f3);
      m_paint.Text(centre, bottom + 1, "Ｐ 　");
      m_paint.Text(centre, bottom + 6, "Ｃ　　");
      if (m_settlementRow) m_paint.Text(centre, bottom + 11, "沈下量");
    }
    m_dc.SetTextAlign(draw::ta::kLeft | draw::ta::kTop);
    ScopedFont font(m_dc, m_f21);
    m_paint.Text(centre - 0.4, bottom + 2.7, "L");
    m_paint.Text(centre - 0.4, bottom + 7.2, "NL");
  }
}

// shift is half the vertical font's height, taken inside a scope so that font is deselected before
// the notes are drawn.
void RoadSheet::DrawNotes() {
  const double b = Bottom();
  int shift = 0;
  {
    ScopedFont font(m_dc, m_f4v);
    shift = m_dc.GetTextMetrics().height / 2;
  }
  DrawRoadNotes(m_paint, b, 0, shift, m_in.depthReductionSlope, m_f25);
  // Each legend line gives a y offset, a text with gaps and up to three subscripts for those gaps,
  // ended by a null text. Per the legend, P_L = 10 gives C_NL = (0.2 × 10 − 1) / 3 ≈ 0.33.
  static constexpr CnlLegendLine kCnl[] = {
      {2, "P  による補正係数C", {{"L", 1.7, 1}, {"NL", 23.2, 11}, {nullptr, 0, 0}}},
      {6, "P  ≦5    ;C  =０", {{"L", 1.7, 1}, {"NL", 15.4, 11}, {nullptr, 0, 0}}},
      {10, "5＜P  ≦20;C  =(0.2 P -1) / 3", {{"L", 5.3, 3}, {"L", 27, 19}, {"NL", 15.4, 10}}},
      {14, "20＜P     ;C  =１", {{"L", 6.4, 4}, {"NL", 15.4, 11}, {nullptr, 0, 0}}},
  };
  DrawCnlLegend(m_paint, ChartLeft(), b, kCnl, m_f25, m_f21);
}

void RoadSheet::DrawGroundwaterMark() {
  figures::DrawGroundwaterMark(m_paint, ChartLeft(), m_scale.Y(MarkedGroundwaterDepth(*m_doc)));
}

// F25 is selected first so its height sets the row's fit. ScopedRowFont changes the font when the
// band from top to y is lower than that height, and the body can fit other fonts through the row,
// as DrawPointValues does for the bold FL.
template <typename Body>
void RoadSheet::InRowFont(int top, int y, Body body) {
  ScopedFont font(m_dc, m_f25);
  const ScopedRowFont row(m_dc, top, y, m_dc.GetTextMetrics().height);
  body(row);
}

// Text bottoms sit on each row's line. A fill drawn above the stored surface is a row of its own
// with soil code 0: its depth and thickness are both t (t = 1.5 gives 1.50 and 1.50), both weights
// are the fill unit weight, and it has no γ′. A fill deeper than 20.5 m takes the whole table down
// to the bottom line, and no layer row follows.
void RoadSheet::DrawLayers() {
  m_dc.SetTextAlign(draw::ta::kCenter | draw::ta::kBottom);
  int top = m_paint.DeviceY(kTableTop);
  const double t = FillDrawnAbove(*m_doc);
  if (t > 0) {
    const bool beyond = t > 20.5;
    const int y = m_paint.DeviceY(beyond ? Bottom() : m_scale.Y(t));
    m_paint.LineDevice({m_paint.DeviceX(Left(2)), y}, {m_paint.DeviceX(ChartLeft()), y});
    PaintSoilCell(m_dc, draw::Rect{m_paint.DeviceX(Left(2)), top, m_paint.DeviceX(Left(3)), y}, 0,
                  m_call.printing != 0);
    InRowFont(top, y, [&](const ScopedRowFont&) {
      CellText(3, y, Format("%.2f", t));
      CellText(4, y, Format("%.2f", t));
      CellText(5, y, UnitWeight(m_doc->fillUnitWeight));
      CellText(6, y, UnitWeight(m_doc->fillUnitWeight));
    });
    top = y;
    if (beyond) return;
  }
  // Clamped so a negative or oversized count stays within the layer arrays.
  const int count = std::clamp(m_doc->layerCount, 0, kMaxLayers);
  for (int i = 0; i < count; ++i) {
    const double z = m_doc->GetLayerBottomDepth(i);
    // No row on or above the surface: neither one dug away (DugAway) nor one stored at 0 m.
    if (AtOrAboveSurface(z)) continue;
    // Set by m_cut when this row is the last one the sheet shows; the loop stops after drawing it.
    bool last = false;
    const int y = m_paint.DeviceY(m_cut.Y(m_scale, z, &last));
    m_paint.LineDevice({m_paint.DeviceX(Left(2)), y}, {m_paint.DeviceX(Left(8)), y});
    PaintSoilCell(m_dc, draw::Rect{m_paint.DeviceX(Left(2)), top, m_paint.DeviceX(Left(3)), y},
                  static_cast<unsigned>(m_doc->soilCode[i]), m_call.printing != 0);
    const double thickness = ShownLayerThickness(*m_doc, i);
    // γ′ = γsat − γw, with γw in the display unit.
    const double gammaPrime = m_doc->gammaSat[i] - WaterUnitWeight(m_in.displayUnit, m_in.conversionFactor);
    InRowFont(top, y, [&](const ScopedRowFont&) {
      CellText(3, y, Format("%.2f", z));
      CellText(4, y, Format("%.2f", thickness));
      CellText(5, y, UnitWeight(m_doc->gammaT[i]));
      CellText(6, y, UnitWeight(m_doc->gammaSat[i]));
      CellText(7, y, UnitWeight(gammaPrime));
    });
    // The next soil cell and row font start at this row's line.
    top = y;
    if (last) break;
  }
}

// Point rows start at the fill line, or at depth 0's y without fill. Each row spans from the
// previous point's line to its own and is ruled from column 8 to the chart.
void RoadSheet::DrawPoints() {
  m_dc.SetTextAlign(draw::ta::kCenter | draw::ta::kBottom);
  int top = m_paint.DeviceY(m_scale.Y(FillDrawnAbove(*m_doc)));
  const int count = std::clamp(m_doc->testCount, 0, kMaxTests);
  for (int i = 0; i < count; ++i) {
    const double z = m_doc->GetCalcDepth(i);
    if (AtOrAboveSurface(z)) continue;
    bool last = false;
    const int y = m_paint.DeviceY(m_cut.Y(m_scale, z, &last));
    m_paint.LineDevice({m_paint.DeviceX(Left(8)), y}, {m_paint.DeviceX(ChartLeft()), y});
    DrawPointValues(i, z, top, y);
    top = y;
    if (last) break;
  }
}

// Stresses are rounded to 2 decimals (kN) or 3 (tf) before formatting, so the shown value is the
// rounded one. fc, clay, Ip, D50 and D10 are written only when not negative and are blank
// otherwise. The formula column shows Ｓ for formulaKind 0 and Ｇ for any other value.
void RoadSheet::DrawPointValues(int i, double z, int top, int y) {
  const bool si = m_in.displayUnit == 0;
  const bool notTarget = m_result->notTarget[i] != 0;
  auto stress = [&](double value) {
    RoundToDecimals(&value, si ? 2 : 3);
    return Format(si ? "%6.2f" : "%6.3f", value);
  };
  auto optional = [&](int column, double value, const char* format) {
    if (value >= 0) CellText(column, y, Format(format, value));
  };
  InRowFont(top, y, [&](const ScopedRowFont& row) {
    CellText(8, y, Format("%.2f", z));
    CellText(9, y, Format("%g", m_doc->nValue[i]));
    CellText(10, y, stress(m_in.stress->GetTotalStress(i)));
    CellText(11, y, stress(m_in.stress->GetEffectiveStress(i)));
    if (m_fill) CellText(12, y, stress(m_in.stress->sigmaVe[i]));
    optional(13, m_doc->fc[i], "%.1f");
    optional(14, m_doc->clay[i], "%.1f");
    optional(15, m_doc->ip[i], "%.1f");
    optional(16, m_doc->d50[i], "%.3f");
    optional(17, m_doc->d10[i], "%.3f");
    CellText(18, y, notTarget ? "－" : (m_doc->formulaKind[i] == 0 ? "Ｓ" : "Ｇ"));
    // FL of 1 or less: grey cell and bold text, drawn after the row's other values so that the row
    // switches fonts once.
    std::array<std::optional<double>, 2> highlighted;
    for (int k = 0; k < m_curves; ++k) {
      const int c = CurveColumn(k);
      const int curve = k + 1;
      if (!HasLevel(k)) continue;
      // A point flagged notTarget shows **** in R, L and FL, and 1 in DE.
      if (notTarget) {
        CellText(c, y, "****");
        CellText(c + 1, y, "****");
        CellText(c + 2, y, "****");
      } else {
        double r = m_result->GetR(m_call.kind, curve, i);
        double l = m_result->GetL(m_call.kind, curve, i);
        double fl = m_result->GetFL(m_call.kind, curve, i);
        RoundToDecimals(&r, 3);
        RoundToDecimals(&l, 3);
        RoundToDecimals(&fl, 3);
        // Brackets mark points whose rlGiven or lGiven flag is set.
        CellText(c, y, Format(m_result->rlGiven[i] != 0 ? "[%.3f]" : "%.3f", r));
        CellText(c + 1, y, Format(m_result->lGiven[i] != 0 ? "[%.3f]" : "%.3f", l));
        // The test uses the value rounded to 3 decimals, so 1.0004 counts as 1.000 and is
        // highlighted.
        if (fl <= 1) {
          highlighted[static_cast<std::size_t>(k)] = fl;
        } else {
          CellText(c + 2, y, Format("%.3f", fl));
        }
      }
      std::string de;
      // Without the whole-depth switch, every point below 20 m shows * in DE, whether or not it is
      // flagged notTarget.
      if (m_cut.wholeDepth == 0 && numlib::DepthBelow(z, 20)) {
        de = "*";
      } else if (notTarget) {
        de = "1";
      } else {
        de = DeLabel(m_result->GetDE(m_call.kind, curve, i));
      }
      CellText(c + 3, y, de);
    }
    // With nothing highlighted, the bold font is never selected.
    if (!highlighted[0] && !highlighted[1]) return;
    ScopedFont bold(m_dc, row.Fit(m_f3b));
    for (int k = 0; k < m_curves; ++k) {
      if (!highlighted[static_cast<std::size_t>(k)]) continue;
      const int c = CurveColumn(k);
      // The grey fill is drawn only on screen, before the text so the text lies on it; printing
      // gives the bold text alone.
      if (m_call.printing == 0) {
        const draw::Brush previous = m_dc.SelectBrush(draw::SolidBrush(kGrey));
        m_dc.Rectangle(m_paint.DeviceX(Left(c + 2)), top, m_paint.DeviceX(Left(c + 3)) + 1, y);
        m_dc.SelectBrush(previous);
      }
      CellText(c + 2, y, Format("%.3f", *highlighted[static_cast<std::size_t>(k)]));
    }
  });
}

// N is plotted at 0.8 mm per N from the chart's left edge, so N = 25 falls at chart + 20. The
// point reaching the scale range is pinned to the bottom line and ends the series.
void RoadSheet::DrawNDistribution() {
  const double chart = ChartLeft();
  NDotSeries dots(m_paint, m_r, m_monochrome);
  const int count = std::clamp(m_doc->testCount, 0, kMaxTests);
  for (int i = 0; i < count; ++i) {
    const double z = m_doc->GetCalcDepth(i);
    if (AtOrAboveSurface(z)) continue;
    const bool last = numlib::DepthBelow(z, m_scale.range);
    dots.Add(m_paint.ToDevice(PlotX(m_doc->nValue[i], 0.8, chart, chart + 40), last ? Bottom() : m_scale.Y(z)));
    if (last) break;
  }
}

// Curve index 1 gets black filled triangles and index 0 hollow ones with a white brush; pen and
// brush are selected back afterwards. At 20 mm per unit, FL 1.0 falls on the chart's middle rule.
// Without the whole-depth switch, the series stops at the first point below 20 m.
void RoadSheet::DrawFLDistribution(int k) {
  const int curve = k + 1;
  const bool filled = k == 1;
  const double chart = ChartLeft();
  const draw::Pen previousPen = m_dc.SelectPen(draw::BlackPen());
  const draw::Brush previousBrush = m_dc.SelectBrush(filled ? draw::BlackBrush() : draw::WhiteBrush());
  FLTriangleSeries series(m_paint, m_r, !filled);
  const int count = std::clamp(m_doc->testCount, 0, kMaxTests);
  for (int i = 0; i < count; ++i) {
    const double z = m_doc->GetCalcDepth(i);
    if (AtOrAboveSurface(z)) continue;
    if (m_cut.wholeDepth == 0 && numlib::DepthBelow(z, 20)) break;
    const double fl = m_result->GetFL(m_call.kind, curve, i);
    series.Add(m_paint.ToDevice(PlotX(fl, 20, chart, chart + 40), m_scale.Y(z)));
  }
  m_dc.SelectBrush(previousBrush);
  m_dc.SelectPen(previousPen);
}

void RoadSheet::DrawValuesBelow() {
  ScopedFont font(m_dc, m_f25);
  m_dc.SetTextAlign(draw::ta::kCenter | draw::ta::kBottom);
  const double b = Bottom();
  for (int k = 0; k < m_curves; ++k) {
    if (!HasLevel(k)) continue;
    const int curve = k + 1;
    const int column = CurveColumn(k) + 2;
    const double x = Centre(column);
    auto value = [&](double y, const std::string& text) {
      m_paint.TextInCell(x, y, Left(column), Right(column), text);
    };
    double pl = m_result->GetPL(m_call.kind, curve);
    double cnl = CnlFromPl(pl);
    RoundToDecimals(&pl, 2);
    RoundToDecimals(&cnl, 2);
    value(b + 5, Format("%.2f", pl));
    value(b + 10, Format("%.2f", cnl));
    if (m_settlementRow) {
      double settlement = m_result->GetSettlement(m_call.kind, curve);
      RoundToDecimals(&settlement, 2);
      value(b + 15, Format("%.2f %c", settlement, 'm'));
    }
  }
}

}  // namespace

// Groups kinds by how many motions their sheet shows; DrawRoadGraph treats 0 as a kind this sheet
// does not draw.
int RoadCurveCount(FigureKind kind) {
  switch (kind) {
    case figure::kRoadH14Level2:
    case figure::kRoadH24Level2:
    case figure::kGasBoth:
    case figure::kRoadH29Level2:
    case figure::kPlantBoth:
      return 2;
    case figure::kRoadH24Level1:
    case figure::kGasLevel1:
    case figure::kGasLevel2:
    case figure::kRoadH29Level1:
    case figure::kPlantLevel1:
    case figure::kPlantLevel2:
      return 1;
    default:
      return 0;
  }
}

// Uses the same groups as RoadCurveCount; an index beyond the kind's curves gets an empty string.
std::string GetMotionLabel(FigureKind kind, int curveIndex) {
  switch (kind) {
    case figure::kRoadH14Level2:
    case figure::kRoadH24Level2:
    case figure::kRoadH29Level2:
      return curveIndex == 0 ? "タイプ1地震動" : curveIndex == 1 ? "タイプ2地震動" : "";
    case figure::kRoadH24Level1:
    case figure::kGasLevel1:
    case figure::kRoadH29Level1:
    case figure::kPlantLevel1:
      return curveIndex == 0 ? "レベル1地震動" : "";
    case figure::kGasBoth:
    case figure::kPlantBoth:
      return curveIndex == 0 ? "レベル1地震動" : curveIndex == 1 ? "レベル2地震動" : "";
    case figure::kGasLevel2:
    case figure::kPlantLevel2:
      return curveIndex == 0 ? "レベル2地震動" : "";
    default:
      return "";
  }
}

void DrawRoadGraph(const FigureCall& call, const FigureInputs& inputs, const RoadResultTable* result,
                   int wholeDepth) {
  if (RoadCurveCount(call.kind) == 0) return;  // not a road-family kind: nothing of this sheet applies
  RoadSheet sheet(call, inputs, result, wholeDepth);
  sheet.Draw();
}

}  // namespace figures
