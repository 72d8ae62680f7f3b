// SPDX-License-Identifier: MIT
// Pieces shared by the port, reclaimed-land and fire-service sheets: fonts, the screen outline of a
// sheet, the heading items above the table, the unit labels of the column headers, layer rows of the
// boring log. Paper millimetres, origin at the sheet's top-left corner.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "views/figures/figurelayout.h"
#include "views/figures/sheetpainter.h"
#include "views/figures/sheetparts.h"

struct BoringRecord;

namespace figures {

// "ＭＳ ゴシック" of a height in device units (at least 1).
draw::Font GothicFont(int height);

// "ＭＳ 明朝" with escapement 900: text running upward.
draw::Font UpwardMinchoFont(int height);

// On screen (printing 0) the outline (0, 0)-(width, height) mm with the context's current pen and
// brush; nothing on paper.
void DrawScreenOutline(SheetPainter& paint, double width, double height, int printing);

// The outer frame (left, top)-(right, bottom) with a pen 3 units wide when printing, 1 on screen,
// its right and bottom edges one device unit further out, not filled; the previous pen and brush
// are selected again.
void DrawHeavyFrame(SheetPainter& paint, double left, double top, double right, double bottom, int printing);

// A text with its top-left corner at (x, y) followed by an underline along its width.
void UnderlinedText(SheetPainter& paint, double x, double y, const std::string& text);

// One layer row of a table with a boring log: the rule at the layer's line y, the boring-log cell
// from the previous line to y filled by the composite-code rule, the rule across the value columns,
// and bottom, thickness, γt, γsat and γ′ at valueX (with the context's alignment, on the line y). A
// row lower than `textHeight` device units writes its values in a font as high as the row.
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

// Radius in device units of the point marks of the charts: the device length of `mm` divided by
// 2.4, truncated.
int ChartPointRadius(const SheetPainter& paint, double mm);

// Predicted rank of the port and reclaimed-land sheets: 1 "Ⅰ", 2 "Ⅱ", 3 "Ⅲ", any other value "Ⅳ".
const char* RankNumeral(int rank);

// γw of the figures: 1.0 tf/m³ in the gravitational system, the conversion factor in SI.
inline double GammaW(int displayUnit, double conversionFactor) {
  return displayUnit == 0 ? conversionFactor : 1.0;
}

}  // namespace figures
