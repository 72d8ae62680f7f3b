// SPDX-License-Identifier: MIT
// The reclaimed-land sheet drawn into a recording context: the 20 m row cut, the τmax column of each
// variant, the variant block, the half-scale chart's points and clamps, and points that are not judged.
#include "views/figures/reclaimgraph.h"

#include <gtest/gtest.h>

#include "tests/views/figures/figurefixture.h"

namespace {

using figtest::Mm;
using figtest::Sheet;

// Fixture with layers at 5 and 25 m where variant v holds alphaEq 100 × (v + 1) and rank v at
// every point, so a variant's column is told by its value; points deeper than 20 m are marked not
// a target.
struct ReclaimCase {
  std::unique_ptr<BoringRecord> doc = figtest::MakeDocument();
  StressTable stress;
  ReclaimResult result;

  explicit ReclaimCase(std::vector<double> depths = {3.3, 6.3, 9.3}) {
    figtest::AddLayer(*doc, 5.0, 300, 18, 19);
    figtest::AddLayer(*doc, 25.0, 600, 17, 18);
    doc->naturalFrequency = 2.5;
    doc->baseAcceleration = 150;
    doc->estimatedAcceleration = 210.5;
    doc->tauFactor = 0.8;
    for (double z : depths) figtest::AddTest(*doc, z, 12);
    for (int i = 0; i < doc->testCount; ++i) {
      doc->gradingClass[i] = 1;
      doc->tauMax[i] = 120;
      stress.sigmaV[i] = 18.0 * doc->calcDepth[i];
      stress.sigmaVe[i] = 100;
      for (int v = 0; v < 4; ++v) {
        result.alphaEq[v][i] = 100.0 * (v + 1);
        result.rank[v][i] = v;
      }
      result.nEq[i] = 10;
      result.notTarget[i] = doc->calcDepth[i] > 20 ? 1 : 0;
    }
  }
  // The variant chooses which alphaEq and rank rows of the result are drawn.
  void Draw(Sheet& sheet, VariantKind variant) {
    sheet.inputs.document = doc.get();
    sheet.inputs.stress = &stress;
    figures::DrawReclaimGraph(sheet.Call(figure::kReclaim), sheet.inputs, &result, variant);
  }
};

// Centres (paper mm) of the filled points on the half-scale chart (the boring log's hatches have
// circles of their own).
std::vector<std::pair<double, double>> ChartPoints(const Sheet& sheet) {
  // The window, x 222 to 284 and y 49 to 111 mm, lies 1 mm around the 60 mm chart from (223, 50)
  // to (283, 110); only black-filled ellipses count, which leaves out the log's hatch circles.
  std::vector<std::pair<double, double>> points;
  for (const draw::DrawRecord* e : sheet.OfKind(draw::RecordKind::Ellipse)) {
    const double x = Mm(e->box.left + e->box.right) / 2, y = Mm(e->box.top + e->box.bottom) / 2;
    if (e->brush.colour != draw::kBlack || x < 222 || x > 284 || y < 49 || y > 111) continue;
    points.emplace_back(x, y);
  }
  return points;
}

// Rows sit at 71 + 5 × depth (19.3 → 167.5, 20.3 → 172.5) and stop after the first point deeper
// than 20 m.
TEST(ReclaimGraph, RowsStopAtTheJudgementDepth) {
  ReclaimCase within({19.3, 20.3, 21.3});
  Sheet sheet;
  within.Draw(sheet, variant::kTauMax);
  EXPECT_NE(sheet.TextAt("19.30", 102, 167.5), nullptr);
  EXPECT_NE(sheet.TextAt("20.30", 102, 172.5), nullptr);
  EXPECT_TRUE(sheet.TextsEqual("21.30").empty());

  // Here that first point, 21.3 m, would fall at 177.5, below the 176 mm bottom rule (71 + 21 ×
  // 5), so it is drawn on the rule; as a non-target point its three results are placeholders.
  ReclaimCase pinned({19.3, 21.3, 22.3});
  Sheet pinnedSheet;
  pinned.Draw(pinnedSheet, variant::kTauMax);
  EXPECT_NE(pinnedSheet.TextAt("21.30", 102, 176), nullptr);
  for (double x : {172, 182, 191}) EXPECT_NE(pinnedSheet.TextAt("****", x, 176), nullptr) << x;
  EXPECT_TRUE(pinnedSheet.TextsEqual("22.30").empty());
  // The 25 m layer is the first at or below 20 m: on the bottom rule.
  EXPECT_NE(pinnedSheet.TextAt("25.00", 52, 176), nullptr);
}

TEST(ReclaimGraph, TauMaxColumnByVariant) {
  ReclaimCase si;
  Sheet siSheet;
  si.Draw(siSheet, variant::kTauMax);
  // In the τmax variant the column shows the document's τmax, 120.0 in SI units.
  EXPECT_NE(siSheet.TextAt("120.0", 161, 71 + 3.3 * 5), nullptr);

  ReclaimCase cgs;
  cgs.doc->tauMax[0] = 12.5;
  Sheet cgsSheet;
  cgsSheet.inputs.displayUnit = 1;
  cgs.Draw(cgsSheet, variant::kTauMax);
  // In CGS it takes two decimals: 12.5 gives 12.50.
  EXPECT_NE(cgsSheet.TextAt("12.50", 161, 71 + 3.3 * 5), nullptr);

  ReclaimCase lower;
  lower.result.alphaEq[1][0] = 343;
  Sheet lowerSheet;
  // kLowerLimit reads variant index 1: the alphaEq of 343 and that variant's rank 1, shown as Ⅰ.
  lower.Draw(lowerSheet, variant::kLowerLimit);
  EXPECT_NE(lowerSheet.TextAt("50.00", 161, 71 + 3.3 * 5), nullptr);
  EXPECT_NE(lowerSheet.TextAt("343.0", 182, 71 + 3.3 * 5), nullptr);
  EXPECT_NE(lowerSheet.TextAt("Ⅰ", 204, 71 + 3.3 * 5), nullptr);  // rank of variant 1
}

TEST(ReclaimGraph, VariantBlockAndSubtitle) {
  ReclaimCase data;
  Sheet tau;
  data.Draw(tau, variant::kTauMax);
  EXPECT_TRUE(tau.TextsEqual("「簡易算定法による判定」").empty());
  EXPECT_FALSE(tau.HasTextContaining("基盤加速度"));

  struct Case {
    VariantKind variant;
    int wave;
    const char* tau;
    const char* waveName;
    const char* reduction;
  };
  // The wave name and reduction line follow waveKind (kinds 1 and 2 share both); the factor line
  // shows 0.65 and 1.35 for the limits and the document's tauFactor, 0.8, for the arbitrary
  // factor.
  const Case cases[] = {
      {variant::kLowerLimit, 0, "τｍａｘ =　 0.65τｅｓｔ", "　　　　　　 S-252 NS Base",
       "　　　　　　 γd(z) = 1.0 - 0.019z"},
      {variant::kUpperLimit, 1, "τｍａｘ =　 1.35τｅｓｔ", "　　　　　　 S-1210 E41S",
       "　　　　　　 γd(z) = 1.0 - 0.026z"},
      {variant::kArbitraryFactor, 2, "τｍａｘ =　 0.80τｅｓｔ", "　　　　　　 S-1210 E41S",
       "　　　　　　 γd(z) = 1.0 - 0.026z"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.variant);
    data.doc->waveKind = c.wave;
    Sheet sheet;
    data.Draw(sheet, c.variant);
    EXPECT_NE(sheet.TextAt("「簡易算定法による判定」", 148.5, 26), nullptr);
    EXPECT_NE(sheet.TextAt("基盤加速度＝150.0 gal", 175, 45), nullptr);
    EXPECT_NE(sheet.TextAt("αｅｓｔ　＝210.5 gal", 175, 50), nullptr);
    EXPECT_NE(sheet.TextAt("　　　　　　     2.5  （Ｈｚ）", 235, 150), nullptr);
    EXPECT_NE(sheet.TextAt(c.waveName, 235, 158), nullptr);
    EXPECT_NE(sheet.TextAt(c.reduction, 235, 162), nullptr);
    EXPECT_NE(sheet.TextAt(c.tau, 235, 166), nullptr);
  }
}

TEST(ReclaimGraph, ChartPointsAndClamps) {
  ReclaimCase data({3.3, 6.3, 9.3, 12.3});
  // Groundwater at 5 m excludes the 3.3 m point, leaving three.
  data.doc->groundwaterDepth = 5.0;  // 3.3 m is above the water: no point
  data.result.alphaEq[0][1] = 700;   // right edge, top
  data.result.nEq[1] = 40;
  data.result.alphaEq[0][2] = 0;  // on both axes
  data.result.nEq[2] = 0;
  data.result.alphaEq[0][3] = 300;
  data.result.nEq[3] = 10;
  Sheet sheet;
  data.Draw(sheet, variant::kTauMax);
  const auto points = ChartPoints(sheet);
  ASSERT_EQ(points.size(), 3u);
  // From these numbers x = 223 + alphaEq / 10 and y = 110 − 2 × nEq: 300 gal with N 10 gives (253,
  // 90); 700 gal with N 40 would land at (293, 30) and is clamped to the corner (283, 50); zeros
  // sit on the origin (223, 110).
  EXPECT_NEAR(points[0].first, 283, 0.3);
  EXPECT_NEAR(points[0].second, 50, 0.3);
  EXPECT_NEAR(points[1].first, 223, 0.3);
  EXPECT_NEAR(points[1].second, 110, 0.3);
  EXPECT_NEAR(points[2].first, 253, 0.3);
  EXPECT_NEAR(points[2].second, 90, 0.3);
  // The depth label starts 1 mm right of its point, aligned left and bottom.
  const draw::DrawRecord* label = sheet.TextAt("12.3", 254, 90);
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->align, draw::ta::kLeft | draw::ta::kBottom);
  // The variant moves the points across only.
  Sheet upper;
  data.Draw(upper, variant::kUpperLimit);
  const auto moved = ChartPoints(upper);
  ASSERT_EQ(moved.size(), 3u);
  // kUpperLimit reads alphaEq[2], 300 gal at every point from the fixture, so the 12.3 m point
  // again lands at x 253 with y unchanged.
  EXPECT_NEAR(moved[2].first, 223 + 30, 0.3);  // 300 gal
  EXPECT_NEAR(moved[2].second, 90, 0.3);
}

TEST(ReclaimGraph, PointsThatAreNotJudgedHaveNoResults) {
  ReclaimCase data;
  data.result.notTarget[1] = 1;  // flagged by the user: every result 0
  data.result.alphaEq[0][1] = 0;
  data.result.nEq[1] = 0;
  data.result.rank[0][1] = 0;
  data.doc->gradingClass[2] = 0;  // outside the grain range
  data.doc->ip[0] = -1;
  Sheet sheet;
  data.Draw(sheet, variant::kTauMax);
  const double y1 = 71 + 6.3 * 5, y2 = 71 + 9.3 * 5;
  for (double x : {172, 182, 191}) EXPECT_NE(sheet.TextAt("****", x, y1), nullptr) << x;
  EXPECT_NE(sheet.TextAt("Ⅳ", 204, y1), nullptr);
  EXPECT_NE(sheet.TextAt("****", 172, y2), nullptr);
  EXPECT_NE(sheet.TextAt("範囲外", 191, y2), nullptr);
  // The one point left is the 3.3 m one.
  EXPECT_EQ(ChartPoints(sheet).size(), 1u);  // neither the flagged nor the out-of-range point
  // An Ip of −1 leaves its cell empty.
  EXPECT_TRUE(sheet.TextsEqual(" -1.0").empty());
}

TEST(ReclaimGraph, SheetWithoutRecordsAndOnPaper) {
  ReclaimCase data;
  Sheet empty(1);
  figures::DrawReclaimGraph(empty.Call(figure::kReclaim), empty.inputs, nullptr, variant::kUpperLimit);
  EXPECT_FALSE(empty.HasTextContaining("件名"));
  // With neither document nor result the variant block is still drawn, its base acceleration
  // reading 0.0.
  EXPECT_NE(empty.TextAt("基盤加速度＝  0.0 gal", 175, 45), nullptr);
  EXPECT_TRUE(ChartPoints(empty).empty());
  int heavy = 0;
  for (const draw::DrawRecord* box : empty.OfKind(draw::RecordKind::Rectangle)) heavy += box->pen.width == 3;
  // Exactly one rectangle, the frame, has the heavy pen.
  EXPECT_EQ(heavy, 1);
  for (const draw::DrawRecord* line : empty.OfKind(draw::RecordKind::Polyline)) EXPECT_LE(line->pen.width, 1);
  // Font and brush are back to the system font and the white brush after drawing.
  EXPECT_EQ(empty.dc.CurrentFont(), draw::SystemFont());
  EXPECT_EQ(empty.dc.CurrentBrush(), draw::WhiteBrush());
}

}  // namespace
