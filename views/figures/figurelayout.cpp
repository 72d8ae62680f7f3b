// SPDX-License-Identifier: MIT
#include "views/figures/figurelayout.h"

#include <algorithm>
#include <cmath>

#include "document/boringrecord.h"
#include "numlib/layermembership.h"

namespace figures {

namespace {
// Upper limit of a depth range; at 210 m MakeDepthScale gives (210 / 210) / 2 = 0.5 mm per metre,
// and any larger range would make the integer division 0.
constexpr int kMaxRange = 210;

// Last calculation depth plus a positive fill whose top is the surface; nullopt without tests.
std::optional<double> LastShownDepth(const BoringRecord* document) {
  if (document == nullptr || document->testCount <= 0) return std::nullopt;
  // The index is clamped so a test count above kMaxTests still reads the last stored calculation
  // depth.
  double z = document->calcDepth[std::min(document->testCount, kMaxTests) - 1];
  if (const double fill = FillDrawnAbove(*document); fill > 0) z += fill;
  return z;
}

int CeilRange(double z) {
  // A non-finite depth gets the widest range instead of being cast to int.
  if (!std::isfinite(z)) return kMaxRange;
  // Rounds up and keeps 1-210: 14.2 m gives 15, 0.3 m gives 1, 250 m gives 210.
  return static_cast<int>(std::clamp(std::ceil(z), 1.0, static_cast<double>(kMaxRange)));
}
}  // namespace

double FillDrawnAbove(const BoringRecord& document) {
  return document.fillThickness > 0 && document.fillTopIsSurface != 0 ? document.fillThickness : 0.0;
}

DepthScale MakeDepthScale(int range, double top) {
  DepthScale result;
  result.range = std::clamp(range, 1, kMaxRange);
  // Integer division before halving: range 21 gives 210 / 21 = 10, so 5 mm per metre; range 30
  // gives 7, so 3.5; range 100 gives 2, so 1.0.
  result.scale = (210 / result.range) / 2.0;
  result.top = top;
  return result;
}

int RoadDepthRange(const BoringRecord* document, int wholeDepth) {
  if (wholeDepth == 0) return 21;
  const std::optional<double> last = LastShownDepth(document);
  if (!last) return 21;
  return std::max(21, CeilRange(*last));
}

int Building2019DepthRange(const BoringRecord* document) {
  const std::optional<double> last = LastShownDepth(document);
  if (!last) return 21;
  int range = CeilRange(*last);
  const int tests = std::min(document->testCount, kMaxTests);
  // With 8 tests and a last depth of 15 m, 15 / 8 = 1.875 > 0.5, so the range becomes 21; with 40
  // tests to 10 m, 10 / 40 = 0.25 and the range stays 10.
  if (tests > 1 && static_cast<double>(range) / tests > 0.5) {
    range = std::max(range, 21);
  }
  return range;
}

RowPlace JudgeDepthCut::Place(double z) {
  // The count includes rows that still lie within the pin depth, so rows at 20.0 and then 21.0
  // stop at the 21.0 row, while rows at 19.5 and then 21.0 pin the 21.0 row to the bottom.
  if (numlib::DepthAtOrBelow(z, 20.0)) ++m_deepCount;
  if (numlib::DepthBelow(z, m_pinDepth)) return m_deepCount > 1 ? RowPlace::Stop : RowPlace::AtBottom;
  return RowPlace::AtDepth;
}

double RoadRowCut::Y(const DepthScale& scale, double z, bool* last) const {
  *last = false;
  if (wholeDepth == 0) {
    if (numlib::DepthBelow(z, 20.5)) {
      *last = true;
      return scale.Bottom();
    }
    return scale.Y(z);
  }
  // With the switch on, no row passes the bottom line and the loop never ends early.
  return std::min(scale.Y(z), scale.Bottom());
}

std::optional<int> NarrowRowFontHeight(int band, int textHeight) {
  if (band >= textHeight) return std::nullopt;
  return std::max(1, band);
}

double PlotX(double value, double mmPerUnit, double left, double right) {
  // The negated test also sends zero, negative values and NaN to the left edge.
  if (!(value > 0)) return left;  // also for a value that is not a number
  return std::min(left + value * mmPerUnit, right);
}

double CnlFromPl(double pl) {
  if (pl <= 5) return 0.0;
  // The pieces meet at both ends: PL 5 gives 0, PL 20 gives 1, and PL 10 gives (2 − 1) / 3 ≈
  // 0.333.
  if (pl <= 20) return (0.2 * pl - 1) / 3;
  return 1.0;
}

std::string DeLabel(double de) {
  if (de < 0.165) return "0";
  if (de < 0.33) return "1/6";
  if (de < 0.6633333333333333) return "1/3";
  if (de < 0.99) return "2/3";
  return "1";
}

std::string PlRankSymbol(double pl) {
  if (pl > 15) return "Ｘ";
  if (pl > 5) return "△";
  return "○";
}

std::string DcyDegree(double dcy) {
  if (dcy <= 0) return "なし";
  if (dcy < 0.05) return "軽微";
  if (dcy < 0.1) return "小";
  if (dcy < 0.2) return "中";
  if (dcy < 0.4) return "大";
  return "甚大";
}

}  // namespace figures
