// SPDX-License-Identifier: MIT
// The layer rows of the tables with a boring log: the boring-log cell filled by the soil pattern, the
// rules and the layer values, placed by stored depths and the judgement cut (port, reclaimed land,
// fire service) or on a depth scale (older road bridge, building). Paper millimetres.
#pragma once

#include <array>
#include <optional>

#include "views/figures/figurelayout.h"
#include "views/figures/sheetpainter.h"

struct BoringRecord;

namespace figures {

// The stored thickness of layer i: its bottom, less the bottom of the layer above it.
double StoredThickness(const BoringRecord& doc, int i);

// One layer row of a table with a boring log: the rule at the layer's line y, the boring-log cell
// from the previous line to y filled by the composite-code rule, the rule across the value columns,
// and bottom, thickness, γt, γsat and γ′ at valueX (with the context's alignment, on the line y),
// each kept in its cell: the five cells share the width from logRight to valuesRight. A row lower
// than `textHeight` device units writes its values in a font as high as the row.
struct LayerRowStyle {
  double logLeft = 40;  // boring-log column
  double logRight = 50;
  double valuesRight = 100;        // end of the rule across the layer columns
  std::array<double, 5> valueX{};  // bottom, thickness, γt, γsat, γ′
  const char* weightFormat = "%5.2f";
  double gammaW = 9.81;  // γ′ = γsat − γw
  int textHeight = 0;    // character height of the row font in device units
  int printing = 0;
  bool transparentValues = true;  // the values drawn with a transparent background
};
void DrawLayerRow(SheetPainter& paint, const BoringRecord& doc, int layer, double y, int topDevice,
                  const LayerRowStyle& style);
// The same with the layer's bottom and thickness given (depths other than the stored ones).
void DrawLayerRow(SheetPainter& paint, const BoringRecord& doc, int layer, double y, int topDevice,
                  const LayerRowStyle& style, double bottom, double thickness);
// The style of a sheet's layer rows: values at valueX, weights in weightFormat, γw of the unit
// system, the character height of the context's selected font.
LayerRowStyle MakeLayerRowStyle(SheetPainter& paint, const std::array<double, 5>& valueX,
                                const char* weightFormat, int displayUnit, double conversionFactor,
                                int printing);

// The 5 mm/m sheets (fire-service new standard, reclaimed land): depth 0 at y 71, 21 m on the bottom
// rule at y 176; rows cut at the judgement depth (JudgeDepthCut). The paper y of a row at depth z,
// nothing when the rows end here.
constexpr double kJudgedSheetTop = 71.0;
constexpr double kJudgedSheetBottom = 176.0;
std::optional<double> JudgedRowY(JudgeDepthCut& cut, double z);
// The layer rows of a 5 mm/m sheet, stored bottoms, by the cut.
void DrawJudgedLayerRows(SheetPainter& paint, const BoringRecord& doc, const LayerRowStyle& style);

// Layer rows of the 5 mm-per-metre sheets: boring-log cell from logLeft to logLeft + 10, the row
// line to logLeft + 60, and left/bottom texts at logLeft + 12, 22, 32, 42, 52: bottom depth,
// thickness, γt, γsat, γ′. Rows are placed by the 20 m cut or, without it, held to the bottom and
// ended at the first layer reaching the range. Each row is a DrawLayerRow with an opaque background.
// The caller selects the main font (selected again after a narrow row) and left/bottom alignment.
struct StackedLayerRows {
  double logLeft = 30;
  DepthScale scale;
  bool judgedTo20m = true;  // the 20 m cut; otherwise held to the bottom line
  double fillAbove = 0;     // a fill drawn above the stored surface (FillDrawnAbove), added to the depths
  int displayUnit = 0;
  double conversionFactor = 9.81;
  int printing = 0;
  int textHeight = 0;
  void Draw(SheetPainter& paint, const BoringRecord& document, int top) const;
};

}  // namespace figures
