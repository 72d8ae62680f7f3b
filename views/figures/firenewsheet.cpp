// SPDX-License-Identifier: MIT
#include "views/figures/firenewsheet.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "document/boringrecord.h"
#include "document/results.h"
#include "numlib/layermembership.h"
#include "platform/cp932text.h"
#include "views/figures/sheetparts.h"

namespace figures {

namespace {

// The row grid is 21 rows of 8 mm starting at y 70, so it ends at 238, the bottom of the table
// part of the frame. Row text sits 4 mm below each row top (74 + 8 i).
constexpr double kRowTop = 70.0;
constexpr double kRowHeight = 8.0;
constexpr int kRows = 21;
constexpr double kSheetDepth = 20.0;  // m; the first deeper point ends the rows
// Ticks at 157, 167 and 187 are FL 0.5, 1.0 and 2.0. FL 2.6 reaches the frame's right edge at 199.
constexpr double kFlLeft = 147.0;  // x of FL 0; 20 mm per unit
// At ±1000 units a mark lies at most 20 m of paper either side of x 147.
constexpr double kFarOffSheetFL = 1000.0;

// A fixed heading placed at paper mm (x, y), with draw::ta alignment flags.
struct Label {
  double x;
  double y;
  const char* text;
  unsigned align;
};
constexpr unsigned kL = draw::ta::kLeft | draw::ta::kTop;
constexpr unsigned kC = draw::ta::kCenter | draw::ta::kTop;

constexpr Label kHeaders[] = {
    {45, 39, "検討位置", kL},
    {75, 39, "地下水位", kL},
    {154.5, 39, "ＰL　　値", kC},
    {36.5, 59, "土　質　名", kC},
    {55, 59, "深　度", kC},
    {67, 59, "Ｎ　値", kC},
    {79, 59, "Ｄ50", kC},
    {91, 54, "細粒分", kC},
    {91, 59, "含有率", kC},
    {91, 64, "(％)", kC},
    {103.5, 54, "湿潤単", kC},
    {103.5, 58, "位体積", kC},
    {103.5, 62, "重　量", kC},
    {116, 59, "Ｒ", kC},
    {128, 59, "Ｌ", kC},
    {140.5, 59, "ＦL", kC},
    {173, 54, "ＦL 値 の 分 布", kC},
    {157, 59, "0.5", kC},
    {167, 59, "1.0", kC},
    {187, 59, "2.0", kC},
    {25, 277, "注）地質調査資料（ボーリング資料）に基づき、調査箇所に計算結果書を添付すること。", kL},
};

// The members are references to the caller's call, inputs and title, so an instance must not
// outlive the DrawFireNewSheet call that creates it.
class FireNewCheckSheet {
 public:
  FireNewCheckSheet(const FigureCall& call, const FigureInputs& inputs, const FireNewResult* result,
                    const std::string& title)
      : m_call(call),
        m_in(inputs),
        m_doc(inputs.document),
        m_result(result),
        m_title(title),
        m_paint(call.dc, call.coord, call.deviceRect),
        m_dc(call.dc),
        m_font(GothicFont(m_paint.Length(3))),
        m_r(m_paint.Length(0.9)) {}

  void Draw();

 private:
  void DrawFrame();
  void Aligned(double x, double y, unsigned align, const std::string& text) {
    m_dc.SetTextAlign(align);
    m_paint.Text(x, y, text);
  }
  // A value kept in its cell from paper x left to right (SheetPainter::TextInCell).
  void InCell(double x, double y, unsigned align, double left, double right, const std::string& text) {
    m_dc.SetTextAlign(align);
    m_paint.TextInCell(x, y, left, right, text);
  }
  void DrawRows();

  const FigureCall& m_call;
  const FigureInputs& m_in;
  const BoringRecord* m_doc;
  const FireNewResult* m_result;
  const std::string& m_title;
  SheetPainter m_paint;
  draw::Dc& m_dc;
  draw::Font m_font;
  int m_r;
};

void FireNewCheckSheet::Draw() {
  DrawScreenOutline(m_paint, 210, 297, m_call.printing);
  const draw::Font previous = m_dc.SelectFont(m_font);
  Aligned(105, 23, kC, m_title);
  Aligned(25, 28, kL, "地盤の計算結果書");
  DrawFrame();
  for (const Label& label : kHeaders) Aligned(label.x, label.y, label.align, label.text);
  // displayUnit 0 gives kN/m3 and any other value tf/m3. The rows print gamma with one or two
  // decimals to match.
  Aligned(103.5, 66, kC, m_in.displayUnit == 0 ? "(kN/m3)" : "(tf/m3)");
  if (m_doc != nullptr) {
    Aligned(25, 44, kL, Format("%s %s", "Bor.No.", cp932::ToUtf8(m_doc->boringNo.View()).c_str()));
    Aligned(91.5, 44, kC, Format("%s %.2f m", "GL-", m_doc->groundwaterDepth));
  }
  // The PL value needs only the result, but the rows also need the document for depths and layers,
  // so both are required here.
  if (m_doc != nullptr && m_result != nullptr) {
    DrawRows();
    // The PL text is kept inside the notch under the table, x 147 to 199 and y 238 to 246.
    InCell(152, 242, kL, 147, 199, Format("PL = %.2f", m_result->PL));
  }
  m_dc.SetTextAlign(kL);
  m_dc.SelectFont(previous);
}

void FireNewCheckSheet::DrawFrame() {
  DrawHeavyOutline(m_paint, {{24, 35}, {199, 35}, {199, 246}, {147, 246}, {147, 238}, {24, 238}, {24, 35}},
                   m_call.printing);
  m_paint.Line(24, 50, 199, 50);
  // x 73 and 110 also run through the heading band, dividing it between the position, groundwater
  // and PL items.
  for (double x : {73.0, 110.0}) m_paint.Line(x, 35, x, 238);
  for (int k = 0; k <= kRows; ++k) m_paint.Line(24, kRowTop + kRowHeight * k, 199, kRowTop + kRowHeight * k);
  m_paint.Line(147, 238, 199, 238);
  for (double x : {49.0, 61.0, 85.0, 97.0, 122.0, 134.0, 147.0}) m_paint.Line(x, 50, x, 238);
  // Short ticks sit under the 0.5, 1.0 and 2.0 labels. Only FL 1.0 gets a dotted line through
  // every row.
  for (double x : {157.0, 167.0, 187.0}) m_paint.Line(x, 65, x, 70);
  const draw::Pen previous = m_dc.SelectPen(draw::Pen{draw::PenStyle::Dot, 1});
  m_paint.Line(167, 70, 167, 238);
  m_dc.SelectPen(previous);
}

void FireNewCheckSheet::DrawRows() {
  const FireNewResult& r = *m_result;
  // Rows stop at kRows points or at the first point numlib::DepthBelow puts deeper than 20 m. This
  // assumes the points are stored in increasing depth.
  const int count = std::clamp(m_doc->testCount, 0, kMaxTests);
  int layer = 0;
  std::vector<draw::Point> plot;
  for (int i = 0; i < count && i < kRows; ++i) {
    const double z = m_doc->calcDepth[i];
    if (numlib::DepthBelow(z, kSheetDepth)) break;
    const double y = 74 + kRowHeight * i;
    InCell(59, y, draw::ta::kRight, 49, 61, Format("%.2f", z));
    InCell(69, y, draw::ta::kRight, 61, 73, Format("%g", m_doc->nValue[i]));
    // Optional values that were not given (negative) leave their cells empty.
    if (m_doc->d50[i] >= 0) InCell(76, y, kL, 73, 85, Format("%.3f", m_doc->d50[i]));
    if (m_doc->fc[i] >= 0) InCell(93, y, draw::ta::kRight, 85, 97, Format("%g", m_doc->fc[i]));
    // The search resumes from the last layer found, which relies on increasing depths. Example:
    // with bottoms at 3 and 8 m, points at 2, 5 and 8 m find layers 0, 1 and 1.
    const int found = LayerHoldingDepth(*m_doc, layer, z);
    if (found >= 0) {
      layer = found;
      const std::string name = cp932::ToUtf8(m_doc->layerName[layer].View());
      if (!name.empty()) Aligned(36.5, y, kC, name);
      InCell(100.5, y, kL, 97, 110, Format(m_in.displayUnit == 0 ? "%.1f" : "%.2f", m_doc->gammaT[layer]));
    } else {
      // kMaxLayers is at or past the clamped layer count, so each later LayerHoldingDepth call
      // returns -1 at once. Those rows get no soil name and no gamma.
      layer = kMaxLayers;  // no deeper layer: nor for the points below
    }
    // A row flagged notTarget, or with R and FL both exactly 2.0, shows asterisks instead of
    // values. Its FL mark is still plotted.
    if ((r.R[i] == 2.0 && r.FL[i] == 2.0) || r.notTarget[i] != 0) {
      for (double x : {112.5, 125.0, 137.0}) Aligned(x, y, kL, "*****");
    } else {
      InCell(112.5, y, kL, 110, 122, Format("%.3f", r.R[i]));
      InCell(125, y, kL, 122, 134, Format("%.3f", r.L[i]));
      InCell(137, y, kL, 134, 147, Format("%.3f", r.FL[i]));
    }
    // Not clamped to the plot: an FL above 2.6 lies right of the frame. Only an FL far off the
    // sheet (a vanishing L) is held back so that the mark's device box stays representable.
    const double fl = std::isnan(r.FL[i]) ? 0.0 : std::clamp(r.FL[i], -kFarOffSheetFL, kFarOffSheetFL);
    const draw::Point p = m_paint.ToDevice(kFlLeft + 20 * fl, y);
    // Marks are joined in device coordinates, each to the mark of the previous row.
    if (!plot.empty()) m_paint.LineDevice(plot.back(), p);
    m_dc.Ellipse(p.x - m_r, p.y - m_r, p.x + m_r, p.y + m_r);
    plot.push_back(p);
  }
}

}  // namespace

// The walk starts at start (a negative start counts as 0). A start at or past the clamped count
// returns -1 without comparing any depth.
int LayerHoldingDepth(const BoringRecord& doc, int start, double z) {
  const int count = std::clamp(doc.layerCount, 0, kMaxLayers);
  for (int k = std::max(start, 0); k < count; ++k) {
    if (numlib::DepthAtOrAbove(z, doc.layerBottom[k])) return k;
  }
  return -1;
}

void DrawFireNewSheet(const FigureCall& call, const FigureInputs& inputs, const FireNewResult* result,
                      const std::string& title) {
  FireNewCheckSheet sheet(call, inputs, result, title);
  sheet.Draw();
}

}  // namespace figures
