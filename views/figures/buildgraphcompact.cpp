// SPDX-License-Identifier: MIT
#include "views/figures/buildgraphcompact.h"

#include <algorithm>
#include <array>
#include <optional>

#include "document/boringrecord.h"
#include "document/results.h"
#include "numlib/layermembership.h"
#include "platform/cp932text.h"
#include "views/canvas/convertcoord.h"
#include "views/canvas/pattern.h"
#include "views/canvas/textbuffer.h"
#include "views/figures/sheetbase.h"
#include "views/figures/sheetparts.h"
#include "views/figures/textwrap.h"

namespace figures {

namespace {

// Column edges X0-X12: depth scale, boring log, layer bottom, soil name, calculation depth, N, R,
// L, FL, judgement, N and FL plot, depth scale.
constexpr std::array<double, 13> kX = {20, 30, 40, 50, 60, 70, 80, 90, 100, 110, 120, 170, 180};
// The frame spans y 20 to 250, and the table body starts at the header's bottom at 40. Twenty-one
// metres at 10 mm per metre from 40 reach 40 + 210 = 250, so the deepest drawn row meets the
// frame's bottom line.
constexpr double kFrameTop = 20.0;
constexpr double kHeaderBottom = 40.0;
constexpr double kFrameBottom = 250.0;
// The header ticks put N at 1 mm per blow (N = 40 at 160) and FL at 25 mm per unit (FL 1.0 at
// 145). These are the factors 1 and 25 passed to PlotX in DrawPointRows.
constexpr double kPlotLeft = 120.0;
constexpr double kPlotRight = 170.0;
// Both row passes build their JudgeDepthCut from this depth. A row placed AtBottom is drawn on
// kFrameBottom, and Stop ends the pass.
constexpr double kPinDepth = 21.0;
// Fills the FL squares, both in the plot and beside the FL heading.
constexpr draw::Rgb kFLBlue = draw::MakeRgb(0, 128, 255);
// Far above the sheet: the label floor before the first layer.
constexpr int kNoFloor = -9999;

// Inherits SheetBase privately and adds fonts, the marker radius and the measured text height,
// which the row passes share.
class CompactSheet : SheetBase {
 public:
  // Fonts are sized in paper millimetres through m_paint.Length. m_r is half of a 2 mm marker side
  // in device units.
  CompactSheet(const FigureCall& call, const FigureInputs& inputs, const BuildResult* result)
      : SheetBase(call, inputs), m_result(result), m_scale{21, 10.0, kHeaderBottom} {
    m_title = MinchoFont(m_paint.Length(4));
    m_main = MinchoFont(m_paint.Length(3));
    m_vertical = MinchoFont(m_paint.Length(3), 400, true);
    m_legend = MinchoFont(m_paint.Length(2.5));
    m_r = m_paint.Length(2) / 2;
  }

  void Draw();

 private:
  // cut is taken by non-const reference and Place is called once per row. Each pass therefore uses
  // its own cut and feeds it depths in row order.
  double RowY(double z, JudgeDepthCut& cut, bool* stop) const {
    const RowPlace place = cut.Place(z);
    *stop = place == RowPlace::Stop;
    return place == RowPlace::AtBottom ? kFrameBottom : m_scale.Y(z);
  }
  // Text centred on x with its bottom on y, in the current font.
  void Bottom(double x, double y, const std::string& text) {
    m_dc.SetTextAlign(draw::ta::kCenter | draw::ta::kBottom);
    m_paint.Text(x, y, text);
  }
  // A value centred in its cell from paper x left to right, its bottom on y.
  void CellValue(double left, double right, double y, const std::string& text) {
    m_dc.SetTextAlign(draw::ta::kCenter | draw::ta::kBottom);
    m_paint.TextInCell((left + right) / 2, y, left, right, text);
  }
  // A square of half side r around the device point, right and bottom one unit further out.
  void Square(draw::Point c) { m_dc.Rectangle(c.x - m_r, c.y - m_r, c.x + m_r + 1, c.y + m_r + 1); }
  // Unlike Square, the box is not widened by one unit, so a dot is one unit narrower than a square
  // of the same m_r.
  void Dot(draw::Point c) { m_dc.Ellipse(c.x - m_r, c.y - m_r, c.x + m_r, c.y + m_r); }

  void DrawFrame();
  void DrawHeaders();
  void DrawScalesAndPlotHeader();
  void DrawPLBoxAndLegends();
  void DrawLayerRows();
  void DrawPointRows();

  const BuildResult* m_result;
  DepthScale m_scale;
  draw::Font m_title, m_main, m_vertical, m_legend;
  int m_r = 1;
  // Set in Draw just before the row passes; it stays 0 on a sheet without rows.
  int m_textHeight = 0;
};

// The frame is drawn while the background is still opaque; only the texts after it are
// transparent. The row passes run only when the document, stress data and result all exist, and
// they need the text height measured in m_main first.
void CompactSheet::Draw() {
  // One pen for every line and outline of this sheet.
  m_dc.SelectPen(draw::Pen{draw::PenStyle::Solid, m_call.printing ? 3 : 1});
  m_dc.SelectFont(m_main);
  DrawFrame();
  m_dc.SetBkMode(draw::BkMode::Transparent);
  DrawHeaders();
  DrawScalesAndPlotHeader();
  // The mark sits at the stored groundwater depth, with no fill added.
  if (m_doc != nullptr) DrawGroundwaterMark(m_paint, kPlotLeft, m_scale.Y(m_doc->groundwaterDepth));
  DrawPLBoxAndLegends();
  if (m_doc != nullptr && m_in.stress != nullptr && m_result != nullptr) {
    m_dc.SelectFont(m_main);
    m_textHeight = m_dc.GetTextMetrics().height;
    DrawLayerRows();
    DrawPointRows();
  }
  // Leaves the context in the state the header promises, whichever branches ran.
  m_dc.RestoreDefaults();
}

// The 200 × 285 paper outline is drawn only on screen (printing == 0).
void CompactSheet::DrawFrame() {
  if (m_call.printing == 0) {
    const std::array<draw::Point, 5> outline = {m_paint.ToDevice(0, 0), m_paint.ToDevice(0, 285),
                                                m_paint.ToDevice(200, 285), m_paint.ToDevice(200, 0),
                                                m_paint.ToDevice(0, 0)};
    m_dc.Polyline(outline);
  }
  for (double x : kX) m_paint.Line(x, kFrameTop, x, kFrameBottom);
  // The PL box spans 80–120 by 251–263. Its divider at 110 reaches only to 257, so the PL row has
  // separate value (100–110) and rank (110–120) cells, while the settlement value spans 100–120.
  for (double x : {80.0, 100.0, 120.0}) m_paint.Line(x, 251, x, 263);
  m_paint.Line(110, 251, 110, 257);
  for (double y : {kFrameTop, kHeaderBottom, kFrameBottom}) m_paint.Line(20, y, 180, y);
  for (double y : {251.0, 257.0, 263.0}) m_paint.Line(80, y, 120, y);
  // This rule at y 30 splits the plot header into the N heading above and the FL heading below.
  m_paint.Line(120, 30, 170, 30);
}

void CompactSheet::DrawHeaders() {
  m_dc.SelectFont(m_title);
  m_dc.SetTextAlign(draw::ta::kCenter | draw::ta::kTop);
  m_paint.Text(100, 5, "液状化簡易判定結果（建築基礎構造設計指針）");
  m_dc.SelectFont(m_main);
  m_dc.SetTextAlign(draw::ta::kLeft | draw::ta::kBottom);
  if (m_doc != nullptr) {
    m_paint.Text(20, 14, Format("地盤標高：%5.2fm", m_doc->groundElevation));
    m_paint.Text(100, 14, Format("地下水位：GL-%5.2fm", m_doc->groundwaterDepth));
  }
  // M and αmax appear only with a result whose allLGiven is 0 and with parameters present.
  if (m_result != nullptr && m_result->allLGiven == 0 && m_in.params != nullptr) {
    m_paint.Text(20, 18, Format("マグニチュード：%2.1f", m_in.params->magnitude));
    m_paint.Text(100, 18, Format("地表面加速度：%5.1fgal", m_in.params->alphaMax));
  }
  {
    ScopedFont vertical(m_dc, m_vertical);
    m_dc.SetTextAlign(draw::ta::kCenter | draw::ta::kBottom);
    const char* headers[] = {"標    尺", "柱 状 図", "地層深度", "土質区分", "計算深度", "Ｎ    値",
                             "",         "",         "",         "判    定", "",         "標    尺"};
    // There is one header per column between the 13 edges. Empty entries (R, L, FL and the plot)
    // are skipped, because those headings are drawn horizontally below. Each x is the column
    // centre moved 1.5 mm left, e.g. column 0 gives (20 + 30 − 3) / 2 = 23.5.
    for (std::size_t c = 0; c + 1 < kX.size(); ++c) {
      if (*headers[c] != '\0') m_paint.Text((kX[c] + kX[c + 1] - 3) / 2, 28, headers[c]);
    }
  }
  Bottom(85, 29.5, "R");
  Bottom(95, 29.5, "L");
  Bottom(105, 29.5, "FL");
  for (double x : {25.0, 45.0, 65.0, 175.0}) Bottom(x, 39, "(m)");
}

void CompactSheet::DrawScalesAndPlotHeader() {
  for (int z = 1; z <= 20; ++z) {
    const double y = m_scale.Y(z);
    // Every metre from 1 to 20 gets a tick on both depth scales: 2 mm long at multiples of 5,
    // which also get labels, and 1 mm otherwise.
    const double length = z % 5 == 0 ? 2 : 1;
    m_paint.Line(30, y, 30 - length, y);
    m_paint.Line(170, y, 170 + length, y);
    if (z % 5 != 0) continue;
    m_dc.SetTextAlign(draw::ta::kRight | draw::ta::kBottom);
    m_paint.Text(27, y + 1.5, Format("%d", z));
    m_dc.SetTextAlign(draw::ta::kLeft | draw::ta::kBottom);
    m_paint.Text(173, y + 1.5, Format("%d", z));
  }
  for (int n = 10; n <= 40; n += 10) {
    m_paint.Line(kPlotLeft + n, 30, kPlotLeft + n, 29);
    Bottom(kPlotLeft + n, 29, Format("%d", n));
  }
  Bottom(145, 25, "Ｎ　　　　値");
  // A black dot beside the N heading and a blue square beside the FL heading repeat the marks used
  // in the plot.
  m_dc.SelectBrush(draw::BlackBrush());
  Dot(m_paint.ToDevice(128, 23.5));
  for (double x : {132.5, 157.5}) {
    m_paint.Line(x, 39, x, 41);
    m_paint.Line(x, 250, x, 249);
  }
  // A vertical line at FL 1.0 runs the full table depth. 0.5 and 1.5 get only short ticks at the
  // top and bottom.
  m_paint.Line(145, 39, 145, 250);
  Bottom(132.5, 39, "0.5");
  Bottom(145, 39, "1.0");
  Bottom(157.5, 39, "1.5");
  Bottom(145, 35, "FLの深度分布");
  m_dc.SelectBrush(draw::SolidBrush(kFLBlue));
  Square(m_paint.ToDevice(128, 33.5));
  m_dc.SelectBrush(draw::WhiteBrush());
}

void CompactSheet::DrawPLBoxAndLegends() {
  Bottom(90, 255.5, "PL法");
  Bottom(90, 261.5, "沈下量");
  if (m_result != nullptr) {
    // For example, Dcy 0.034 is shown as " 3.40cm", since it is multiplied by 100 and printed with
    // %5.2f.
    CellValue(100, 110, 255.5, Format("%5.2f", m_result->PL));
    Bottom(115, 255.5, PlRankSymbol(m_result->PL));
    CellValue(100, 120, 261.5, Format("%5.2fcm", m_result->Dcy * 100));
  }
  // ScopedFont puts the previous font back when the method returns.
  ScopedFont legend(m_dc, m_legend);
  m_dc.SetTextAlign(draw::ta::kLeft | draw::ta::kTop);
  m_paint.Text(123, 252.5, "FL値による判定");
  m_paint.Text(123, 255.5, "　Ｘ：液状化すると判定");
  m_paint.Text(123, 258.5, "　○：液状化しないと判定");
  m_paint.Text(123, 263.5, "PL法による判定");
  m_paint.Text(123, 266.5, "　Ｘ：PL＞15     液状化危険度が極めて高い");
  m_paint.Text(123, 269.5, "　△：15≧PL＞5  液状化危険度が高い");
  m_paint.Text(123, 272.5, "　○：PL≦5      液状化危険度が低い");
}

// Walks the layers top-down. top is the device y of the previous layer's bottom, and floor is the
// lowest device y used by the previous label, so a long name pushes the next label down.
void CompactSheet::DrawLayerRows() {
  JudgeDepthCut cut(kPinDepth);
  int floor = kNoFloor;
  int top = m_paint.DeviceY(kHeaderBottom);
  const int nameLeft = m_paint.DeviceX(50);
  const int nameRight = m_paint.DeviceX(60);
  // Clamping keeps i within the kMaxLayers array entries and makes a negative count draw nothing.
  const int count = std::clamp(m_doc->layerCount, 0, kMaxLayers);
  for (int i = 0; i < count; ++i) {
    bool stop = false;
    const double yPaper = RowY(m_doc->layerBottom[i], cut, &stop);
    if (stop) break;
    const int y = m_paint.DeviceY(yPaper);
    PaintSoilCell(m_dc, draw::Rect{m_paint.DeviceX(30), top, m_paint.DeviceX(40), y},
                  static_cast<unsigned>(m_doc->soilCode[i]), m_call.printing != 0);
    m_dc.SetTextAlign(draw::ta::kCenter | draw::ta::kBottom);
    // If the previous name ran below its layer, this label starts under that name rather than at
    // the layer top.
    const int labelTop = std::max(floor, top);
    const int labelHeight = y - labelTop;
    const std::string depth = Format("%5.2f", m_doc->layerBottom[i]);
    const std::string name = cp932::ToUtf8(m_doc->layerName[i].View());
    const int bytes = static_cast<int>(m_doc->layerName[i].View().size());
    // The fit test allows one text height per two cp932 bytes plus one. For example, a
    // four-character full-width name (8 bytes) needs 5 × m_textHeight. When it fits, the name is
    // set vertically in the middle of the label space.
    if ((bytes / 2 + 1) * m_textHeight <= labelHeight) {
      m_paint.TextInCell(45, yPaper, 40, 50, depth);
      {
        ScopedFont vertical(m_dc, m_vertical);
        m_dc.TextOut(m_paint.DeviceX(53.5), (labelTop + y) / 2, name);
      }
      m_paint.Line(40, yPaper, 60, yPaper);
      floor = y;
    } else {
      // When the name does not fit vertically, it is wrapped across the 50–60 column.
      const std::vector<std::string> lines = WrapText(m_dc, name, nameRight - nameLeft);
      const draw::Size size = WrappedSize(m_dc, lines);
      int boxTop = labelTop;
      int boxBottom = labelTop + size.cy;
      // A wrapped block that fits above the layer bottom is centred in the label space. Otherwise
      // it starts at labelTop and overruns.
      if (boxBottom <= y) {
        boxTop = labelTop + (labelHeight - size.cy) / 2;
        boxBottom = boxTop + size.cy;
      }
      DrawWrappedText(m_dc, lines, (nameLeft + nameRight) / 2, boxTop);
      if (boxBottom > y) {
        // The name reaches below its layer: the depth and a bent boundary follow the name's bottom.
        m_paint.TextInCell(draw::Point{m_paint.DeviceX(45), boxBottom}, 40, 50, depth);
        const std::array<draw::Point, 4> bent = {
            draw::Point{m_paint.DeviceX(40), y}, draw::Point{m_paint.DeviceX(41), boxBottom},
            draw::Point{m_paint.DeviceX(59), boxBottom}, draw::Point{m_paint.DeviceX(60), y}};
        m_dc.Polyline(bent);
      } else {
        m_paint.TextInCell(45, yPaper, 40, 50, depth);
        m_paint.Line(40, yPaper, 60, yPaper);
      }
      // The next layer's label starts below this block, wherever the block ended.
      floor = boxBottom;
    }
    top = y;
  }
}

// previousLine, the device y of the last row line, starts at the header bottom. previousN and
// previousFL join the plot marks into lines.
void CompactSheet::DrawPointRows() {
  JudgeDepthCut cut(kPinDepth);
  int previousLine = m_paint.DeviceY(kHeaderBottom);
  std::optional<draw::Point> previousN;
  std::optional<draw::Point> previousFL;
  // Clamping keeps i within the kMaxTests array entries and makes a negative count draw nothing.
  const int count = std::clamp(m_doc->testCount, 0, kMaxTests);
  for (int i = 0; i < count; ++i) {
    const double z = m_doc->calcDepth[i];
    bool stop = false;
    const double yPaper = RowY(z, cut, &stop);
    if (stop) break;
    const int y = m_paint.DeviceY(yPaper);
    m_paint.Line(60, yPaper, 120, yPaper);
    // Chooses the row font from the space between this row's line and the previous one.
    const ScopedRowFont rowFont(m_dc, previousLine, y, m_textHeight);
    CellValue(60, 70, yPaper, Format("%5.2f", z));
    CellValue(70, 80, yPaper, Format("%3g", m_doc->nValue[i]));
    const double r = m_result->R[i];
    const double fl = m_result->FL[i];
    // Below 20 m a row gets stars, "*" as its judgement and no FL mark, but its N value is still
    // plotted.
    const bool beyond = numlib::DepthBelow(z, 20);
    std::string rText = "*****", lText = "*****", flText = "*****";
    // R, L and FL become stars below 20 m, when R and FL are both exactly 2.0, or when the point
    // is marked not applicable.
    if (!(beyond || (r == 2.0 && fl == 2.0) || m_result->notApplicable[i] != 0)) {
      // The formatted text is copied out of g_TextBuffer at once, because the next FormatToBuffer
      // call reuses that buffer.
      FormatToBuffer(g_TextBuffer, FormatFixedWidth(r, 5, false).c_str(), r);
      rText = g_TextBuffer;
      lText = Format("%5.3f", m_result->L[i]);
      FormatToBuffer(g_TextBuffer, FormatFixedWidth(fl, 5, false).c_str(), fl);
      flText = g_TextBuffer;
    }
    // The judgement reads fl even when the value cells are starred. For example, fl 0.85 gives "Ｘ"
    // and fl 2.0 gives "○".
    const std::string judgement = beyond ? "*" : (fl >= 1 ? "○" : "Ｘ");
    // The grey cells cover FL and judgement (100–120) from the previous row line down to this one.
    // They are painted before the texts so the values stay on top.
    if (judgement == "Ｘ") {
      m_dc.SelectBrush(draw::GrayBrush());
      for (double left : {100.0, 110.0}) {
        m_dc.Rectangle(m_paint.DeviceX(left), previousLine, m_paint.DeviceX(left + 10) + 1, y + 1);
      }
      m_dc.SelectBrush(draw::WhiteBrush());
    }
    CellValue(80, 90, yPaper, rText);
    CellValue(90, 100, yPaper, lText);
    CellValue(100, 110, yPaper, flText);
    CellValue(110, 120, yPaper, judgement);
    if (!beyond) {
      // FL marks are joined only among rows above 20 m. The N line below runs through every drawn
      // row.
      const draw::Point mark = {m_paint.DeviceX(PlotX(fl, 25, kPlotLeft, kPlotRight)), y};
      m_dc.SelectBrush(draw::SolidBrush(kFLBlue));
      Square(mark);
      m_dc.SelectBrush(draw::WhiteBrush());
      if (previousFL) m_paint.LineDevice(*previousFL, mark);
      previousFL = mark;
    }
    const draw::Point nMark = {m_paint.DeviceX(PlotX(m_doc->nValue[i], 1, kPlotLeft, kPlotRight)), y};
    m_dc.SelectBrush(draw::BlackBrush());
    Dot(nMark);
    m_dc.SelectBrush(draw::WhiteBrush());
    if (previousN) m_paint.LineDevice(*previousN, nMark);
    previousN = nMark;
    previousLine = y;
  }
}

}  // namespace

// Builds the sheet for one call and draws it; the sheet object lives only for this call.
void DrawBuildGraphCompact(const FigureCall& call, const FigureInputs& inputs, const BuildResult* result) {
  CompactSheet sheet(call, inputs, result);
  sheet.Draw();
}

}  // namespace figures
