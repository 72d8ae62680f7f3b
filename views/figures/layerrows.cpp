// SPDX-License-Identifier: MIT
#include "views/figures/layerrows.h"

#include <algorithm>
#include <optional>

#include "document/boringrecord.h"
#include "views/canvas/pattern.h"
#include "views/figures/sheetparts.h"

namespace figures {

// Draws the layer rows of boring-log tables in paper millimetres. Each row is one DrawLayerRow
// call: the rule at the row's line, the soil cell from the previous row's device y down to it, and
// bottom, thickness, γt, γsat and γ′ in five equal cells. The stored thickness is the first
// layer's bottom, and for later layers the difference of two bottoms. Callers walk the layers in
// order and pass each row's device y as the next top. DrawJudgedLayerRows places rows by
// JudgeDepthCut at 5 mm per metre; StackedLayerRows uses that cut or a depth scale held to its
// bottom.
double StoredThickness(const BoringRecord& doc, int i) {
  return i == 0 ? doc.layerBottom[0] : doc.layerBottom[i] - doc.layerBottom[i - 1];
}

void DrawLayerRow(SheetPainter& paint, const BoringRecord& doc, int layer, double y, int topDevice,
                  const LayerRowStyle& style) {
  DrawLayerRow(paint, doc, layer, y, topDevice, style, doc.layerBottom[layer], StoredThickness(doc, layer));
}

void DrawLayerRow(SheetPainter& paint, const BoringRecord& doc, int layer, double y, int topDevice,
                  const LayerRowStyle& style, double bottom, double thickness) {
  draw::Dc& dc = paint.Dc();
  const int yDevice = paint.DeviceY(y);
  paint.Line(style.logLeft, y, style.logRight, y);
  PaintSoilCell(dc,
                draw::Rect{paint.DeviceX(style.logLeft), topDevice, paint.DeviceX(style.logRight), yDevice},
                static_cast<unsigned>(doc.soilCode[layer]), style.printing != 0);
  // This only switches to transparent; with transparentValues false, the context keeps its current
  // mode.
  if (style.transparentValues) dc.SetBkMode(draw::BkMode::Transparent);
  paint.Line(style.logRight, y, style.valuesRight, y);
  const ScopedRowFont rowFont(dc, topDevice, yDevice, style.textHeight);
  const double values[5] = {bottom, thickness, doc.gammaT[layer], doc.gammaSat[layer],
                            doc.gammaSat[layer] - style.gammaW};
  const double cellWidth = (style.valuesRight - style.logRight) / 5;
  for (int k = 0; k < 5; ++k) {
    const double left = style.logRight + k * cellWidth;
    paint.TextInCell(style.valueX[static_cast<std::size_t>(k)], y, left, left + cellWidth,
                     Format(k < 2 ? "%5.2f" : style.weightFormat, values[k]));
  }
}

LayerRowStyle MakeLayerRowStyle(SheetPainter& paint, const std::array<double, 5>& valueX,
                                const char* weightFormat, int displayUnit, double conversionFactor,
                                int printing) {
  LayerRowStyle style;
  style.valueX = valueX;
  style.weightFormat = weightFormat;
  style.gammaW = WaterUnitWeight(displayUnit, conversionFactor);
  style.textHeight = paint.Dc().GetTextMetrics().height;
  style.printing = printing;
  return style;
}

// Rows sit 5 mm per metre below the top, so z = 4 gives 71 + 20 = 91. The cut may instead pin the
// row to the bottom rule or end the rows.
std::optional<double> JudgedRowY(JudgeDepthCut& cut, double z) {
  switch (cut.Place(z)) {
    case RowPlace::Stop:
      return std::nullopt;
    case RowPlace::AtBottom:
      return kJudgedSheetBottom;
    default:
      return kJudgedSheetTop + 5 * z;
  }
}

void DrawJudgedLayerRows(SheetPainter& paint, const BoringRecord& doc, const LayerRowStyle& style) {
  int top = paint.DeviceY(kJudgedSheetTop);
  JudgeDepthCut cut;
  const int count = std::clamp(doc.layerCount, 0, kMaxLayers);
  for (int i = 0; i < count; ++i) {
    const std::optional<double> y = JudgedRowY(cut, doc.layerBottom[i]);
    if (!y) break;
    DrawLayerRow(paint, doc, i, *y, top, style);
    top = paint.DeviceY(*y);
  }
}

void StackedLayerRows::Draw(SheetPainter& paint, const BoringRecord& document, int top) const {
  LayerRowStyle style;
  style.logLeft = logLeft;
  style.logRight = logLeft + 10;
  style.valuesRight = logLeft + 60;
  style.valueX = {logLeft + 12, logLeft + 22, logLeft + 32, logLeft + 42, logLeft + 52};
  style.weightFormat = displayUnit == 0 ? "%5.1f" : "%5.2f";
  style.gammaW = WaterUnitWeight(displayUnit, conversionFactor);
  style.textHeight = textHeight;
  style.printing = printing;
  style.transparentValues = false;
  JudgeDepthCut cut;
  const int count = std::clamp(document.layerCount, 0, kMaxLayers);
  for (int i = 0; i < count; ++i) {
    // fillAbove moves every bottom down by the fill; the shown bottom is this moved depth, while
    // the thickness stays the stored one.
    const double b = document.layerBottom[i] + fillAbove;
    double yPaper = 0;
    if (judgedTo20m) {
      const RowPlace place = cut.Place(b);
      if (place == RowPlace::Stop) break;
      yPaper = place == RowPlace::AtBottom ? scale.Bottom() : scale.Y(b);
    } else {
      // Without the cut, a layer deeper than the range is held on the bottom line.
      yPaper = std::min(scale.Y(b), scale.Bottom());
    }
    DrawLayerRow(paint, document, i, yPaper, top, style, b, StoredThickness(document, i));
    top = paint.DeviceY(yPaper);
    // The first layer reaching the range ends the rows when the cut is off.
    if (!judgedTo20m && b >= scale.range) break;
  }
}

}  // namespace figures
