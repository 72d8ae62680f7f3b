// SPDX-License-Identifier: MIT
// Layout pieces shared by the result figures: the depth scale of a sheet, the cut of layer and
// point rows at the judgement depth, the row font of narrow rows, the N-value and FL plot
// positions and the labels of PL, CNL, DE and Dcy.
#pragma once

#include <optional>
#include <string>

#include "platform/drawing/dc.h"

struct BoringRecord;

namespace figures {

// Depth scale of a sheet: a depth z (m) is drawn at y = top + z·scale (paper mm); the table body
// ends at Bottom() = top + range·scale.
struct DepthScale {
  int range = 21;      // metres shown (1-210)
  double scale = 5.0;  // mm per metre
  double top = 75.0;   // paper y of depth 0
  double Y(double z) const { return top + z * scale; }
  double Bottom() const { return top + range * scale; }
};

// scale = (210 div range) / 2 for a range clamped to 1-210 (beyond 210 m the scale would be 0).
DepthScale MakeDepthScale(int range, double top);

// The thickness of the fill that a sheet measuring from the top of the fill draws above the stored
// surface: a positive fill whose top is the surface, else 0. An excavation draws nothing above it.
double FillDrawnAbove(const BoringRecord& document);

// Depth range of the road-family sheet: 21 with the whole-depth switch 0 or without tests;
// otherwise the larger of 21 and the last calculation depth, plus a positive fill when its top is
// the surface, rounded up.
int RoadDepthRange(const BoringRecord* document, int wholeDepth);
// Depth range of the building 2019 sheet: the last calculation depth (plus a positive fill with
// its top as surface) rounded up, at least 1; raised to 21 when more than one test and the range
// per test exceeds 0.5 m; 21 without a document or without tests.
int Building2019DepthRange(const BoringRecord* document);

// Where a layer or point row is drawn.
enum class RowPlace {
  AtDepth,   // at y(z)
  AtBottom,  // on the sheet's bottom line
  Stop       // not drawn; the rows end here
};

// The cut of the building, fire and reclaimed figures: rows at or below 20 m are counted; a row
// deeper than the pin depth (20.5 m; 21 m on the compact building sheet) is pinned to the bottom
// when it is the first one at 20 m or deeper, otherwise the rows end. A depth on a limit (within
// kSameDepth of numlib/layermembership.h) is on it. One instance per row loop.
class JudgeDepthCut {
 public:
  explicit JudgeDepthCut(double pinDepth = 20.5) : m_pinDepth(pinDepth) {}
  RowPlace Place(double z);

 private:
  double m_pinDepth;
  int m_deepCount = 0;
};

// The road-family cut: with the whole-depth switch 0 a row deeper than 20.5 m (not on it) is drawn on
// the bottom line and is the last one; with the switch on a row is limited to the bottom line.
struct RoadRowCut {
  int wholeDepth = 0;
  // Paper y of the row and whether it ends the loop.
  double Y(const DepthScale& scale, double z, bool* last) const;
};

// Height in device units of the font for a row whose band (from the previous row's line to this
// row's line) is `band` device units high, when the band is lower than the normal text height
// `textHeight`; nothing when the normal font fits. A band of 0 or less still gets a font of 1 unit
// (values of rows at the same depth then stay as small dots instead of a default-sized text).
std::optional<int> NarrowRowFontHeight(int band, int textHeight);

// x of a value on a plot axis: left + value·mmPerUnit, at most right, at least left.
double PlotX(double value, double mmPerUnit, double left, double right);

// Road-bridge correction factor CNL from PL: 0 up to 5, (0.2·PL − 1) / 3 up to 20, else 1.
double CnlFromPl(double pl);
// DE label: "0", "1/6", "1/3", "2/3" or "1".
std::string DeLabel(double de);
// PL risk symbol: "Ｘ" above 15, "△" above 5, else "○".
std::string PlRankSymbol(double pl);
// Degree of liquefaction for a ground displacement Dcy (m).
std::string DcyDegree(double dcy);

}  // namespace figures
