// SPDX-License-Identifier: MIT
// The older road-bridge sheet drawn into a recording context: title, a point's texts and marks at
// its row, the 20 m cut of layers and points, points that are not judged, the DE labels and PL
// ranks, the seismic coefficients with and without a direct ks, the printing frame and the sheets
// without their records.
#include "views/figures/roadoldgraph.h"

#include <gtest/gtest.h>

#include "tests/views/figures/figurefixture.h"

namespace {

using figtest::Mm;
using figtest::Sheet;

struct OldCase {
  std::unique_ptr<BoringRecord> doc = figtest::MakeDocument();
  StressTable stress;
  RoadOldResult result;
  StandardParamRecord params{};

  explicit OldCase(std::vector<double> depths = {2.3, 5.3, 8.3, 15.3, 20.3, 21.5}) {
    figtest::AddLayer(*doc, 6.0, 300);
    figtest::AddLayer(*doc, 16.0, 23105);
    figtest::AddLayer(*doc, 25.0, 600);
    for (double z : depths) figtest::AddTest(*doc, z, 12);
    figtest::FillStresses(*doc, stress);
    for (int i = 0; i < doc->testCount; ++i) {
      result.FL[i] = 1.25;
      result.R[i] = 0.3;
      result.L[i] = 0.24;
      result.DE[i] = 1.0;
    }
    result.FL[1] = 0.75;
    result.DE[1] = 1.0 / 3;
    result.PL = 15;
    params.cz = 1.0;
    params.cg = 1.2;
    params.ci = 1.1;
    params.ks = 0.2;
  }
  void Draw(Sheet& sheet, bool withResult = true) {
    sheet.inputs.document = doc.get();
    sheet.inputs.stress = &stress;
    sheet.inputs.params = &params;
    figures::DrawRoadOldGraph(sheet.Call(figure::kRoadOld), sheet.inputs, withResult ? &result : nullptr);
  }
};

// Centres (mm) of the plot's ellipses drawn with the brush colour near paper y.
std::vector<double> CirclesAt(const Sheet& sheet, double y, draw::Rgb brush) {
  std::vector<double> xs;
  for (const draw::DrawRecord* e : sheet.OfKind(draw::RecordKind::Ellipse)) {
    if (e->brush.colour != brush || std::abs(Mm(e->box.top + e->box.bottom) / 2 - y) > 0.3) continue;
    const double x = Mm(e->box.left + e->box.right) / 2;
    if (x >= 209) xs.push_back(x);  // the plot, not the soil patterns
  }
  return xs;
}

TEST(RoadOldGraph, PointRowShowsItsValuesAndMarksAtItsDepth) {
  OldCase data;
  Sheet sheet;
  data.Draw(sheet);
  EXPECT_NE(sheet.TextAt("液状化簡易判定結果（道路橋示方書：旧年度版）", 148.5, 21), nullptr);
  const double y = 71 + 5.3 * 5;
  const draw::DrawRecord* fl = sheet.TextAt("0.750", 182, y);
  ASSERT_NE(fl, nullptr);
  EXPECT_EQ(fl->align, draw::ta::kLeft | draw::ta::kBottom);
  EXPECT_EQ(fl->font.height, 24);  // the 3 mm text font
  EXPECT_NE(sheet.TextAt("0.300", 162, y), nullptr);
  EXPECT_NE(sheet.TextAt("0.240", 172, y), nullptr);
  EXPECT_NE(sheet.TextAt("Ｘ", 194, y), nullptr);
  EXPECT_NE(sheet.TextAt("1/3", 203, y), nullptr);
  EXPECT_NE(sheet.TextAt(" 5.30", 102, y), nullptr);
  EXPECT_NE(sheet.TextAt("0.200", 142, y), nullptr);  // D50
  EXPECT_NE(sheet.TextAt(" 95.4", 122, y), nullptr);  // stored σv
  EXPECT_NE(sheet.TextAt("○", 194, 71 + 2.3 * 5), nullptr);
  // N 12 at 210 + 9.6 (black), FL 0.75 at 210 + 15 (white).
  ASSERT_EQ(CirclesAt(sheet, y, draw::kBlack).size(), 1u);
  EXPECT_NEAR(CirclesAt(sheet, y, draw::kBlack)[0], 219.6, 0.2);
  EXPECT_EQ(CirclesAt(sheet, y, draw::kWhite).size(), 1u);
  EXPECT_NEAR(CirclesAt(sheet, y, draw::kWhite)[0], 225, 0.2);
  // Layer rows by the composite-code rule: 23105 is painted in two outlined halves.
  EXPECT_NE(sheet.TextAt("16.00", 52, 71 + 16 * 5), nullptr);
  EXPECT_NE(sheet.TextAt("10.00", 62, 71 + 16 * 5), nullptr);
  EXPECT_NE(sheet.TextAt("  9.2", 92, 71 + 6 * 5), nullptr);  // γ′ = 19 − 9.81
  EXPECT_EQ(sheet.dc.CurrentFont(), draw::SystemFont());
  EXPECT_EQ(sheet.dc.TextAlign(), draw::ta::kLeft | draw::ta::kTop);
}

TEST(RoadOldGraph, RowsEndAtTheJudgementDepth) {
  OldCase data;
  data.doc->layerBottom[1] = 19.0;
  data.doc->layerBottom[2] = 21.3;
  figtest::AddLayer(*data.doc, 25.0, 600);
  Sheet sheet;
  data.Draw(sheet);
  // The 21.3 m layer ends on the frame bottom (176), the 25 m layer is not drawn.
  EXPECT_NE(sheet.TextAt("21.30", 52, 176), nullptr);
  EXPECT_TRUE(sheet.TextsEqual("25.00").empty());
  // 20.3 m: values, "*" as DE and judgement, stars, an N circle and no FL circle; 21.5 m ends the rows.
  const double y = 71 + 20.3 * 5;
  EXPECT_NE(sheet.TextAt("20.30", 102, y), nullptr);
  EXPECT_NE(sheet.TextAt("*", 203, y), nullptr);
  EXPECT_NE(sheet.TextAt("*", 194, y), nullptr);
  EXPECT_NE(sheet.TextAt("*****", 182, y), nullptr);
  EXPECT_EQ(CirclesAt(sheet, y, draw::kBlack).size(), 1u);
  EXPECT_TRUE(CirclesAt(sheet, y, draw::kWhite).empty());
  EXPECT_TRUE(sheet.TextsEqual("21.50").empty());
}

TEST(RoadOldGraph, PointsThatAreNotJudgedAndTheFLOfOne) {
  OldCase data;
  data.result.notTarget[0] = 1;
  data.result.FL[0] = 2.0;
  data.result.FL[2] = 1.0;
  data.result.FL[3] = 0.999;
  data.doc->d50[3] = -1;  // not given
  Sheet sheet;
  data.Draw(sheet);
  const double y0 = 71 + 2.3 * 5;
  EXPECT_NE(sheet.TextAt("*****", 162, y0), nullptr);
  EXPECT_NE(sheet.TextAt("1", 203, y0), nullptr);
  EXPECT_NE(sheet.TextAt("○", 194, y0), nullptr);
  EXPECT_NEAR(CirclesAt(sheet, y0, draw::kWhite).at(0), 250, 0.2);
  EXPECT_NE(sheet.TextAt("○", 194, 71 + 8.3 * 5), nullptr);
  EXPECT_NEAR(CirclesAt(sheet, 71 + 8.3 * 5, draw::kWhite).at(0), 230, 0.2);
  EXPECT_NE(sheet.TextAt("Ｘ", 194, 71 + 15.3 * 5), nullptr);
  EXPECT_EQ(sheet.TextAt("-1.000", 142, 71 + 15.3 * 5), nullptr);
}

TEST(RoadOldGraph, LabelsOfDEAndPL) {
  const std::pair<double, const char*> de[] = {
      {0.999, "2/3"}, {0.9991, "1"}, {0.6667, "2/3"}, {0.333, "1/3"}, {0.332, "0"}};
  for (const auto& [value, label] : de) EXPECT_EQ(figures::RoadOldDeLabel(value), label) << value;
  const std::pair<double, const char*> pl[] = {{15, "△"}, {15.01, "Ｘ"}, {5, "○"}};
  for (const auto& [value, rank] : pl) {
    OldCase data;
    data.result.PL = value;
    Sheet sheet;
    data.Draw(sheet);
    EXPECT_NE(sheet.TextAt(rank, 194, 183), nullptr) << value;
  }
}

TEST(RoadOldGraph, SeismicCoefficientsWithAndWithoutADirectKs) {
  OldCase data;
  data.params.ksDirect = 0.25;
  Sheet direct;
  data.Draw(direct);
  EXPECT_FALSE(direct.HasTextContaining("ＣＺ"));
  EXPECT_NE(direct.TextAt("ｋ ｓ＝ 0.25", 170, 58), nullptr);
  data.params.ksDirect = 0.00005;
  Sheet computed;
  data.Draw(computed);
  EXPECT_NE(computed.TextAt("ＣＺ＝ 1.00", 170, 46), nullptr);
  EXPECT_NE(computed.TextAt("ＣＩ＝ 1.10", 170, 52), nullptr);
  EXPECT_NE(computed.TextAt("ｋ ｓ＝ 0.20", 170, 58), nullptr);
}

TEST(RoadOldGraph, PrintingAndMissingRecords) {
  OldCase data;
  Sheet printed(1);
  data.Draw(printed);
  const auto frames = printed.OfKind(draw::RecordKind::Rectangle);
  ASSERT_FALSE(frames.empty());
  EXPECT_EQ(frames.front()->pen.width, 3);
  EXPECT_NEAR(Mm(frames.front()->box.left), 35, 0.2);

  Sheet noResult;
  data.Draw(noResult, false);
  EXPECT_TRUE(noResult.HasTextContaining("旧年度版"));
  EXPECT_TRUE(noResult.HasTextContaining("件名："));
  EXPECT_TRUE(noResult.TextsEqual(" 5.30").empty());
  EXPECT_TRUE(noResult.TextsEqual("15.00").empty());  // no PL value

  Sheet empty;
  figures::DrawRoadOldGraph(empty.Call(figure::kRoadOld), empty.inputs, &data.result);
  EXPECT_TRUE(empty.HasTextContaining("ＰＬ法"));
  EXPECT_FALSE(empty.HasTextContaining("件名："));
  EXPECT_EQ(empty.dc.CurrentBrush(), draw::WhiteBrush());
}

}  // namespace
