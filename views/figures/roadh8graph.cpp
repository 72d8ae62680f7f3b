// SPDX-License-Identifier: MIT
#include "views/figures/roadh8graph.h"

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "document/boringrecord.h"
#include "document/results.h"
#include "numlib/layermembership.h"
#include "platform/rounding.h"
#include "views/canvas/convertcoord.h"
#include "views/canvas/pattern.h"
#include "views/figures/figurelayout.h"
#include "views/figures/roadsheetparts.h"
#include "views/figures/sheetbase.h"
#include "views/figures/sheetparts.h"

namespace figures {

namespace {

// Paper y of the table's top. MakeDepthScale(21, kTableTop) in the constructor places depth zero
// here.
constexpr double kTableTop = 75.0;
constexpr double kTableBottom = 180.0;  // 21 m
constexpr double kTypeILeft = 157.0;
constexpr double kTypeIILeft = 194.0;
// The road H8 record holds level 2 type I in slot 2 and type II in slot 3.
constexpr int kTypeISlot = 1;
constexpr int kTypeIISlot = 2;
// Offset of this sheet from the road-family sheet's information line and notes.
constexpr double kRoadSheetOffset = -10.0;
// Fill behind FL values of 1 or less, drawn only on screen.
constexpr draw::Rgb kGrey = draw::MakeRgb(225, 225, 225);
// Colour of the dot in the N-value plot heading when the output is not monochrome.
constexpr draw::Rgb kBlue = draw::MakeRgb(0, 0, 255);

// One shown earthquake type: its column group's left edge T and its level.
struct TypeColumns {
  // True when the group shows type II; this picks its heading, its K level and its legend line.
  bool typeII = false;
  double left = kTypeILeft;
  // The level result of this type's slot. It may be null, which makes HasRows false.
  const LevelResult* level = nullptr;
};

// Both bases are private. The SheetBase subobject is built first, so RoadSheetFonts can size its
// fonts from the painter it provides.
class RoadH8Sheet : SheetBase, RoadSheetFonts {
 public:
  // With both types, the plot column moves to 231 and the frame to 276. With one type they sit at
  // 194 and 239, where the type II group would be. Monochrome means printing with at most two
  // colour planes.
  RoadH8Sheet(const FigureCall& call, const FigureInputs& inputs, const RoadResultTable* result, bool both,
              int typeFlags)
      : SheetBase(call, inputs),
        RoadSheetFonts(m_paint),
        m_result(result),
        m_flags(typeFlags),
        m_both(both),
        m_plot(m_both ? 231.0 : 194.0),
        m_right(m_both ? 276.0 : 239.0),
        m_scale(MakeDepthScale(21, kTableTop)),
        m_monochrome(call.printing != 0 && inputs.colourPlanes <= 2) {
    const auto level = [&](int slot) { return result != nullptr ? result->level[slot] : nullptr; };
    if (m_both) {
      m_types.push_back(TypeColumns{false, kTypeILeft, level(kTypeISlot)});
      m_types.push_back(TypeColumns{true, kTypeIILeft, level(kTypeIISlot)});
    } else {
      // In the one-type sheet, bit 0 of typeFlags selects type I; when it is clear, type II is
      // shown. For example, flags 1 read slot 1, and flags 0 or 2 read slot 2.
      const bool typeII = (typeFlags & 1) == 0;
      m_types.push_back(TypeColumns{typeII, kTypeILeft, level(typeII ? kTypeIISlot : kTypeISlot)});
    }
  }

  void Draw();

 private:
  // Every shown type must have its level, because the row, plot and PL steps dereference
  // type.level without checking it.
  bool HasRows() const {
    if (m_doc == nullptr || m_in.stress == nullptr || m_result == nullptr) return false;
    return std::all_of(m_types.begin(), m_types.end(),
                       [](const TypeColumns& t) { return t.level != nullptr; });
  }
  // Half the cell height of the vertical font: the shift of the vertical headers and the notes.
  int VerticalShift() {
    ScopedFont font(m_dc, m_f4v);
    return m_dc.GetTextMetrics().height / 2;
  }
  // Leaves centre/top alignment selected. Later left-aligned text therefore sets its own alignment
  // first, as in DrawColumnHeaders and DrawTypeHeaders.
  void Centred(double x, double y, const std::string& text) {
    m_dc.SetTextAlign(draw::ta::kCenter | draw::ta::kTop);
    m_paint.Text(x, y, text);
  }
  // Writes at the device point of the paper position, moved right by `shift`, using the alignment
  // and font already selected.
  void Vertical(double x, double top, const char* text, int shift) {
    const draw::Point at = m_paint.ToDevice(x, top);
    m_dc.TextOut(at.x + shift, at.y, text);
  }

  void DrawGrid();
  void DrawColumnHeaders();
  void DrawTypeHeaders(const TypeColumns& type);
  void DrawPlotHeading();
  void DrawBelowFrame();
  void DrawLayerRows();
  void DrawTestRows();
  void DrawTypeCells(const TypeColumns& type, int i, double z, int top, int y, const ScopedRowFont& row);
  // A row value centred in its column from paper x left to right, standing on the device y.
  void Cell(double left, double right, int y, const std::string& text) {
    m_paint.TextInCell(draw::Point{m_paint.DeviceX((left + right) / 2), y}, left, right, text);
  }
  void DrawNPlot();
  void DrawFLPlot(const TypeColumns& type, bool filled, bool linesOverMarkers);
  void DrawPLValues();

  const RoadResultTable* m_result;
  int m_flags;
  bool m_both;
  double m_plot;   // P: left edge of the plot column
  double m_right;  // right edge of the frame
  DepthScale m_scale;
  // When set, the plot heading prints its dot in black text instead of blue.
  bool m_monochrome;
  std::vector<TypeColumns> m_types;
};

void RoadH8Sheet::Draw() {
  m_dc.SetBkMode(draw::BkMode::Transparent);
  m_dc.SelectFont(m_f4);
  Centred(148.5, 25, "道路橋示方書　Ⅴ耐震設計編に基づく液状化判定結果");
  DrawGrid();
  DrawColumnHeaders();
  for (const TypeColumns& type : m_types) DrawTypeHeaders(type);
  DrawPlotHeading();
  {
    ScopedFont font(m_dc, m_f25);
    for (int z = 5; z <= 20; z += 5) {
      m_paint.TextCentredOnY(16.7, m_scale.Y(z), Format("%d", z), draw::ta::kRight);
      m_paint.TextCentredOnY(m_plot + 41.3, m_scale.Y(z), Format("%d", z), draw::ta::kLeft);
    }
  }
  DrawRoadInfoLine(m_paint, m_doc, m_f3, kRoadSheetOffset);
  DrawBelowFrame();
  if (m_doc != nullptr) DrawGroundwaterMark(m_paint, m_plot, m_scale.Y(MarkedGroundwaterDepth(*m_doc)));
  if (HasRows()) {
    m_dc.SelectFont(m_f25);
    m_dc.SetTextAlign(draw::ta::kCenter | draw::ta::kBottom);
    DrawLayerRows();
    DrawTestRows();
    DrawNPlot();
    if (m_both) {
      DrawFLPlot(m_types[1], true, false);
      DrawFLPlot(m_types[0], false, false);
    } else {
      DrawFLPlot(m_types[0], (m_flags & 2) != 0, true);
    }
    DrawPLValues();
  }
  m_dc.RestoreDefaults();
}

// The heavy outline uses pen width 3 when printing and 0 otherwise, and the previous pen is put
// back. Repeating the first point closes the polyline.
void RoadH8Sheet::DrawGrid() {
  const double r = m_right;
  const double p = m_plot;
  {
    const draw::Pen previous = m_dc.SelectPen(draw::Pen{draw::PenStyle::Solid, m_call.printing ? 3 : 0});
    const std::array<draw::Point, 5> frame = {m_paint.ToDevice(13, 45), m_paint.ToDevice(r, 45),
                                              m_paint.ToDevice(r, 180), m_paint.ToDevice(13, 180),
                                              m_paint.ToDevice(13, 45)};
    m_dc.Polyline(frame);
    m_dc.SelectPen(previous);
  }
  // The rules at 74.5 and 75 form the double line under the header band.
  for (double y : {45.0, 74.5, 75.0, 180.0}) m_paint.Line(13, y, r, y);
  m_paint.Line(kTypeILeft, 50, p, 50);
  for (double x : {13, 18, 26, 36, 46, 55, 64, 73, 83, 91, 100, 109, 116, 123, 132, 142, 152}) {
    m_paint.Line(x, 45, x, 180);
  }
  // Each type group has R, L and FL columns from t to t + 30, with a reduction-factor column to t
  // + 37. Its PL block extends the group's rules down to 195, below the frame.
  for (const TypeColumns& type : m_types) {
    const double t = type.left;
    m_paint.Line(t, 68, t + 30, 68);
    for (double y : {185.0, 190.0, 195.0}) m_paint.Line(t, y, t + 30, y);
    m_paint.Line(t, 45, t, 195);
    m_paint.Line(t + 10, 68, t + 10, 180);
    m_paint.Line(t + 20, 68, t + 20, 195);
    m_paint.Line(t + 30, 50, t + 30, 195);
  }
  // In the plot, FL maps to p + 20 × FL, so p + 20 is FL 1.0 and p + 40 is FL 2.0.
  m_paint.Line(p, 45, p, 180);
  m_paint.Line(p + 20, 75, p + 20, 180);
  m_paint.Line(p + 40, 45, p + 40, 180);
  m_paint.Line(p + 45, 45, p + 45, 180);
  m_paint.Line(p, 55, p + 40, 55);
  // Depth ticks on the left scale and on the rule right of the plot, at the same y values on both.
  for (double y : {100.0, 125.0, 150.0, 175.0}) {
    m_paint.Line(17, y, 18, y);
    m_paint.Line(p + 40, y, p + 41, y);
  }
  // N maps to p + 0.8 × N, so these ticks at 8-32 mm mark N 10-40, matching the numbers in
  // DrawPlotHeading.
  for (double x : {8.0, 16.0, 24.0, 32.0}) m_paint.Line(p + x, 54, p + x, 55);
  // Ticks for FL 0.5 and 1.5.
  for (double x : {10.0, 30.0}) m_paint.Line(p + x, 75, p + x, 76);
}

// The main symbol is drawn in the 4 mm font at x. The subscript is drawn in the 2.5 mm font at
// subX, or skipped when it is empty.
struct SymbolHeader {
  double x;
  const char* main;
  double subX;
  const char* subscript;
};

constexpr SymbolHeader kSymbolHeaders[] = {
    {48, "γ", 51, "t"},       {56, "γ", 59, "sat"},     {66, "γ′", 0, ""},     {93, "σ", 96, "v"},
    {102, "σ′", 105, "v"},    {111, "Ｆ", 114, "c"},    {118, "Ｐ", 121, "c"}, {126, "Ｉ", 129, "p"},
    {134.5, "Ｄ", 138, "50"}, {144.5, "Ｄ", 148, "10"},
};

// Text written downward in the vertical font, with its top at paper y `top`.
struct VerticalHeader {
  double x;
  const char* text;
  double top;
};

constexpr VerticalHeader kVerticalHeaders[] = {
    {15.5, "標　　尺", 50}, {22, "柱 状 図", 50}, {31, "地層深度", 50},        {41, "層　　厚", 50},
    {78, "計算深度", 50},   {87, "Ｎ　　値", 50}, {154.5, "計算式の種別", 48},
};

void RoadH8Sheet::DrawColumnHeaders() {
  // Measured before the vertical font is scoped below. VerticalShift selects and restores that
  // font itself.
  const int shift = VerticalShift();
  {
    ScopedFont font(m_dc, m_f4v);
    m_dc.SetTextAlign(draw::ta::kLeft | draw::ta::kTop);
    for (const VerticalHeader& header : kVerticalHeaders) Vertical(header.x, header.top, header.text, shift);
    for (const TypeColumns& type : m_types) Vertical(type.left + 33.5, 52, "低減係数", shift);
    Vertical(m_plot + 42.5, 50, "標　　尺", shift);
  }
  m_dc.SetTextAlign(draw::ta::kLeft | draw::ta::kTop);
  for (const SymbolHeader& header : kSymbolHeaders) {
    {
      ScopedFont font(m_dc, m_f4);
      m_paint.Text(header.x, 57, header.main);
    }
    // γ′ has no subscript, so only its main symbol is drawn.
    if (*header.subscript == '\0') continue;
    ScopedFont font(m_dc, m_f25);
    m_paint.Text(header.subX, 58.9, header.subscript);
  }
  for (const TypeColumns& type : m_types) {
    const double t = type.left;
    {
      ScopedFont font(m_dc, m_f4);
      Centred(t + 5, 70, "Ｒ");
      Centred(t + 15, 70, "Ｌ");
      Centred(t + 25, 70, "Ｆ ");
      Centred(t + 33.5, 70, "Ｄ ");
    }
    ScopedFont font(m_dc, m_f25);
    Centred(t + 25, 71.7, "  L");
    Centred(t + 33.5, 71.7, "  E");
  }
  ScopedFont font(m_dc, m_f25);
  // Unit labels follow the display unit, for example "kN/m3" in SI and "tf/m3" otherwise.
  const char* weight = Si() ? "kN/m3" : "tf/m3";
  const char* stress = Si() ? "kN/m2" : "tf/m2";
  struct Unit {
    double x;
    const char* text;
  };
  const Unit units[] = {
      {15.5, "ｍ"},         {31, "ｍ"},           {41, "ｍ"},     {50.5, weight},       {59.5, weight},
      {68.5, weight},       {78, "ｍ"},           {95.5, stress}, {104.5, stress},      {112.5, "％"},
      {119.5, "％"},        {137, "ｍｍ"},        {147, "ｍｍ"},  {m_plot + 10, "0.5"}, {m_plot + 20, "1.0"},
      {m_plot + 30, "1.5"}, {m_plot + 42.5, "ｍ"}};
  for (const Unit& unit : units) Centred(unit.x, 72, unit.text);
}

void RoadH8Sheet::DrawTypeHeaders(const TypeColumns& type) {
  const double t = type.left;
  {
    ScopedFont font(m_dc, m_f3);
    Centred(t + 18.5, 46, type.typeII ? "ﾀｲﾌﾟⅡ地震動" : "ﾀｲﾌﾟⅠ地震動");
  }
  if (m_doc == nullptr) return;
  const RoadH14Params& block = m_doc->roadH14;
  // Level of the type in the H8/H14 seismic block; in the one-type sheet neither bit shows no K.
  const bool hasType = m_both || (m_flags & 3) != 0;
  const int level = type.typeII ? 2 : 1;
  struct Line {
    bool shown;
    const char* format;
    double value;
    double top;
    const char* subscript;
    double subX;
    double subTop;
  };
  const double stdCoef = block.StdSeismicCoef(level);
  const double khg = block.khg[level];
  // Cz appears only when `direct` is 0. Khc0 appears only when the standard coefficient is
  // positive. Khc always appears in the both-types sheet, and otherwise only when positive.
  const Line lines[] = {
      {block.direct == 0, "Ｃ   = %.2f", block.cz, 52, "z", 9.4, 53.9},
      {hasType && stdCoef > 0, "Ｋ   = %.2f", stdCoef, 57, "hc0", 10, 58.3},
      {hasType && (m_both || khg > 0), "Ｋ   = %.2f", khg, 63, "hc", 10, 64.3},
  };
  m_dc.SetTextAlign(draw::ta::kLeft | draw::ta::kTop);
  for (const Line& line : lines) {
    if (!line.shown) continue;
    {
      ScopedFont font(m_dc, m_f4);
      m_paint.Text(t + 6, line.top, Format(line.format, line.value));
    }
    ScopedFont font(m_dc, m_f25);
    m_paint.Text(t + line.subX, line.subTop, line.subscript);
  }
}

// On colour output, the heading is drawn in black and then a padded string is drawn over it in
// blue. The previous text colour is restored afterwards.
void RoadH8Sheet::DrawPlotHeading() {
  const double p = m_plot;
  {
    ScopedFont font(m_dc, m_f3);
    if (m_monochrome) {
      Centred(p + 20, 46, "Ｎ値の深度分布　●");
    } else {
      Centred(p + 20, 46, "Ｎ値の深度分布");
      const draw::Rgb previous = m_dc.SetTextColor(kBlue);
      Centred(p + 20, 46, "　　　　　　　　　●");
      m_dc.SetTextColor(previous);
    }
  }
  {
    ScopedFont font(m_dc, m_f25);
    Centred(p + 8, 51, "10");
    Centred(p + 16, 51, "20");
    Centred(p + 24, 51, "30");
    Centred(p + 32, 51, "40");
  }
  m_dc.SetTextAlign(draw::ta::kLeft | draw::ta::kTop);
  {
    ScopedFont font(m_dc, m_f3);
    m_paint.Text(p + 4, 58, "F の深度分布");
    if (m_both || (m_flags & 1) != 0) m_paint.Text(p + 6, 63, "ﾀｲﾌﾟⅠ地震動 △");
    if (m_both) {
      m_paint.Text(p + 6, 67, "ﾀｲﾌﾟⅡ地震動 ▲");
    } else if ((m_flags & 1) == 0) {
      m_paint.Text(p + 6, 63, "ﾀｲﾌﾟⅡ地震動 ▲");
    }
  }
  ScopedFont font(m_dc, m_f25);
  m_paint.Text(p + 5.7, 59.2, "L");
}

// The labels at 181-191 head the rows whose values DrawPLValues stands on 185, 190 and 195. Each
// legend line holds a y offset, a text and up to three subscripts, with a null text ending the
// list.
void RoadH8Sheet::DrawBelowFrame() {
  DrawRoadNotes(m_paint, 180, kRoadSheetOffset, VerticalShift(), m_in.depthReductionSlope, m_f25);
  for (const TypeColumns& type : m_types) {
    const double t = type.left;
    {
      ScopedFont font(m_dc, m_f3);
      Centred(t + 10, 181, "Ｐ 　");
      Centred(t + 10, 186, "Ｃ　　");
      Centred(t + 10, 191, "沈下量");
    }
    ScopedFont font(m_dc, m_f21);
    Centred(t + 9.6, 182.7, "L");
    Centred(t + 10, 187.2, "NL");
  }
  static constexpr CnlLegendLine kCnl[] = {
      {2, "P  による補正係数Ｃ", {{"L", 1.7, 1}, {"NL", 23.2, 11}, {nullptr, 0, 0}}},
      {6, "P  ≦5    ;C  =０", {{"L", 1.7, 1}, {"NL", 15.2, 11}, {nullptr, 0, 0}}},
      {10, "5＜P  ≦20;C  =(0.2 P -1) / 3", {{"L", 5.3, 3}, {"L", 26.2, 19}, {"NL", 15.2, 10}}},
      {14, "20＜P     ;C  =１", {{"L", 6.4, 4}, {"NL", 15.2, 11}, {nullptr, 0, 0}}},
  };
  DrawCnlLegend(m_paint, m_plot, kTableBottom, kCnl, m_f25, m_f21);
}

// A layer that DugAway rejects is skipped without advancing `top`, so the next row starts at the
// last drawn boundary. cut.Y can set `last`, which ends the loop after that row.
void RoadH8Sheet::DrawLayerRows() {
  const RoadRowCut cut{0};
  const int textHeight = m_dc.GetTextMetrics().height;
  int top = m_paint.DeviceY(kTableTop);
  const int count = std::clamp(m_doc->layerCount, 0, kMaxLayers);
  for (int i = 0; i < count; ++i) {
    const double z = m_doc->GetLayerBottomDepth(i);
    if (DugAway(*m_doc, z)) continue;
    bool last = false;
    const double yPaper = cut.Y(m_scale, z, &last);
    const int y = m_paint.DeviceY(yPaper);
    m_paint.Line(18, yPaper, 73, yPaper);
    // The soil pattern fills the log column from the previous boundary to this one.
    PaintSoilCell(m_dc, draw::Rect{m_paint.DeviceX(18), top, m_paint.DeviceX(26), y},
                  static_cast<unsigned>(m_doc->soilCode[i]), m_call.printing != 0);
    const double thickness = ShownLayerThickness(*m_doc, i);
    const char* weight = Si() ? "%.2f" : "%.3f";
    const ScopedRowFont font(m_dc, top, y, textHeight);
    const auto cell = [&](double left, double right, const std::string& text) { Cell(left, right, y, text); };
    cell(26, 36, Format("%.2f", z));
    cell(36, 46, Format("%.2f", thickness));
    cell(46, 55, Format(weight, m_doc->gammaT[i]));
    cell(55, 64, Format(weight, m_doc->gammaSat[i]));
    // γ′ is shown as γsat less the water unit weight of the display unit, in the same format as
    // the other weights.
    cell(64, 73,
         Format(weight, m_doc->gammaSat[i] - WaterUnitWeight(m_in.displayUnit, m_in.conversionFactor)));
    top = y;
    if (last) break;
  }
}

// Columns 73-157 hold the per-test values. Each row spans from the previous test line, and
// dug-away tests are skipped as in DrawLayerRows.
void RoadH8Sheet::DrawTestRows() {
  const RoadRowCut cut{0};
  const int textHeight = m_dc.GetTextMetrics().height;
  int top = m_paint.DeviceY(kTableTop);
  const int count = std::clamp(m_doc->testCount, 0, kMaxTests);
  for (int i = 0; i < count; ++i) {
    const double z = m_doc->GetCalcDepth(i);
    if (DugAway(*m_doc, z)) continue;
    bool last = false;
    const double yPaper = cut.Y(m_scale, z, &last);
    const int y = m_paint.DeviceY(yPaper);
    m_paint.Line(73, yPaper, m_plot, yPaper);
    const ScopedRowFont font(m_dc, top, y, textHeight);
    const auto cell = [&](double left, double right, const std::string& text) { Cell(left, right, y, text); };
    const auto optional = [&](double left, double right, const char* format, double value) {
      if (value >= 0) cell(left, right, Format(format, value));
    };
    // The value is rounded before formatting. The both-types sheet pads to width 6 so the numbers
    // line up; the one-type sheet uses no width.
    const auto stress = [&](double value) {
      RoundToDecimals(&value, Si() ? 2 : 3);
      if (m_both) return Format(Si() ? "%6.2f" : "%6.3f", value);
      return Format(Si() ? "%.2f" : "%.3f", value);
    };
    cell(73, 83, Format(m_both ? "%.2f" : "%.3f", z));
    cell(83, 91, Format("%g", m_doc->nValue[i]));
    cell(91, 100, stress(m_in.stress->GetTotalStress(i)));
    cell(100, 109, stress(m_in.stress->GetEffectiveStress(i)));
    optional(109, 116, "%.1f", m_doc->fc[i]);
    optional(116, 123, "%.1f", m_doc->clay[i]);
    optional(123, 132, "%.1f", m_doc->ip[i]);
    optional(132, 142, "%.3f", m_doc->d50[i]);
    optional(142, 152, "%.3f", m_doc->d10[i]);
    // Formula kind 0 prints "Ｓ"; every other kind prints "Ｇ".
    cell(152, 157, m_doc->formulaKind[i] == 0 ? "Ｓ" : "Ｇ");
    for (const TypeColumns& type : m_types) DrawTypeCells(type, i, z, top, y, font);
    top = y;
    if (last) break;
  }
}

// Excluded tests show "****" in R, L and FL and "1" in DE. Any test past 20 m shows "*" in DE
// whatever its state.
void RoadH8Sheet::DrawTypeCells(const TypeColumns& type, int i, double z, int top, int y,
                                const ScopedRowFont& row) {
  const double t = type.left;
  // Columns R, L, FL and DE: t to t + 10, + 20, + 30, + 37.
  const auto at = [&](double left, double right, const std::string& text) {
    Cell(t + left, t + right, y, text);
  };
  const bool notTarget = m_result->notTarget[i] != 0;
  if (notTarget) {
    at(0, 10, "****");
    at(10, 20, "****");
    at(20, 30, "****");
  } else {
    double r = type.level->R[i];
    double l = type.level->L[i];
    double fl = type.level->FL[i];
    RoundToDecimals(&r, 3);
    RoundToDecimals(&l, 3);
    RoundToDecimals(&fl, 3);
    // A given R is bracketed; for example, 0.25 prints as "[0.250]".
    at(0, 10, Format(m_result->rlGiven[i] > 0 ? "[%.3f]" : "%.3f", r));
    at(10, 20, Format("%.3f", l));
    // FL is rounded first, so 1.0004 becomes 1.000 and still counts as 1 or less. That cell gets
    // the grey fill on screen and a bold font fitted to the row.
    if (fl <= 1) {
      if (m_call.printing == 0) {
        const draw::Brush previous = m_dc.SelectBrush(draw::SolidBrush(kGrey));
        // The +1 lets the fill reach the rules on the right and bottom.
        m_dc.Rectangle(m_paint.DeviceX(t + 20), top, m_paint.DeviceX(t + 30) + 1, y + 1);
        m_dc.SelectBrush(previous);
      }
      ScopedFont bold(m_dc, row.Fit(m_f3b));
      at(20, 30, Format("%.3f", fl));
    } else {
      at(20, 30, Format("%.3f", fl));
    }
  }
  std::string de;
  if (numlib::DepthBelow(z, 20)) {
    de = "*";
  } else if (notTarget) {
    de = "1";
  } else {
    de = DeLabel(type.level->DE[i]);
  }
  at(30, 37, de);
}

// N above 50 is pinned at p + 40, the same x as N = 50. The first test past 21 m is placed at the
// table bottom, 180, and ends the series.
void RoadH8Sheet::DrawNPlot() {
  NDotSeries dots(m_paint, m_r, m_monochrome);
  const int count = std::clamp(m_doc->testCount, 0, kMaxTests);
  for (int i = 0; i < count; ++i) {
    const double z = m_doc->GetCalcDepth(i);
    if (DugAway(*m_doc, z)) continue;
    const bool last = numlib::DepthBelow(z, 21);
    const double n = m_doc->nValue[i];
    dots.Add(m_paint.ToDevice(n > 50 ? m_plot + 40 : m_plot + 0.8 * n, last ? 180 : m_scale.Y(z)));
    if (last) break;
  }
}

// FL above 2 is pinned at p + 40. The series stops at the first test past 20 m. The brush returns
// to white and the pen to its previous value for later drawing.
void RoadH8Sheet::DrawFLPlot(const TypeColumns& type, bool filled, bool linesOverMarkers) {
  const draw::Pen previousPen = m_dc.SelectPen(draw::BlackPen());
  m_dc.SelectBrush(filled ? draw::BlackBrush() : draw::WhiteBrush());
  // Open markers of the both-types sheet cover the ends of their lines.
  FLTriangleSeries series(m_paint, m_r, !filled && !linesOverMarkers);
  const int count = std::clamp(m_doc->testCount, 0, kMaxTests);
  for (int i = 0; i < count; ++i) {
    const double z = m_doc->GetCalcDepth(i);
    if (DugAway(*m_doc, z)) continue;
    if (numlib::DepthBelow(z, 20)) break;
    const double fl = type.level->FL[i];
    series.Add(m_paint.ToDevice(fl > 2 ? m_plot + 40 : m_plot + 20 * fl, m_scale.Y(z)));
  }
  m_dc.SelectBrush(draw::WhiteBrush());
  m_dc.SelectPen(previousPen);
}

// PL, the correction factor derived from PL, and the settlement are each rounded to two decimals.
// They are centred in the group's FL column, t + 20 to t + 30.
void RoadH8Sheet::DrawPLValues() {
  ScopedFont font(m_dc, m_f25);
  m_dc.SetTextAlign(draw::ta::kCenter | draw::ta::kBottom);
  for (const TypeColumns& type : m_types) {
    const double left = type.left + 20;
    double pl = type.level->PL;
    double cnl = CnlFromPl(pl);
    double settlement = type.level->settlement;
    RoundToDecimals(&pl, 2);
    RoundToDecimals(&cnl, 2);
    RoundToDecimals(&settlement, 2);
    m_paint.TextInCell(left + 5, 185, left, left + 10, Format("%.2f", pl));
    m_paint.TextInCell(left + 5, 190, left, left + 10, Format("%.2f", cnl));
    m_paint.TextInCell(left + 5, 195, left, left + 10, Format("%.2f", settlement));
  }
}

}  // namespace

// Flags 3 select both bits, although the both-types layout ignores type selection.
void DrawRoadGraphH8Both(const FigureCall& call, const FigureInputs& inputs, const RoadResultTable* result) {
  RoadH8Sheet sheet(call, inputs, result, true, 3);
  sheet.Draw();
}

void DrawRoadGraphH8(const FigureCall& call, const FigureInputs& inputs, const RoadResultTable* result,
                     int typeFlags) {
  RoadH8Sheet sheet(call, inputs, result, false, typeFlags);
  sheet.Draw();
}

}  // namespace figures
