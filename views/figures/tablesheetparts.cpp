// SPDX-License-Identifier: MIT
#include "views/figures/tablesheetparts.h"

#include <algorithm>
#include <optional>

#include "document/boringrecord.h"
#include "platform/cp932text.h"
#include "views/canvas/convertcoord.h"
#include "views/canvas/pattern.h"
#include "views/figures/figurelayout.h"

namespace figures {

// A height of 0 or below becomes 1, so GothicFont(0) still has height 1 when a small millimetre
// length truncates to nothing.
draw::Font GothicFont(int height) {
  draw::Font font;
  font.face = "ＭＳ ゴシック";
  font.height = std::max(1, height);
  return font;
}

// Starts from MinchoFont, so the face and any height handling come from it; only the escapement is
// changed here.
draw::Font UpwardMinchoFont(int height) {
  draw::Font font = MinchoFont(height);
  font.escapement = 900;
  return font;
}

void DrawScreenOutline(SheetPainter& paint, double width, double height, int printing) {
  // Returns before any drawing when printing, so only the on-screen view gets the sheet border.
  if (printing != 0) return;
  const draw::Point a = paint.ToDevice(0, 0);
  const draw::Point b = paint.ToDevice(width, height);
  paint.Dc().Rectangle(a.x, a.y, b.x, b.y);
}

void DrawHeavyFrame(SheetPainter& paint, double left, double top, double right, double bottom, int printing) {
  draw::Dc& dc = paint.Dc();
  // The pen width depends only on printing being nonzero, so any nonzero value gives the 3-unit
  // pen.
  const draw::Pen previousPen = dc.SelectPen(draw::Pen{draw::PenStyle::Solid, printing != 0 ? 3 : 1});
  const draw::Brush previousBrush = dc.SelectBrush(draw::NullBrush());
  const draw::Point a = paint.ToDevice(left, top);
  const draw::Point b = paint.ToDevice(right, bottom);
  // Adding 1 moves the right and bottom edges one device unit past the converted corner; the null
  // brush leaves the inside unpainted.
  dc.Rectangle(a.x, a.y, b.x + 1, b.y + 1);
  // The brush and pen are put back in the reverse order of selection, so the caller's context is
  // as before.
  dc.SelectBrush(previousBrush);
  dc.SelectPen(previousPen);
}

void UnderlinedText(SheetPainter& paint, double x, double y, const std::string& text) {
  draw::Dc& dc = paint.Dc();
  // Left/top alignment is forced because the underline below is measured from the text's top; the
  // caller's alignment is restored at the end.
  const unsigned previous = dc.SetTextAlign(draw::ta::kLeft | draw::ta::kTop);
  const draw::Point at = paint.ToDevice(x, y);
  dc.TextOut(at.x, at.y, text);
  const draw::TextMetrics metrics = dc.GetTextMetrics();
  const int width = dc.GetTextExtent(text).cx;
  // The underline sits below the baseline by half the descent, but at least 1 unit: ascent 20 and
  // descent 5 give top + 22, and descent 1 gives top + 21.
  const int underline = at.y + metrics.ascent + std::max(1, metrics.descent / 2);
  paint.LineDevice({at.x, underline}, {at.x + width, underline});
  dc.SetTextAlign(previous);
}

void DrawLayerRow(SheetPainter& paint, const BoringRecord& doc, int layer, double y, int topDevice,
                  const LayerRowStyle& style) {
  const double bottom = doc.layerBottom[layer];
  // The first layer is measured from depth 0; bottoms 2.5 and 4.0 give layer 1 a thickness of 1.5.
  const double thickness = layer == 0 ? bottom : bottom - doc.layerBottom[layer - 1];
  DrawLayerRow(paint, doc, layer, y, topDevice, style, bottom, thickness);
}

void DrawLayerRow(SheetPainter& paint, const BoringRecord& doc, int layer, double y, int topDevice,
                  const LayerRowStyle& style, double bottom, double thickness) {
  draw::Dc& dc = paint.Dc();
  const int yDevice = paint.DeviceY(y);
  paint.Line(style.logLeft, y, style.logRight, y);
  // The log cell spans from topDevice, the previous row's line, down to this row's line.
  PaintSoilCell(dc,
                draw::Rect{paint.DeviceX(style.logLeft), topDevice, paint.DeviceX(style.logRight), yDevice},
                static_cast<unsigned>(doc.soilCode[layer]), style.printing != 0);
  if (style.transparentValues) dc.SetBkMode(draw::BkMode::Transparent);
  paint.Line(style.logRight, y, style.valuesRight, y);
  // rowFont stays in scope until return, so the narrow font is selected only while the five values
  // are written.
  std::optional<ScopedFont> rowFont;
  if (const std::optional<int> narrow = NarrowRowFontHeight(yDevice - topDevice, style.textHeight)) {
    rowFont.emplace(dc, MinchoFont(*narrow));
  }
  const double values[5] = {bottom, thickness, doc.gammaT[layer], doc.gammaSat[layer],
                            doc.gammaSat[layer] - style.gammaW};
  for (int k = 0; k < 5; ++k) {
    // Depth and thickness always use "%5.2f"; only the three unit weights follow weightFormat.
    paint.Text(style.valueX[static_cast<std::size_t>(k)], y, Format(k < 2 ? "%5.2f" : style.weightFormat, values[k]));
  }
}

LayerRowStyle MakeLayerRowStyle(SheetPainter& paint, const std::array<double, 5>& valueX,
                                const char* weightFormat, int displayUnit, double conversionFactor,
                                int printing) {
  LayerRowStyle style;
  style.valueX = valueX;
  style.weightFormat = weightFormat;
  style.gammaW = GammaW(displayUnit, conversionFactor);
  // textHeight comes from whatever font is selected at this call, so the row font must be selected
  // first.
  style.textHeight = paint.Dc().GetTextMetrics().height;
  style.printing = printing;
  return style;
}

std::optional<double> JudgedRowY(JudgeDepthCut& cut, double z) {
  switch (cut.Place(z)) {
    case RowPlace::Stop:
      return std::nullopt;
    case RowPlace::AtBottom:
      return kJudgedSheetBottom;
    default:
      // 5 mm per metre below y 71: depth 10 m gives y 121, and 21 m gives 176, the bottom rule.
      return kJudgedSheetTop + 5 * z;
  }
}

void DrawJudgedLayerRows(SheetPainter& paint, const BoringRecord& doc, const LayerRowStyle& style) {
  // top holds the previous row's device y, so each log cell starts where the last row ended.
  int top = paint.DeviceY(kJudgedSheetTop);
  JudgeDepthCut cut;
  // A negative count draws nothing, and counts above kMaxLayers are cut to kMaxLayers.
  const int count = std::clamp(doc.layerCount, 0, kMaxLayers);
  for (int i = 0; i < count; ++i) {
    const std::optional<double> y = JudgedRowY(cut, doc.layerBottom[i]);
    // The first depth the cut stops ends all rows, including the deeper ones.
    if (!y) break;
    DrawLayerRow(paint, doc, i, *y, top, style);
    top = paint.DeviceY(*y);
  }
}

int ChartPointRadius(const SheetPainter& paint, double mm) {
  // A length of 30 device units gives 30 / 2.4 = 12.5, truncated to 12.
  return TruncateToDevice(paint.Length(mm) / 2.4);
}

const char* RankNumeral(int rank) {
  switch (rank) {
    case 1:
      return "Ⅰ";
    case 2:
      return "Ⅱ";
    case 3:
      return "Ⅲ";
    default:
      return "Ⅳ";
  }
}

}  // namespace figures
