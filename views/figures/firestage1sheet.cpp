// SPDX-License-Identifier: MIT
#include "views/figures/firestage1sheet.h"

#include <algorithm>

#include "document/boringrecord.h"
#include "numlib/layermembership.h"
#include "platform/cp932text.h"
#include "views/figures/firestage1rules.h"
#include "views/figures/sheetparts.h"

namespace figures {

namespace {

// The depth axis is y = 65 + 10 z, so 20 m falls on the frame's bottom at 265. Example: 3.5 m is
// at y 100.
constexpr double kTableTop = 65.0;  // depth 0
constexpr double kMmPerMetre = 10.0;
constexpr double kSheetDepth = 20.0;  // m at the frame's bottom; deeper layers are not drawn

double DepthY(double z) { return kTableTop + kMmPerMetre * z; }

class Stage1Sheet {
 public:
  Stage1Sheet(const FigureCall& call, const FigureInputs& inputs)
      : m_call(call),
        m_doc(inputs.document),
        m_paint(call.dc, call.coord, call.deviceRect),
        m_dc(call.dc),
        m_font(GothicFont(m_paint.Length(3.4))) {}

  void Draw();

 private:
  void Aligned(double x, double y, unsigned align, const std::string& text) {
    m_dc.SetTextAlign(align);
    m_paint.Text(x, y, text);
  }
  // A value kept in its cell from paper x left to right (SheetPainter::TextInCell).
  void InCell(double x, double y, unsigned align, double left, double right, const std::string& text) {
    m_dc.SetTextAlign(align);
    m_paint.TextInCell(x, y, left, right, text);
  }
  void DrawFrame();
  void DrawLayers();
  void DrawPoints();

  const FigureCall& m_call;
  const BoringRecord* m_doc;
  SheetPainter m_paint;
  draw::Dc& m_dc;
  draw::Font m_font;
};

constexpr unsigned kLeftTop = draw::ta::kLeft | draw::ta::kTop;
constexpr unsigned kCentreTop = draw::ta::kCenter | draw::ta::kTop;
constexpr unsigned kRightTop = draw::ta::kRight | draw::ta::kTop;

void Stage1Sheet::Draw() {
  DrawScreenOutline(m_paint, 210, 297, m_call.printing);
  const draw::Font previous = m_dc.SelectFont(m_font);
  Aligned(105, 23, kCentreTop, "第一段階基準の適合確認計算書（その３）");
  UnderlinedText(m_paint, 29.5, 35, "地盤の計算結果書");
  if (m_doc != nullptr) {
    UnderlinedText(m_paint, 29.5, 43,
                   Format("%s %s", "Ｂｏｒ．No.", cp932::ToUtf8(m_doc->boringNo.View()).c_str()));
    UnderlinedText(m_paint, 105, 43, Format("%s %.2f m", "地下水位　ＧＬ－", m_doc->groundwaterDepth));
  }
  DrawFrame();
  // Ticks mark each whole metre from 1 to 19. Only the 1 m tick carries the unit; the others get a
  // trailing space.
  for (int m = 1; m <= 19; ++m) {
    m_paint.Line(57, DepthY(m), 62, DepthY(m));
    Aligned(55, DepthY(m), kRightTop, Format(m == 1 ? "%im" : "%i ", m));
  }
  Aligned(49, 56, kCentreTop, "深　度");
  Aligned(87.5, 56, kCentreTop, "土　質　名");
  Aligned(126, 56, kCentreTop, "Ｎ値");
  Aligned(151.5, 56, kCentreTop, "Ｆｃ");
  Aligned(177, 56, kCentreTop, "Ｄ50");
  if (m_doc != nullptr) {
    DrawLayers();
    DrawPoints();
  }
  // Restores left/top alignment and the font that was selected before Draw.
  m_dc.SetTextAlign(kLeftTop);
  m_dc.SelectFont(previous);
}

void Stage1Sheet::DrawFrame() {
  DrawHeavyOutline(m_paint, {{36, 51}, {190, 51}, {190, 265}, {36, 265}, {36, 51}}, m_call.printing);
  m_paint.Line(36, 65, 190, 65);
  for (double x : {62.0, 113.0, 139.0, 164.0}) m_paint.Line(x, 51, x, 265);
}

void Stage1Sheet::DrawLayers() {
  const int count = std::clamp(m_doc->layerCount, 0, kMaxLayers);
  double previousBottom = 0;
  for (int i = 0; i < count; ++i) {
    const double b = m_doc->layerBottom[i];
    // Layers are taken in stored order, and the first bottom deeper than 20 m ends the list. That
    // layer's name is not written.
    if (numlib::DepthBelow(b, kSheetDepth)) break;
    m_paint.Line(62, DepthY(b), 113, DepthY(b));
    // The bottom depth is right-aligned at x 75, just below its boundary line in the soil column.
    Aligned(75, DepthY(b), kRightTop, Format("%.2f", b));
    // The name is centred halfway between the previous bottom (0 for the first layer) and this
    // bottom.
    Aligned(86, DepthY((previousBottom + b) / 2), kCentreTop, cp932::ToUtf8(m_doc->layerName[i].View()));
    previousBottom = b;
  }
}

void Stage1Sheet::DrawPoints() {
  const int count = std::clamp(m_doc->testCount, 0, kMaxTests);
  for (int i = 0; i < count; ++i) {
    const double z = m_doc->calcDepth[i];
    // Stops at the first point deeper than 15 m, so later points are assumed to be deeper too.
    if (numlib::DepthBelow(z, kFirstStageDepthLimit)) break;
    const double y = DepthY(z);
    if (i > 0) {
      // A separator runs halfway between this point and the previous one, across the N, Fc and D50
      // columns. Example: points at 2.3 and 3.3 m sit at y 88 and 98, with the separator at 93.
      const double middle = (DepthY(m_doc->calcDepth[i - 1]) + y) / 2;
      m_paint.Line(113, middle, 190, middle);
    }
    InCell(128, y, kRightTop, 113, 139, Format("%g", m_doc->nValue[i]));
    // Points in a non-liquefiable layer show their N-value but leave Fc and D50 empty.
    if (InNonLiquefiableLayer(*m_doc, z)) continue;
    // Optional values that were not given (negative) leave their cells empty.
    if (m_doc->fc[i] >= 0) InCell(154, y, kRightTop, 139, 164, Format("%g", m_doc->fc[i]));
    if (m_doc->d50[i] >= 0) InCell(169, y, kLeftTop, 164, 190, Format("%.3f", m_doc->d50[i]));
  }
}

}  // namespace

void DrawFireStage1Sheet(const FigureCall& call, const FigureInputs& inputs) {
  Stage1Sheet sheet(call, inputs);
  sheet.Draw();
}

}  // namespace figures
