// SPDX-License-Identifier: MIT
// The building 1988 sheet drawn into a recording context: the 1988 frame (title, headers, stored
// depths), a point row (R, L, FL, judgement, Na, reduction coefficient, marks), the 20 m cut, the
// PL box and legend of the PL switch, M and αmax, printing and the sheets without their records.
#include "views/figures/buildgraph1988.h"

#include <gtest/gtest.h>

#include "tests/views/figures/figurefixture.h"

namespace {

using figtest::Mm;
using figtest::Sheet;

// Two layers, one test at each depth, stresses filled from the document, and every point at FL
// 1.25 apart from the second point (5.3 m) at 0.75.
struct Case1988 {
  std::unique_ptr<BoringRecord> doc = figtest::MakeDocument();
  StressTable stress;
  BuildResult result;
  StandardParamRecord params{};

  explicit Case1988(std::vector<double> depths = {2.3, 5.3, 8.3, 11.3, 20.3}) {
    figtest::AddLayer(*doc, 6.0, 300);
    figtest::AddLayer(*doc, 25.0, 600);
    for (double z : depths) figtest::AddTest(*doc, z, 12);
    figtest::FillStresses(*doc, stress);
    for (int i = 0; i < doc->testCount; ++i) {
      result.FL[i] = 1.25;
      result.R[i] = 0.25;
      result.L[i] = 0.2;
      result.Na[i] = 15;
      result.beta1988[i] = 0.9;
      result.beta[i] = 0.5;
    }
    result.FL[1] = 0.75;
    result.PL = 15;
    params.magnitude = 7.5;
    params.alphaMax = 200;
  }
  void Draw(Sheet& sheet, bool withResult = true) {
    sheet.inputs.document = doc.get();
    sheet.inputs.stress = &stress;
    sheet.inputs.params = &params;
    // With withResult false the result pointer is null, so the sheet is drawn without its rows.
    figures::DrawBuildGraph1988(sheet.Call(figure::kBuild1988), sheet.inputs, withResult ? &result : nullptr);
  }
};

TEST(BuildGraph1988, FrameOfThe1988Edition) {
  Case1988 data;
  // A fill whose top is the surface changes nothing on this sheet: stored depths, table A.
  data.doc->fillThickness = 2.0;
  data.doc->fillTopIsSurface = 1;
  data.stress.surchargeV = 50;
  Sheet sheet;
  data.Draw(sheet);
  EXPECT_NE(sheet.TextAt("液状化簡易判定結果（建築基礎構造設計指針（1988年））", 148.5, 21), nullptr);
  EXPECT_NE(sheet.TextAt("状", 34, 57.05), nullptr);
  double top = 50;
  // The vertical header stacks one character every 5 mm from y 50.
  for (const char* c : {"低", "減", "係", "数"}) {
    EXPECT_NE(sheet.TextAt(c, 214, top), nullptr) << c;
    top += 5;
  }
  EXPECT_TRUE(sheet.TextsEqual("β").empty());
  EXPECT_TRUE(sheet.TextsEqual("σvb’").empty());
  EXPECT_NE(sheet.TextAt("地下水位：GL- 1.50ｍ", 225, 37), nullptr);
  // Rows sit 5 mm per metre below 71 mm, so the 5.3 m point is at 71 + 26.5 = 97.5 mm.
  EXPECT_NE(sheet.TextAt(" 5.30", 92, 71 + 5.3 * 5), nullptr);
  EXPECT_NE(sheet.TextAt(" 95.4", 112, 71 + 5.3 * 5), nullptr);  // stored σv, no surcharge
  EXPECT_NE(sheet.TextAt(" 6.00", 42, 71 + 6 * 5), nullptr);
  EXPECT_NE(sheet.TextAt("Ｍ＝ 7.5", 180, 49), nullptr);
  EXPECT_NE(sheet.TextAt("αｍａｘ＝200.0 gal", 180, 55), nullptr);
}

TEST(BuildGraph1988, PointRowShowsItsValuesAndMarks) {
  Case1988 data;
  data.result.notApplicable[2] = 1;
  data.result.FL[2] = 2.0;
  data.result.rlGiven[3] = 1;
  Sheet sheet;
  data.Draw(sheet);
  const double y = 71 + 5.3 * 5;
  // The 5.3 m point has FL 0.75, below 1, so the judgement column shows "Ｘ".
  const draw::DrawRecord* fl = sheet.TextAt("0.750", 195, y);
  ASSERT_NE(fl, nullptr);
  EXPECT_EQ(fl->align, draw::ta::kCenter | draw::ta::kBottom);
  EXPECT_NE(sheet.TextAt("Ｘ", 204, y), nullptr);
  EXPECT_NE(sheet.TextAt(" 15.0", 162, y), nullptr);
  EXPECT_NE(sheet.TextAt(" 0.90", 212, y), nullptr);
  // rlGiven on the fourth point puts its R in brackets.
  EXPECT_NE(sheet.TextAt("[0.250]", 175, 71 + 11.3 * 5), nullptr);
  // Not a target: "***" as Na, stars, "○" and the FL mark on the right edge.
  const double y2 = 71 + 8.3 * 5;
  EXPECT_NE(sheet.TextAt("***", 162, y2), nullptr);
  EXPECT_NE(sheet.TextAt("*****", 195, y2), nullptr);
  EXPECT_NE(sheet.TextAt("○", 204, y2), nullptr);
  // 20.3 m: "***" reduction coefficient, stars, "*", an N mark, no FL mark.
  const double y4 = 71 + 20.3 * 5;
  EXPECT_NE(sheet.TextAt("***", 212, y4), nullptr);
  EXPECT_NE(sheet.TextAt("*", 204, y4), nullptr);
  int nMarks = 0, flMarks = 0;
  bool flOnEdge = false;
  for (const draw::DrawRecord* e : sheet.OfKind(draw::RecordKind::Ellipse)) {
    const double cy = Mm(e->box.top + e->box.bottom) / 2;
    const double cx = Mm(e->box.left + e->box.right) / 2;
    // Ellipses with centres outside x 219 to 261 are skipped.
    if (cx < 219 || cx > 261) continue;  // the plot, not the soil patterns
    if (e->brush.colour == draw::kBlack) ++nMarks;
    if (e->brush.colour == draw::kWhite) ++flMarks;
    if (e->brush.colour == draw::kWhite && std::abs(cy - y2) < 0.3 && std::abs(cx - 260) < 0.3)
      flOnEdge = true;
  }
  // Each of the five points gets a black N mark, but only four get a white FL mark, because the
  // 20.3 m point has none.
  EXPECT_EQ(nMarks, 5);
  EXPECT_EQ(flMarks, 4);
  EXPECT_TRUE(flOnEdge);
}

TEST(BuildGraph1988, RowsEndAtTheJudgementDepth) {
  // Points at 19.0, 19.5, 20.8 and 21.8 m with a third layer to 30 m: the 20.8 m row is drawn but
  // 21.8 m is not, and the 25 m layer bottom appears while 30 m does not.
  Case1988 data({19.0, 19.5, 20.8, 21.8});
  data.doc->layerBottom[0] = 19.0;
  data.doc->layerBottom[1] = 25.0;
  figtest::AddLayer(*data.doc, 30.0, 300);
  Sheet sheet;
  data.Draw(sheet);
  EXPECT_NE(sheet.TextAt("20.80", 92, 176), nullptr);
  EXPECT_TRUE(sheet.TextsEqual("21.80").empty());
  EXPECT_NE(sheet.TextAt("25.00", 42, 176), nullptr);
  EXPECT_TRUE(sheet.TextsEqual("30.00").empty());
}

TEST(BuildGraph1988, PLSwitchAddsTheBoxAndLegend) {
  Case1988 data;
  Sheet plain;
  data.Draw(plain);
  EXPECT_TRUE(plain.TextsEqual("ＰＬ法").empty());
  EXPECT_NE(plain.TextAt("ＦＬ値による判定", 213, 177), nullptr);
  EXPECT_TRUE(plain.TextsEqual("ＰＬ法による判定").empty());
  Sheet withPL;
  // The PL box and its legend are drawn only when showBuildingPL is set; without it only the FL
  // legend shows.
  withPL.inputs.showBuildingPL = 1;
  data.Draw(withPL);
  EXPECT_NE(withPL.TextAt("ＰＬ法", 180, 178), nullptr);
  EXPECT_NE(withPL.TextAt("15.00", 201, 178), nullptr);
  EXPECT_NE(withPL.TextAt("△", 204, 183), nullptr);
  EXPECT_NE(withPL.TextAt("　○－ＰＬ≦５　　　　液状化危険度が低い", 213, 195), nullptr);
  // The box closes below the frame: a line at y 186 from x 170 to 210.
  bool closed = false;
  for (const draw::DrawRecord* line : withPL.OfKind(draw::RecordKind::Polyline)) {
    // A two-point line at y 186 running from x 170 to 210 closes the PL box below the frame.
    if (line->points.size() == 2 && std::abs(Mm(line->points[0].y) - 186) < 0.2 &&
        std::abs(Mm(line->points[0].x) - 170) < 0.2 && std::abs(Mm(line->points[1].x) - 210) < 0.2) {
      closed = true;
    }
  }
  EXPECT_TRUE(closed);
}

TEST(BuildGraph1988, PrintingAndMissingRecords) {
  Case1988 data;
  data.result.allLGiven = 1;
  // A printing sheet leaves out the M line and draws the first frame rectangle with a 3-unit pen.
  Sheet printed(1);
  data.Draw(printed);
  EXPECT_FALSE(printed.HasTextContaining("Ｍ＝"));
  const auto frames = printed.OfKind(draw::RecordKind::Rectangle);
  ASSERT_FALSE(frames.empty());
  EXPECT_EQ(frames.front()->pen.width, 3);

  Sheet noResult;
  // Without a result the heading is still drawn, but no row values and no M line.
  data.Draw(noResult, false);
  EXPECT_FALSE(noResult.HasTextContaining("Ｍ＝"));
  EXPECT_TRUE(noResult.TextsEqual(" 5.30").empty());
  EXPECT_TRUE(noResult.HasTextContaining("件名："));

  Sheet empty;
  // Default inputs carry no document: only the title is drawn, with no subject or Fc, and the font
  // is set back to the system font afterwards.
  figures::DrawBuildGraph1988(empty.Call(figure::kBuild1988), empty.inputs, &data.result);
  EXPECT_TRUE(empty.HasTextContaining("1988年"));
  EXPECT_FALSE(empty.HasTextContaining("件名："));
  EXPECT_TRUE(empty.TextsEqual("Fc").empty());
  EXPECT_EQ(empty.dc.CurrentFont(), draw::SystemFont());
}

}  // namespace
