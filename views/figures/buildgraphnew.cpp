// SPDX-License-Identifier: MIT
#include "views/figures/buildgraphnew.h"

#include <algorithm>
#include <array>
#include <optional>

#include "document/boringrecord.h"
#include "document/results.h"
#include "platform/cp932text.h"
#include "views/canvas/convertcoord.h"
#include "views/canvas/pattern.h"
#include "views/canvas/textbuffer.h"
#include "views/figures/figurelayout.h"
#include "views/figures/sheetpainter.h"

namespace figures {

namespace {

constexpr double kSheetTop = 43.0;
constexpr double kHeaderBottom = 71.0;

using Edges = std::array<double, 25>;
// Column edges x0-x24; table B (with the σvb′ column) when the document has a fill or excavation.
constexpr Edges kTableA = {25,  30,  40,  50,  60,  70,  80,  90,  100, 110, 120, 130, 130,
                           140, 150, 160, 170, 180, 190, 200, 210, 220, 240, 260, 265};
constexpr Edges kTableB = {25,  30,  40,  50,  60,  70,  80,  90,  100, 110, 120, 130, 140,
                           150, 160, 170, 180, 190, 200, 210, 220, 230, 250, 270, 275};

class BuildSheet {
 public:
  BuildSheet(const FigureCall& call, const FigureInputs& inputs, const BuildResult* result)
      : m_call(call),
        m_in(inputs),
        m_doc(inputs.document),
        m_result(result),
        m_paint(call.dc, call.coord, call.deviceRect),
        m_dc(call.dc),
        m_edition2001(call.kind == figure::kBuild2001),
        m_x(m_doc != nullptr && m_doc->fillThickness != 0 ? kTableB : kTableA),
        m_scale(MakeDepthScale(BuildDepthRange(call.kind, inputs.document), kHeaderBottom)) {
    m_title = MinchoFont(m_paint.Length(4));
    m_main = MinchoFont(m_paint.Length(3));
    m_legend = MinchoFont(m_paint.Length(2.5));
    m_small = MinchoFont(m_paint.Length(2));
    m_super = MinchoFont(m_paint.Length(1.5), 600);
    m_r = m_paint.Length(2) / 2;
  }

  void Draw();

 private:
  double X(int i) const { return m_x[static_cast<std::size_t>(i)]; }
  double Bottom() const { return m_scale.Bottom(); }
  bool Si() const { return m_in.displayUnit == 0; }

  void DrawFrameLines();
  void DrawGroundwaterMark();
  void DrawFrameTexts();
  void DrawColumnHeaders();
  void DrawResultHeader();
  void DrawBelowFrame();
  void DrawFillRow();
  void DrawLayerRows();
  void DrawPointRows();
  void DrawPointRow(int i, double z, int y, int rowHeightTop);

  void TextTopLeft(double x, double y, const std::string& text) { m_paint.Text(x, y, text); }
  // Selects the row font for a row whose line lies at device y below the previous line `top`;
  // returns whether a row font was made (the caller selects the main font again afterwards).
  bool SelectRowFont(int top, int y, bool denseRule);

  const FigureCall& m_call;
  const FigureInputs& m_in;
  const BoringRecord* m_doc;
  const BuildResult* m_result;
  SheetPainter m_paint;
  draw::Dc& m_dc;
  bool m_edition2001;
  Edges m_x;
  DepthScale m_scale;
  draw::Font m_title, m_main, m_legend, m_small, m_super;
  int m_r = 1;
  int m_textHeight = 0;  // character height of the main font
};

void BuildSheet::Draw() {
  DrawFrameLines();
  if (m_doc != nullptr) DrawGroundwaterMark();
  m_dc.SetBkMode(draw::BkMode::Transparent);
  DrawFrameTexts();
  DrawBelowFrame();
  if (m_doc != nullptr && m_in.stress != nullptr && m_result != nullptr) {
    m_dc.SelectFont(m_main);
    m_dc.SetTextAlign(draw::ta::kLeft | draw::ta::kBottom);
    m_textHeight = m_dc.GetTextMetrics().height;
    DrawFillRow();
    DrawLayerRows();
    DrawPointRows();
  }
  m_dc.RestoreDefaults();
}

void BuildSheet::DrawFrameLines() {
  const double yb = Bottom();
  {
    const draw::Pen previousPen = m_dc.SelectPen(draw::Pen{draw::PenStyle::Solid, m_call.printing ? 3 : 1});
    const draw::Brush previousBrush = m_dc.SelectBrush(draw::NullBrush());
    const draw::Point topLeft = m_paint.ToDevice(X(0), kSheetTop);
    const draw::Point bottomRight = m_paint.ToDevice(X(24), yb);
    m_dc.Rectangle(topLeft.x, topLeft.y, bottomRight.x + 1, bottomRight.y + 1);
    m_dc.SelectBrush(previousBrush);
    m_dc.SelectPen(previousPen);
  }
  for (int i : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 20, 21, 23}) {
    m_paint.Line(X(i), kSheetTop, X(i), yb);
  }
  for (int i : {17, 18, 19}) m_paint.Line(X(i), 63, X(i), yb);
  m_paint.Line(X(22), kHeaderBottom, X(22), yb);
  m_paint.Line(X(0), kHeaderBottom, X(24), kHeaderBottom);
  m_paint.Line(X(16), 63, X(20), 63);
  m_paint.Line(X(21), 57, X(23), 57);
  m_paint.Line(X(2), 40, X(13), 40);
  m_paint.Line(X(14), 40, X(17), 40);
  m_paint.Line(X(18), 40, X(21), 40);
  m_paint.Line(X(21) + 5, 40, X(24), 40);
  for (int z = 5; z < m_scale.range; z += 5) {
    const double y = m_scale.Y(z);
    m_paint.Line(X(1) - 1, y, X(1), y);
    m_paint.Line(X(23), y, X(23) + 1, y);
  }
  for (double n : {8.0, 16.0, 24.0, 32.0}) m_paint.Line(X(21) + n, 56, X(21) + n, 57);
  for (double x : {X(21) + 10, X(22), X(21) + 30}) {
    m_paint.Line(x, kHeaderBottom, x, kHeaderBottom + 1);
    m_paint.Line(x, yb - 1, x, yb);
  }
}

void BuildSheet::DrawGroundwaterMark() {
  const double x = X(21);
  const double w = m_scale.Y(m_doc->GetGroundwaterDepth());
  const std::array<draw::Point, 4> triangle = {m_paint.ToDevice(x + 2.5, w), m_paint.ToDevice(x + 3.5, w - 2),
                                               m_paint.ToDevice(x + 1.5, w - 2),
                                               m_paint.ToDevice(x + 2.5, w)};
  m_dc.Polyline(triangle);
  m_paint.Line(x, w, x + 5, w);
  m_paint.Line(x + 1, w + 0.5, x + 4, w + 0.5);
  m_paint.Line(x + 2, w + 1, x + 3, w + 1);
}

void BuildSheet::DrawFrameTexts() {
  m_dc.SelectFont(m_title);
  m_dc.SetTextAlign(draw::ta::kCenter | draw::ta::kTop);
  TextTopLeft(148.5, 21,
              Format("液状化簡易判定結果（建築基礎構造設計指針（%d年））", m_edition2001 ? 2001 : 2019));
  m_dc.SetTextAlign(draw::ta::kLeft | draw::ta::kTop);
  m_dc.SelectFont(m_main);
  if (m_doc != nullptr) {
    TextTopLeft(X(2), 37, Format("件名：   %s", cp932::ToUtf8(m_doc->title.View()).c_str()));
    TextTopLeft(X(14), 37, Format("ﾎﾞｰﾘﾝｸﾞNo. %s", cp932::ToUtf8(m_doc->boringNo.View()).c_str()));
    TextTopLeft(X(18), 37, Format("地盤標高：　%5.2fｍ", m_doc->GetGroundElevation()));
    TextTopLeft(X(21) + 5, 37, Format("地下水位：GL-%5.2fｍ", m_doc->GetGroundwaterDepth()));
  }
  DrawColumnHeaders();
  m_dc.SelectFont(m_main);
  for (int z = 5; z < m_scale.range; z += 5) {
    TextTopLeft(X(0) + 1, 70 + z * m_scale.scale, Format("%2d", z));
    TextTopLeft(X(23) + 1, 70 + z * m_scale.scale, Format("%2d", z));
  }
  const double p = X(21);
  TextTopLeft(p + 10, 46, "Ｎ　　　値　●");
  TextTopLeft(p + 7, 53, "10");
  TextTopLeft(p + 15, 53, "20");
  TextTopLeft(p + 23, 53, "30");
  TextTopLeft(p + 31, 53, "40");
  TextTopLeft(p + 5, 60, "ＦＬの深度分布　○");
  TextTopLeft(p + 8, 68, "0.5");
  TextTopLeft(p + 18, 68, "1.0");
  TextTopLeft(p + 28, 68, "1.5");
  DrawResultHeader();
}

// One character per line at the heights 50, 55, 60 and 65.
constexpr double kStack4[] = {50, 55, 60, 65};

void BuildSheet::DrawColumnHeaders() {
  m_dc.SelectFont(m_main);
  auto stack = [&](double x, std::initializer_list<const char*> texts) {
    int i = 0;
    for (const char* text : texts) TextTopLeft(x, kStack4[i++], text);
  };
  auto superscript3 = [&](double x) {
    m_dc.SelectFont(m_super);
    TextTopLeft(x, 67.7, "3");
    m_dc.SelectFont(m_main);
  };
  const char* unit = Si() ? "(kN" : "(tf";
  for (double x : {X(0), X(23)}) {
    TextTopLeft(x + 1, 50, "標");
    TextTopLeft(x + 1, 65, "尺");
    m_dc.SelectFont(m_small);
    TextTopLeft(x + 1, 69, "(m)");
    m_dc.SelectFont(m_main);
  }
  TextTopLeft(X(1) + 4, 50, "柱");
  TextTopLeft(X(1) + 4, 57, "状");
  TextTopLeft(X(1) + 4, 64, "図");
  stack(X(2) + 4, {"地", "層", "深", "度"});
  TextTopLeft(X(2) + 1, 68, "（ｍ）");
  TextTopLeft(X(3) + 4, 50, "層");
  TextTopLeft(X(3) + 4, 65, "厚");
  TextTopLeft(X(3) + 1, 68, "（ｍ）");
  struct Weight {
    int column;
    const char* name;
    double nameX;
  };
  for (const Weight& w : {Weight{4, "γｔ", 2}, Weight{5, "γsat", 1}, Weight{6, "γ’", 4}}) {
    TextTopLeft(X(w.column) + w.nameX, 50, w.name);
    TextTopLeft(X(w.column) + 1, 65, unit);
    TextTopLeft(X(w.column) + 1, 68, " /ｍ )");
    superscript3(X(w.column) + 7);
  }
  stack(X(7) + 4, {"計", "算", "深", "度"});
  TextTopLeft(X(7) + 1, 68, "（ｍ）");
  TextTopLeft(X(8) + 4, 50, "Ｎ");
  TextTopLeft(X(8) + 4, 65, "値");
  struct Stress {
    int column;
    const char* name;
    double nameX;
  };
  const bool fill = m_doc != nullptr && m_doc->fillThickness != 0;
  for (const Stress& s : {Stress{9, "σv", 2}, Stress{10, "σv’", 1}, Stress{11, "σvb’", 1}}) {
    if (s.column == 11 && !fill) continue;
    TextTopLeft(X(s.column) + s.nameX, 50, s.name);
    TextTopLeft(X(s.column) + 1, 65, unit);
    TextTopLeft(X(s.column) + 1, 68, "  /㎡)");
  }
  const int fcSetting = m_doc != nullptr ? m_doc->fcSetting : 0;
  if (fcSetting == 1) {
    TextTopLeft(X(12) + 4, 50, "Fc");
    TextTopLeft(X(12) + 1, 68, "（％）");
  } else if (fcSetting == 2) {
    stack(X(12) + 4, {"シ", "ル", "ト", "分"});
    TextTopLeft(X(12) + 1, 68, "（％）");
  }
  TextTopLeft(X(13) + 4, 50, "粘");
  TextTopLeft(X(13) + 4, 57.5, "土");
  TextTopLeft(X(13) + 4, 65, "分");
  TextTopLeft(X(13) + 1, 68, "（％）");
  stack(X(14) + 4, {"塑", "性", "指", "数"});
  stack(X(15) + 4, {"補", "正", "Ｎ", "値"});
  stack(X(20) + 4, {"低", "減", "率", "β"});
}

void BuildSheet::DrawResultHeader() {
  m_dc.SelectFont(m_main);
  if (m_result == nullptr || m_result->allLGiven == 0) {
    const double magnitude = m_in.params != nullptr ? m_in.params->magnitude : 0.0;
    const double alphaMax = m_in.params != nullptr ? m_in.params->alphaMax : 0.0;
    TextTopLeft(X(17), 49, Format("Ｍ＝ %2.1f", magnitude));
    if (m_edition2001) {
      TextTopLeft(X(17), 55, Format("αｍａｘ＝%5.1f gal", alphaMax));
    } else {
      const std::string text = Format("αｍａｘ＝%5.3f m/s", alphaMax / 100);
      TextTopLeft(X(17), 55, text);
      // The superscript follows the text by its cp932 length: 1.5 mm per byte.
      const int bytes = static_cast<int>(cp932::FromUtf8(text).size());
      m_dc.SelectFont(m_super);
      TextTopLeft(X(17) + (3 * bytes / 2), 54.7, "2");
      m_dc.SelectFont(m_main);
    }
  }
  TextTopLeft(X(16) + 4, 65, "Ｒ");
  TextTopLeft(X(17) + 4, 65, "Ｌ");
  TextTopLeft(X(18) + 3, 65, "ＦＬ");
  TextTopLeft(X(19) + 4, 65, "判");
  TextTopLeft(X(19) + 4, 68, "定");
}

void BuildSheet::DrawBelowFrame() {
  const double yb = Bottom();
  const double left = X(15);
  const double right = X(18);
  const double m = (left + right) / 2;
  const double leftQuarter = (3 * left + right) / 4;
  const double rightQuarter = (left + 3 * right) / 4;
  auto box = [&](double top) {
    const std::array<draw::Point, 4> outline = {m_paint.ToDevice(left, top), m_paint.ToDevice(left, top + 10),
                                                m_paint.ToDevice(right, top + 10),
                                                m_paint.ToDevice(right, top)};
    m_dc.Polyline(outline);
    m_paint.Line(left, top + 5, right, top + 5);
    m_paint.Line(m, top + 5, m, top + 10);
  };
  m_dc.SelectFont(m_main);
  box(yb);
  m_dc.SetTextAlign(draw::ta::kCenter | draw::ta::kTop);
  TextTopLeft(m, yb + 1, "地表最大水平変位Dcy");
  if (m_result != nullptr) {
    const int decimals = std::clamp(m_in.dcyDecimals, 0, 6);
    TextTopLeft(leftQuarter, yb + 6, Format("%*.*f m", decimals + 3, decimals, m_result->Dcy));
    TextTopLeft(rightQuarter, yb + 6, DcyDegree(m_result->Dcy));
  }
  const bool showPL = m_in.showBuildingPL != 0;
  if (showPL) {
    box(yb + 10);
    TextTopLeft(m, yb + 11, "PL法");
    if (m_result != nullptr) {
      TextTopLeft(leftQuarter, yb + 16, Format("%5.2f", m_result->PL));
      TextTopLeft(rightQuarter, yb + 16, PlRankSymbol(m_result->PL));
    }
  }
  m_dc.SetTextAlign(draw::ta::kLeft | draw::ta::kTop);
  m_dc.SelectFont(m_legend);
  const double x = right + 3;
  TextTopLeft(x, yb + 1, "FL値による判定");
  TextTopLeft(x, yb + 4, "　Ｘ：液状化すると判定，○：液状化しないと判定");
  TextTopLeft(x, yb + 8, "Dcyと液状化の程度の関係");
  TextTopLeft(x, yb + 11, "  なし：     0     ，軽微：    ～0.05m， 小 ：0.05～0.10m");
  TextTopLeft(x, yb + 14, "   中 ：0.10～0.20m， 大 ：0.20～0.40m，甚大：0.40m～");
  if (showPL) {
    TextTopLeft(x, yb + 18, "PL法による液状化危険度判定");
    TextTopLeft(x, yb + 21, "　Ｘ：PL＞15 極めて高い，△：15≧PL＞5 高い，○： 5≧PL 低い");
  }
  m_dc.SelectFont(m_main);
}

bool BuildSheet::SelectRowFont(int top, int y, bool denseRule) {
  if (const std::optional<int> narrow = NarrowRowFontHeight(y - top, m_textHeight)) {
    m_dc.SelectFont(MinchoFont(*narrow));
    return true;
  }
  const int count = std::min(m_doc->testCount, kMaxTests);
  if (denseRule && count > 21) {
    const int q = count / 21;
    m_dc.SelectFont(
        MinchoFont(std::max(1, TruncateToDevice(m_paint.Length(2.5) / static_cast<double>(q) * 1.2))));
    return true;
  }
  return false;
}

void BuildSheet::DrawFillRow() {
  const double t = m_doc->fillThickness;
  if (!(t > 0) || m_doc->fillTopIsSurface == 0) return;
  const double yf = m_edition2001 ? (t > 20.5 ? Bottom() : m_scale.Y(t)) : std::min(m_scale.Y(t), Bottom());
  const int top = m_paint.DeviceY(kHeaderBottom);
  const int y = m_paint.DeviceY(yf);
  m_paint.Line(X(1), yf, X(2), yf);
  PaintSoilCell(m_dc, draw::Rect{m_paint.DeviceX(X(1)), top, m_paint.DeviceX(X(2)), y}, 0,
                m_call.printing != 0);
  m_paint.Line(X(2), yf, X(21), yf);
  const bool rowFont = SelectRowFont(top, y, false);
  const char* weightFormat = Si() ? "%5.1f" : "%5.2f";
  m_paint.Text(X(2) + 2, yf, Format("%5.2f", t));
  m_paint.Text(X(3) + 2, yf, Format("%5.2f", t));
  m_paint.Text(X(4) + 2, yf, Format(weightFormat, m_doc->fillUnitWeight));
  m_paint.Text(X(5) + 2, yf, Format(weightFormat, m_doc->fillUnitWeight));
  if (rowFont) m_dc.SelectFont(m_main);
}

void BuildSheet::DrawLayerRows() {
  int top = m_paint.DeviceY(kHeaderBottom);
  const double t = m_doc->fillThickness;
  if (t > 0 && m_doc->fillTopIsSurface != 0) {
    top = m_paint.DeviceY(m_edition2001 ? (t > 20.5 ? Bottom() : m_scale.Y(t))
                                        : std::min(m_scale.Y(t), Bottom()));
  }
  const char* weightFormat = Si() ? "%5.1f" : "%5.2f";
  JudgeDepthCut cut;
  const int count = std::clamp(m_doc->layerCount, 0, kMaxLayers);
  for (int i = 0; i < count; ++i) {
    const double b = m_doc->GetLayerBottomDepth(i);
    double yPaper = 0;
    if (m_edition2001) {
      const RowPlace place = cut.Place(b);
      if (place == RowPlace::Stop) break;
      yPaper = place == RowPlace::AtBottom ? Bottom() : m_scale.Y(b);
    } else {
      yPaper = std::min(m_scale.Y(b), Bottom());
    }
    const int y = m_paint.DeviceY(yPaper);
    m_paint.Line(X(1), yPaper, X(2), yPaper);
    PaintSoilCell(m_dc, draw::Rect{m_paint.DeviceX(X(1)), top, m_paint.DeviceX(X(2)), y},
                  static_cast<unsigned>(m_doc->soilCode[i]), m_call.printing != 0);
    m_paint.Line(X(2), yPaper, X(7), yPaper);
    double thickness = 0;
    if (i == 0) {
      thickness = m_doc->fillThickness >= 0 ? m_doc->layerBottom[0] : b;
    } else {
      thickness = m_doc->layerBottom[i] - m_doc->layerBottom[i - 1];
    }
    const bool rowFont = SelectRowFont(top, y, false);
    m_paint.Text(X(2) + 2, yPaper, Format("%5.2f", b));
    m_paint.Text(X(3) + 2, yPaper, Format("%5.2f", thickness));
    m_paint.Text(X(4) + 2, yPaper, Format(weightFormat, m_doc->gammaT[i]));
    m_paint.Text(X(5) + 2, yPaper, Format(weightFormat, m_doc->gammaSat[i]));
    m_paint.Text(X(6) + 2, yPaper,
                 Format(weightFormat, m_doc->gammaSat[i] - (Si() ? m_in.conversionFactor : 1.0)));
    if (rowFont) m_dc.SelectFont(m_main);
    top = y;
    if (!m_edition2001 && b >= m_scale.range) break;
  }
}

void BuildSheet::DrawPointRows() {
  int top = m_paint.DeviceY(m_doc->fillTopIsSurface != 0 ? m_scale.Y(m_doc->fillThickness) : kHeaderBottom);
  JudgeDepthCut cut;
  std::optional<draw::Point> previousN;
  std::optional<draw::Point> previousFL;
  const double plotLeft = X(21);
  const double plotRight = X(23);
  const int count = std::clamp(m_doc->testCount, 0, kMaxTests);
  for (int i = 0; i < count; ++i) {
    const double z = m_doc->GetCalcDepth(i);
    double yPaper = m_scale.Y(z);
    if (m_edition2001) {
      const RowPlace place = cut.Place(z);
      if (place == RowPlace::Stop) break;
      if (place == RowPlace::AtBottom) yPaper = Bottom();
    }
    const int y = m_paint.DeviceY(yPaper);
    m_paint.Line(X(7), yPaper, X(21), yPaper);
    const bool rowFont = SelectRowFont(top, y, true);
    DrawPointRow(i, z, y, top);

    const draw::Point n = {m_paint.DeviceX(PlotX(m_doc->nValue[i], 0.8, plotLeft, plotRight)), y};
    m_dc.SelectBrush(draw::BlackBrush());
    m_dc.Ellipse(n.x - m_r, n.y - m_r, n.x + m_r, n.y + m_r);
    m_dc.SelectBrush(draw::WhiteBrush());
    if (previousN) m_paint.LineDevice(*previousN, n);
    previousN = n;
    if (!(m_edition2001 && z > 20)) {
      const draw::Point fl = {m_paint.DeviceX(PlotX(m_result->FL[i], 20, plotLeft, plotRight)), y};
      m_dc.Ellipse(fl.x - m_r, fl.y - m_r, fl.x + m_r, fl.y + m_r);
      if (previousFL) m_paint.LineDevice(*previousFL, fl);
      previousFL = fl;
    }
    if (rowFont) m_dc.SelectFont(m_main);
    top = y;
  }
}

void BuildSheet::DrawPointRow(int i, double z, int y, int /*rowHeightTop*/) {
  const char* stressFormat = Si() ? "%5.1f" : "%5.2f";
  const bool notTarget = m_result->notApplicable[i] != 0;
  const bool beyondJudgement = m_edition2001 && z > 20;
  auto at = [&](double x, const std::string& text) {
    const int dx = m_paint.DeviceX(x);
    m_dc.TextOut(dx, y, text);
  };
  m_dc.SetTextAlign(draw::ta::kLeft | draw::ta::kBottom);
  at(X(7) + 2, Format("%5.2f", z));
  at(X(8) + 2, Format("%3g", m_doc->nValue[i]));
  at(X(9) + 2, Format(stressFormat, m_in.stress->GetTotalStress(i)));
  at(X(10) + 2, Format(stressFormat, m_in.stress->GetEffectiveStress(i)));
  if (m_doc->fillThickness != 0) at(X(11) + 2, Format(stressFormat, m_in.stress->sigmaVe[i]));
  const double fines = m_doc->fcSetting == 1 ? m_doc->fc[i] : m_doc->fcSetting == 2 ? m_doc->silt[i] : -1;
  if (fines >= 0) at(X(12) + 2, Format("%5.1f", fines));
  if (m_doc->clay[i] >= 0) at(X(13) + 2, Format("%5.1f", m_doc->clay[i]));
  if (m_doc->ip[i] >= 0) at(X(14) + 2, Format("%5.1f", m_doc->ip[i]));
  at(X(15) + 2, notTarget ? std::string("*****") : Format("%5.1f", m_result->Na[i]));
  at(X(20) + 2, beyondJudgement ? std::string("*****") : Format("%5.2f", m_result->beta[i]));

  const double r = m_result->R[i];
  const double fl = m_result->FL[i];
  m_dc.SetTextAlign(draw::ta::kCenter | draw::ta::kBottom);
  if (beyondJudgement || (r == 2.0 && fl == 2.0) || notTarget) {
    at(X(16) + 5, "*****");
    at(X(17) + 5, "*****");
    at(X(18) + 5, "*****");
  } else {
    FormatToBuffer(g_TextBuffer, FormatFixedWidth(r, 5, m_result->rlGiven[i] != 0).c_str(), r);
    at(X(16) + 5, g_TextBuffer);
    at(X(17) + 5, Format(m_result->lGiven[i] != 0 ? "[%5.3f]" : "%5.3f", m_result->L[i]));
    FormatToBuffer(g_TextBuffer, FormatFixedWidth(fl, 5, false).c_str(), fl);
    at(X(18) + 5, g_TextBuffer);
  }
  m_dc.SetTextAlign(draw::ta::kLeft | draw::ta::kBottom);
  at(X(19) + 4, beyondJudgement ? "*" : (fl < 1.0 ? "Ｘ" : "○"));
}

}  // namespace

int BuildDepthRange(FigureKind kind, const BoringRecord* document) {
  return kind == figure::kBuild2001 ? 21 : Building2019DepthRange(document);
}

void DrawBuildGraphNew(const FigureCall& call, const FigureInputs& inputs, const BuildResult* result) {
  BuildSheet sheet(call, inputs, result);
  sheet.Draw();
}

}  // namespace figures
