// SPDX-License-Identifier: MIT
#include "views/figures/portgraph.h"

#include <algorithm>
#include <cmath>

#include "document/boringrecord.h"
#include "document/results.h"
#include "views/figures/layerrows.h"
#include "views/figures/sheetheadings.h"
#include "views/figures/sheetparts.h"

namespace figures {

namespace {

// Paper coordinates in millimetres: the frame's top edge, the rule that closes the header band,
// and the frame's left and right edges. kHeaderBottom is also where PortDepthScale puts depth
// zero.
constexpr double kTop = 43.0;
constexpr double kHeaderBottom = 71.0;
constexpr double kLeft = 35.0;
constexpr double kRight = 260.0;

// Text selects the 3 mm font; Small selects the 2 mm font that DrawHeaders uses for subscripts.
enum class Face { Text, Small };

// A header piece: centred on column centre + dx, top at y.
struct Piece {
  double centre;
  // Horizontal shift from the column centre, so a symbol and its subscript sit side by side. For
  // example, γ is drawn at 75 - 0.5 and its "t" at 75 + 1.5.
  double dx;
  double y;
  const char* text;
  Face face;
};

// Headers that do not depend on the unit system.
constexpr Piece kHeader[] = {
    {37.5, 0, 45, "標", Face::Text},    {37.5, 0, 60, "尺", Face::Text},
    {37.5, 0, 67, "m", Face::Text},     {45, 0, 45, "柱", Face::Text},
    {45, 0, 52.5, "状", Face::Text},    {45, 0, 60, "図", Face::Text},
    {55, 0, 45, "地", Face::Text},      {55, 0, 50, "層", Face::Text},
    {55, 0, 55, "深", Face::Text},      {55, 0, 60, "度", Face::Text},
    {55, 0, 67, "m", Face::Text},       {65, 0, 45, "層", Face::Text},
    {65, 0, 60, "厚", Face::Text},      {65, 0, 67, "m", Face::Text},
    {75, -0.5, 52.5, "γ", Face::Text},  {75, 1.5, 54, "t", Face::Small},
    {85, -1.5, 52.5, "γ", Face::Text},  {85, 1.5, 54, "sat", Face::Small},
    {95, 0, 52.5, "γ'", Face::Text},    {105, 0, 45, "計", Face::Text},
    {105, 0, 50, "算", Face::Text},     {105, 0, 55, "深", Face::Text},
    {105, 0, 60, "度", Face::Text},     {105, 0, 67, "m", Face::Text},
    {115, 0, 45, "Ｎ", Face::Text},     {115, 0, 60, "値", Face::Text},
    {125, -1.25, 45, "σ", Face::Text},  {125, 0.75, 46.5, "v", Face::Small},
    {125, 2, 45, "'", Face::Text},      {125, 0, 50, "計", Face::Text},
    {125, 0, 55, "測", Face::Text},     {125, 0, 60, "時", Face::Text},
    {135, -1.25, 45, "σ", Face::Text},  {135, 0.75, 46.5, "v", Face::Small},
    {135, 2, 45, "'", Face::Text},      {135, 0, 50, "地", Face::Text},
    {135, 0, 55, "震", Face::Text},     {135, 0, 60, "時", Face::Text},
    {145, -0.5, 52.5, "F", Face::Text}, {145, 0.75, 54, "c", Face::Small},
    {145, 0, 67, "%", Face::Text},      {155, -0.5, 52.5, "I", Face::Text},
    {155, 0.75, 54, "p", Face::Small},  {155, 0, 67, "%", Face::Text},
    {165, -1.5, 52.5, "τ", Face::Text}, {165, 1.5, 54, "max", Face::Small},
    {175, -1, 52.5, "n", Face::Text},   {175, 0.75, 54, "ef", Face::Small},
    {185, -0.5, 52.5, "D", Face::Text}, {185, 0.75, 54, "r", Face::Small},
    {195, -0.5, 52.5, "d", Face::Text}, {195, 0.75, 54, "1", Face::Small},
    {205, -1, 52.5, "c", Face::Text},   {205, 0.75, 54, "α", Face::Small},
    {220, 0, 45, "等", Face::Text},     {220, 0, 48.75, "価", Face::Text},
    {220, 0, 52.5, "Ｎ", Face::Text},   {220, 0, 56.25, "値", Face::Text},
    {215, -1, 63, "(N)", Face::Text},   {215, 1.75, 64, "65", Face::Small},
    {215, -3, 67, "(N)", Face::Text},   {215, -0.25, 68, "65", Face::Small},
    {215, 2.25, 67, "/C", Face::Text},  {215, 4.25, 68, "N", Face::Small},
    {225, 0, 65, "N+ΔN", Face::Text},   {235, 0, 45, "等", Face::Text},
    {235, 0, 48.75, "価", Face::Text},  {235, 0, 52.5, "加", Face::Text},
    {235, 0, 56.25, "速", Face::Text},  {235, 0, 60, "度", Face::Text},
    {235, 0, 67, "Gal", Face::Text},    {245, 0, 45, "粒", Face::Text},
    {245, 0, 50, "度", Face::Text},     {245, 0, 55, "分", Face::Text},
    {245, 0, 60, "類", Face::Text},     {255, 0, 45, "予", Face::Text},
    {255, 0, 60, "測", Face::Text},
};

// Text of an equivalent N-value: empty when only the other one was computed, "****" when neither.
std::string EquivalentNText(double value, double other) {
  // A negative value means it was not computed. For example, value 12.3 gives " 12.3"; value -1
  // with other 5 gives an empty cell; both negative give "****".
  if (value >= 0) return Format("%5.1f", value);
  return other >= 0 ? std::string() : std::string("****");
}

// Holds references to the call and inputs, so it must not outlive them. Draw is the only entry
// point, and it calls the private Draw* steps in a fixed order.
class PortSheet {
 public:
  // Members are initialised in declaration order, and m_paint is declared before the fonts. The
  // fonts therefore get 4, 3 and 2 mm heights from an already built painter. Moving the font
  // fields above m_paint would make Length run on an uninitialised painter.
  PortSheet(const FigureCall& call, const FigureInputs& inputs, const PortResult* result)
      : m_call(call),
        m_in(inputs),
        m_doc(inputs.document),
        m_result(result),
        m_paint(call.dc, call.coord, call.deviceRect),
        m_dc(call.dc),
        m_scale(PortDepthScale(inputs.document)),
        m_title(MinchoFont(m_paint.Length(4))),
        m_text(MinchoFont(m_paint.Length(3))),
        m_small(MinchoFont(m_paint.Length(2))) {}

  void Draw();

 private:
  // Display unit 0 selects kN labels and one-decimal stresses; any other unit selects tf and kgf
  // labels and two decimals.
  bool Si() const { return m_in.displayUnit == 0; }
  // The frame's bottom edge follows the depth scale, so a deeper last test makes a taller sheet.
  double Bottom() const { return m_scale.Bottom(); }
  void Centred(double x, double y, const std::string& text) { m_paint.Text(x, y, text); }
  void DrawRules();
  void DrawHeaders();
  void DrawLayers();
  void DrawPoints();

  const FigureCall& m_call;
  const FigureInputs& m_in;
  const BoringRecord* m_doc;
  const PortResult* m_result;
  SheetPainter m_paint;
  draw::Dc& m_dc;
  DepthScale m_scale;
  draw::Font m_title, m_text, m_small;
};

// The header texts are drawn after the rules with a transparent background, so they do not blank
// the lines they touch. The rows need the document, the stress table and the result together.
// RestoreDefaults leaves the context unchanged for the caller.
void PortSheet::Draw() {
  m_dc.SelectPen(draw::Pen{draw::PenStyle::Solid, 1});
  DrawHeavyFrame(m_paint, kLeft, kTop, kRight, Bottom(), m_call.printing);
  DrawRules();
  m_dc.SetBkMode(draw::BkMode::Transparent);  // header texts touch the rules
  m_dc.SelectFont(m_title);
  m_dc.SetTextAlign(draw::ta::kCenter | draw::ta::kTop);
  Centred(148.5, 21, "液状化簡易判定結果（港湾の施設の技術上の基準・同解説（平成30年版））");
  m_dc.SelectFont(m_text);
  if (m_doc != nullptr) DrawHeadingItems(m_paint, *m_doc);
  DrawHeaders();
  m_dc.SetTextAlign(draw::ta::kLeft | draw::ta::kTop);
  // The rank legend sits 4 mm below the frame, whose height depends on the depth scale.
  const double legendY = Bottom() + 4;
  m_paint.Text(120, legendY, "Ⅰ－液状化する");
  m_paint.Text(145, legendY, "Ⅱ－液状化する可能性が大きい");
  m_paint.Text(190, legendY, "Ⅲ－液状化する可能性が小さい");
  m_paint.Text(235, legendY, "Ⅳ－液状化しない");
  if (m_doc != nullptr && m_in.stress != nullptr && m_result != nullptr) {
    // Bottom alignment makes each row's values stand on that row's depth line.
    m_dc.SetTextAlign(draw::ta::kCenter | draw::ta::kBottom);
    DrawLayers();
    DrawPoints();
  }
  m_dc.RestoreDefaults();
}

// Column rules run every 10 mm from 40 to 250. The rule at 220 starts at 62, so the equivalent
// N-value heading spans columns 210-230 above the short rule drawn between them at 62.
void PortSheet::DrawRules() {
  const double b = Bottom();
  for (int x = 40; x <= 250; x += 10) m_paint.Line(x, x == 220 ? 62 : kTop, x, b);
  m_paint.Line(kLeft, kHeaderBottom, kRight, kHeaderBottom);
  m_paint.Line(210, 62, 230, 62);
  DrawHeadingUnderlines(m_paint);
  // There is a 1 mm tick every 5 m below zero, stopping short of the range. With range 21 the
  // ticks fall at 5, 10, 15 and 20 m.
  for (int d = 5; d < m_scale.range; d += 5) m_paint.Line(39, m_scale.Y(d), 40, m_scale.Y(d));
}

// Each piece selects its font through ScopedFont, so the next piece starts from the 3 mm text font
// again.
void PortSheet::DrawHeaders() {
  m_dc.SetTextAlign(draw::ta::kCenter | draw::ta::kTop);
  for (const Piece& piece : kHeader) {
    ScopedFont font(m_dc, piece.face == Face::Small ? m_small : m_text);
    Centred(piece.centre + piece.dx, piece.y, piece.text);
  }
  // Draws a unit at y 67 in the text font, with its exponent in the 2 mm font at its own offset
  // from the same centre.
  auto unit = [&](double centre, const char* text, double dx, double superDx, const char* super) {
    Centred(centre + dx, 67, text);
    ScopedFont font(m_dc, m_small);
    Centred(centre + superDx, 67, super);
  };
  // Unit weights of the three γ columns, for example "kN/m" with a small "3" 3.5 mm right of
  // centre.
  for (double centre : {75.0, 85.0, 95.0}) unit(centre, Si() ? "kN/m" : "tf/m", 0, 3.5, "3");
  for (double centre : {125.0, 135.0}) unit(centre, Si() ? "kN/m" : "tf/m", 0, 3.5, "2");
  if (Si()) {
    unit(165, "kN/m", -0.5, 3, "2");
  } else {
    // In non-SI units the τmax column is labelled kgf/cm², which matches the division by 10 in
    // DrawPoints.
    unit(165, "kgf/cm", 0, 4.5, "2");
  }
  // Depth numbers are placed 1.5 mm above their ticks, at the same 5 m steps as DrawRules.
  for (int d = 5; d < m_scale.range; d += 5) Centred(37, m_scale.Y(d) - 1.5, Format("%2d", d));
}

// Layer values fill columns centred at 55-95. `top` carries the device y of the previous layer's
// bottom, so each row spans from the previous boundary to its own.
void PortSheet::DrawLayers() {
  const LayerRowStyle style = MakeLayerRowStyle(m_paint, {55, 65, 75, 85, 95}, Si() ? "%5.1f" : "%5.2f",
                                                m_in.displayUnit, m_in.conversionFactor, m_call.printing);
  int top = m_paint.DeviceY(kHeaderBottom);
  // The clamp keeps a negative or oversized count within the layer arrays.
  const int count = std::clamp(m_doc->layerCount, 0, kMaxLayers);
  for (int i = 0; i < count; ++i) {
    const double bottom = m_doc->layerBottom[i];
    // A layer deeper than the scale is drawn ending at the frame bottom. The loop then stops after
    // the first layer whose bottom passes the range.
    const double y = std::min(m_scale.Y(bottom), Bottom());
    DrawLayerRow(m_paint, *m_doc, i, y, top, style);
    top = m_paint.DeviceY(y);
    if (bottom > m_scale.range) break;
  }
}

// Each test gets a rule from column 100 to the right edge at its calculation depth, with its
// values standing on that rule.
void PortSheet::DrawPoints() {
  const PortResult& r = *m_result;
  const char* stressFormat = Si() ? "%5.1f" : "%5.2f";
  const int textHeight = m_dc.GetTextMetrics().height;
  int top = m_paint.DeviceY(kHeaderBottom);
  const int count = std::clamp(m_doc->testCount, 0, kMaxTests);
  for (int i = 0; i < count; ++i) {
    const double y = m_scale.Y(m_doc->calcDepth[i]);
    m_paint.Line(100, y, kRight, y);
    // The row font is chosen for the space between the previous row line and this one, given the
    // normal text height. It is restored when the iteration ends.
    const ScopedRowFont rowFont(m_dc, top, m_paint.DeviceY(y), textHeight);
    top = m_paint.DeviceY(y);
    // Every value column is 10 mm wide.
    auto cell = [&](double centre, const std::string& text) {
      // An empty text, such as the blank from EquivalentNText, leaves the cell untouched.
      if (!text.empty()) m_paint.TextInCell(centre, y, centre - 5, centre + 5, text);
    };
    cell(105, Format("%5.2f", m_doc->calcDepth[i]));
    cell(115, Format("%5g", m_doc->nValue[i]));
    cell(125, Format(stressFormat, m_in.stress->sigmaVe[i]));
    cell(135, Format(stressFormat, m_in.stress->GetEffectiveStress(i)));
    // Optional values that were not given (negative) leave their cells empty.
    if (m_doc->fc[i] >= 0) cell(145, Format("%5.1f", m_doc->fc[i]));
    if (m_doc->ip[i] >= 0) cell(155, Format("%5.1f", m_doc->ip[i]));
    // In non-SI units τmax is divided by 10 and printed with three decimals; for example, 25
    // prints as "2.500".
    cell(165, Si() ? Format("%5.1f", m_doc->tauMax[i]) : Format("%5.3f", m_doc->tauMax[i] / 10));
    if (m_doc->nef[i] >= 0) cell(175, Format("%5.1f", m_doc->nef[i]));
    // A negative equivalent acceleration marks a point without the acceleration-based values. Dr,
    // d1, cα and the acceleration then show "****".
    const bool accelerated = r.alphaEq[i] >= 0;
    cell(185, accelerated ? Format("%5.2f", r.Dr[i]) : "****");
    cell(195, accelerated ? Format("%6.3f", r.d1[i]) : "****");
    cell(205, accelerated ? Format("%5.3f", r.cAlpha[i]) : "****");
    // The two equivalent N-values are passed in swapped order. If only value 1 exists, column 215
    // shows it and column 225 stays blank; if neither exists, both show "****".
    cell(215, EquivalentNText(r.nEq1[i], r.nEq2[i]));
    cell(225, EquivalentNText(r.nEq2[i], r.nEq1[i]));
    cell(235, accelerated ? Format("%5.1f", r.alphaEq[i]) : "****");
    // Excluded points show "****". Otherwise a non-zero grading class prints "範囲内" and zero prints
    // "範囲外".
    cell(245, r.notTarget[i] != 0 ? "****" : (m_doc->gradingClass[i] != 0 ? "範囲内" : "範囲外"));
    cell(255, RankNumeral(r.rank[i]));
  }
}

}  // namespace

// Worked examples: a last depth of 18.2 rounds up to 19 and is raised to 21; 230/21 is 10 in
// integer division, giving 5.0 mm per metre. A last depth of 30.4 gives 31, and 230/31 = 7 gives
// 3.5.
DepthScale PortDepthScale(const BoringRecord* document) {
  int range = 21;
  if (document != nullptr && document->testCount > 0) {
    // The index is capped by kMaxTests. A non-finite last depth keeps the default range of 21.
    const double last = document->calcDepth[std::min(document->testCount, kMaxTests) - 1];
    if (std::isfinite(last)) range = static_cast<int>(std::clamp(std::ceil(last), 21.0, 230.0));
  }
  DepthScale scale;
  scale.range = range;
  scale.scale = (230 / range) / 2.0;
  scale.top = kHeaderBottom;
  return scale;
}

// The sheet exists only for this call and holds references into `call` and `inputs`.
void DrawPortGraph(const FigureCall& call, const FigureInputs& inputs, const PortResult* result) {
  PortSheet sheet(call, inputs, result);
  sheet.Draw();
}

}  // namespace figures
