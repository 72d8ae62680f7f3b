// SPDX-License-Identifier: MIT
// The fire-service new-standard sheet and its compliance-check sheet drawn into a recording context:
// the 20 m row cut, a point row with its DE label, judgement and plot marks, the seismic-coefficient
// box, the PL box; on the check sheet the 21-row table, the layer of each point, units and the FL plot.
#include <gtest/gtest.h>

#include <cmath>

#include "tests/views/figures/figurefixture.h"
#include "views/figures/firenewgraph.h"
#include "views/figures/firenewsheet.h"
#include "views/figures/sheetpainter.h"

namespace {

using figtest::Mm;
using figtest::Sheet;
using figures::Format;

constexpr const char* kTitle = "液状化簡易判定結果（消防法新基準）";

struct FireCase {
  std::unique_ptr<BoringRecord> doc = figtest::MakeDocument();
  StressTable stress;
  FireNewResult result;
  StandardParamRecord params{};

  explicit FireCase(std::vector<double> depths = {2.3, 5.3, 8.3}) {
    figtest::AddLayer(*doc, 6.0, 300, 18.5, 19);
    figtest::AddLayer(*doc, 16.0, 600, 17, 18);
    for (double z : depths) figtest::AddTest(*doc, z, 12);
    for (int i = 0; i < doc->testCount; ++i) {
      stress.sigmaV[i] = 18.0 * doc->calcDepth[i];
      stress.sigmaVe[i] = 9.0 * doc->calcDepth[i];
      result.FL[i] = 1.25;
      result.R[i] = 0.25;
      result.L[i] = 0.2;
      result.DE[i] = 1;
    }
    result.FL[1] = 0.75;
    result.PL = 15;
    params.nu1 = 1.0;
    params.nu2 = 1.2;
    params.nu = 1.0;
    params.fireKs = 0.18;
  }
  void Draw(Sheet& sheet) {
    sheet.inputs.document = doc.get();
    sheet.inputs.stress = &stress;
    sheet.inputs.params = &params;
    figures::DrawFireNewGraph(sheet.Call(figure::kFireNew), sheet.inputs, &result, kTitle);
  }
};

// Centre x (mm) of the marks on the row at paper y, by fill colour.
std::vector<double> MarksAt(const Sheet& sheet, double y, draw::Rgb colour) {
  std::vector<double> xs;
  for (const draw::DrawRecord* e : sheet.OfKind(draw::RecordKind::Ellipse)) {
    if (e->brush.colour != colour || std::abs(Mm(e->box.top + e->box.bottom) / 2 - y) > 0.3) continue;
    xs.push_back(Mm(e->box.left + e->box.right) / 2);
  }
  return xs;
}

TEST(FireNewGraph, DeLabels) {
  const std::pair<double, const char*> cases[] = {{1.0, "1"},      {0.9991, "1"},  {0.999, "2/3"},
                                                  {0.6651, "2/3"}, {0.665, "1/3"}, {0.3321, "1/3"},
                                                  {0.332, "0"},    {0, "0"}};
  for (const auto& [de, label] : cases) EXPECT_EQ(figures::FireDeLabel(de), label) << de;
}

TEST(FireNewGraph, PointRowAndPlotMarks) {
  FireCase data;
  data.result.rlGiven[0] = 1;
  data.result.DE[2] = 2.0 / 3;
  data.result.FL[2] = 1.0;
  data.doc->nValue[2] = 60;
  Sheet sheet;
  data.Draw(sheet);
  EXPECT_NE(sheet.TextAt(kTitle, 148.5, 21), nullptr);
  const double y1 = 71 + 5.3 * 5;
  const draw::DrawRecord* fl = sheet.TextAt("0.750", 182, y1);
  ASSERT_NE(fl, nullptr);
  EXPECT_EQ(fl->align, draw::ta::kLeft | draw::ta::kBottom);
  EXPECT_NE(sheet.TextAt("0.250", 162, y1), nullptr);
  EXPECT_NE(sheet.TextAt("0.200", 172, y1), nullptr);
  EXPECT_NE(sheet.TextAt("Ｘ", 194, y1), nullptr);
  EXPECT_NE(sheet.TextAt("1", 203, y1), nullptr);
  EXPECT_NE(sheet.TextAt(" 95.40", 121, y1), nullptr);
  EXPECT_NE(sheet.TextAt("0.200", 142, y1), nullptr);  // D50
  EXPECT_NE(sheet.TextAt(" 10.0", 152, y1), nullptr);  // Fc
  // R from a given RL in brackets is wider than its cell from x 160: centred in it and made smaller.
  const draw::DrawRecord* bracketed = sheet.TextAt("[0.250]", 165, 71 + 2.3 * 5);
  ASSERT_NE(bracketed, nullptr);
  EXPECT_EQ(bracketed->align, draw::ta::kCenter | draw::ta::kBottom);
  EXPECT_LE(figtest::Mm(static_cast<int>(7 * std::abs(bracketed->font.height) / 2)), 10.0);
  const double y2 = 71 + 8.3 * 5;
  EXPECT_NE(sheet.TextAt("○", 194, y2), nullptr);  // FL exactly 1
  EXPECT_NE(sheet.TextAt("2/3", 203, y2), nullptr);
  ASSERT_EQ(MarksAt(sheet, y1, draw::kBlack).size(), 1u);
  EXPECT_NEAR(MarksAt(sheet, y1, draw::kBlack)[0], 219.6, 0.2);  // N 12
  ASSERT_EQ(MarksAt(sheet, y2, draw::kWhite).size(), 1u);
  EXPECT_NEAR(MarksAt(sheet, y2, draw::kWhite)[0], 230, 0.2);
  EXPECT_NEAR(MarksAt(sheet, y2, draw::kBlack)[0], 250, 0.2);  // N 60 on the right edge
  // Layer rows: SI weights with two decimals, γ′ = γsat − 9.81.
  EXPECT_NE(sheet.TextAt("18.50", 72, 101), nullptr);
  EXPECT_NE(sheet.TextAt(" 9.19", 92, 101), nullptr);
  EXPECT_NE(sheet.TextAt("10.00", 62, 151), nullptr);
}

TEST(FireNewGraph, RowsCutAtTheJudgementDepth) {
  FireCase data({10, 20, 20.3, 20.5});
  data.doc->layerBottom[1] = 19;
  figtest::AddLayer(*data.doc, 25, 300);
  figtest::AddLayer(*data.doc, 30, 300);
  Sheet sheet;
  data.Draw(sheet);
  EXPECT_NE(sheet.TextAt("20.00", 102, 171), nullptr);
  EXPECT_NE(sheet.TextAt("20.50", 102, 173.5), nullptr);
  const double y = 71 + 20.3 * 5;
  EXPECT_NE(sheet.TextAt("*", 203, y), nullptr);
  EXPECT_NE(sheet.TextAt("*", 194, y), nullptr);
  for (double x : {162, 172, 182}) EXPECT_NE(sheet.TextAt("*****", x, y), nullptr) << x;
  EXPECT_EQ(MarksAt(sheet, y, draw::kBlack).size(), 1u);
  EXPECT_TRUE(MarksAt(sheet, y, draw::kWhite).empty());
  EXPECT_NE(sheet.TextAt("25.00", 52, 176), nullptr);  // the first layer below 20.5 m
  EXPECT_TRUE(sheet.TextsEqual("30.00").empty());

  FireCase shallow({10});
  shallow.doc->layerBottom[1] = 20.2;
  figtest::AddLayer(*shallow.doc, 25, 300);
  Sheet cut;
  shallow.Draw(cut);
  EXPECT_NE(cut.TextAt("20.20", 52, 172), nullptr);
  EXPECT_TRUE(cut.TextsEqual("25.00").empty());
}

TEST(FireNewGraph, SeismicCoefficientBox) {
  struct Case {
    double direct;
    int allL;
    bool record;
    const char* nu1;
    const char* ks;
  };
  const Case cases[] = {{0, 0, true, "ν1 ＝ 1.00", "ｋｓ＝ 0.18"},
                        {0.00005, 0, true, "ν1 ＝ 1.00", "ｋｓ＝ 0.18"},
                        {-0.0002, 0, true, "ν1 ＝", "ｋｓ＝-0.00"},
                        {0.25, 0, true, "ν1 ＝", "ｋｓ＝ 0.25"},
                        {0, 1, true, nullptr, nullptr},
                        {0, 0, false, nullptr, nullptr}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.direct);
    FireCase data;
    data.params.fireKsDirect = c.direct;
    data.result.allLGiven = c.allL;
    Sheet sheet;
    sheet.inputs.document = data.doc.get();
    sheet.inputs.stress = &data.stress;
    sheet.inputs.params = &data.params;
    figures::DrawFireNewGraph(sheet.Call(figure::kFireNew), sheet.inputs, c.record ? &data.result : nullptr,
                              kTitle);
    if (c.nu1 == nullptr) {
      EXPECT_FALSE(sheet.HasTextContaining("ν1"));
      EXPECT_FALSE(sheet.HasTextContaining("ｋｓ"));
      continue;
    }
    EXPECT_NE(sheet.TextAt(c.nu1, 170, 46), nullptr);
    EXPECT_NE(sheet.TextAt(c.ks, 170, 58), nullptr);
    const draw::DrawRecord* sub = sheet.TextAt("ℓ", 173, 53);
    ASSERT_NE(sub, nullptr);
    EXPECT_EQ(sub->font.height, 16);  // 2 mm
  }
}

TEST(FireNewGraph, PlBoxAndGroundwater) {
  const std::pair<double, const char*> ranks[] = {{15.01, "Ｘ"}, {15, "△"}, {5.01, "△"}, {5, "○"}};
  for (const auto& [pl, rank] : ranks) {
    FireCase data;
    data.result.PL = pl;
    data.doc->groundwaterDepth = 22;
    Sheet sheet;
    data.Draw(sheet);
    EXPECT_NE(sheet.TextAt(Format("%5.2f", pl), 191, 178), nullptr);
    EXPECT_NE(sheet.TextAt(rank, 194, 183), nullptr) << pl;
    EXPECT_NE(sheet.TextAt("ＰＬ法", 170, 178), nullptr);
    // The groundwater mark below the frame at 71 + 5·22.
    bool mark = false;
    for (const draw::DrawRecord* line : sheet.OfKind(draw::RecordKind::Polyline)) {
      mark |= line->points.size() == 4 && std::abs(Mm(line->points[0].y) - 181) < 0.2;
    }
    EXPECT_TRUE(mark);
  }
  Sheet empty;
  figures::DrawFireNewGraph(empty.Call(figure::kFireNew), empty.inputs, nullptr, "");
  EXPECT_NE(empty.TextAt("ＰＬ法", 170, 178), nullptr);
  EXPECT_FALSE(empty.HasTextContaining("件名"));
  EXPECT_EQ(empty.dc.CurrentFont(), draw::SystemFont());
}

// --- the compliance-check sheet ---

struct CheckCase : FireCase {
  using FireCase::FireCase;
  void Draw(Sheet& sheet, int unit = 0) {
    sheet.inputs.document = doc.get();
    sheet.inputs.displayUnit = unit;
    figures::DrawFireNewSheet(sheet.Call(figure::kFireNewSheet), sheet.inputs, &result,
                              "新基準の適合確認計算書（その３）");
  }
};

TEST(FireNewSheet, RowsLayersAndUnits) {
  CheckCase data({2.3, 6.0, 8.3, 20.0, 20.1});
  data.doc->layerName[0].Assign("\x8d\xbb");  // 砂 in cp932
  data.doc->layerName[1].Clear();
  data.result.FL[2] = 2;
  data.result.R[2] = 2;
  Sheet sheet;
  data.Draw(sheet);
  EXPECT_NE(sheet.TextAt("新基準の適合確認計算書（その３）", 105, 23), nullptr);
  EXPECT_NE(sheet.TextAt("2.30", 59, 74), nullptr);
  EXPECT_NE(sheet.TextAt("砂", 36.5, 74), nullptr);
  EXPECT_NE(sheet.TextAt("18.5", 100.5, 74), nullptr);
  // 6.0 m lies on the first layer's bottom: it belongs to that layer, where the calculation judges
  // it; 8.3 m lies in the second layer, whose name is empty.
  EXPECT_NE(sheet.TextAt("砂", 36.5, 82), nullptr);
  EXPECT_NE(sheet.TextAt("18.5", 100.5, 82), nullptr);
  EXPECT_NE(sheet.TextAt("17.0", 100.5, 90), nullptr);
  EXPECT_EQ(sheet.TextsEqual("砂").size(), 2u);
  EXPECT_NE(sheet.TextAt("*****", 112.5, 90), nullptr);
  EXPECT_NE(sheet.TextAt("20.00", 59, 98), nullptr);
  EXPECT_TRUE(sheet.TextsEqual("20.10").empty());
  EXPECT_NE(sheet.TextAt("(kN/m3)", 103.5, 66), nullptr);
  EXPECT_NE(sheet.TextAt("PL = 15.00", 152, 242), nullptr);
  EXPECT_NE(sheet.TextAt("Bor.No. B-1", 25, 44), nullptr);
  EXPECT_NE(sheet.TextAt("GL- 1.50 m", 91.5, 44), nullptr);
  // FL plot: one circle per row, FL 2 at x 187.
  const auto circles = sheet.OfKind(draw::RecordKind::Ellipse);
  ASSERT_EQ(circles.size(), 4u);
  EXPECT_NEAR(Mm(circles[2]->box.left + circles[2]->box.right) / 2, 187, 0.2);

  // An FL beyond any scale (L close to 0) is drawn far right of the frame, still a valid box.
  data.result.FL[1] = 1e300;
  Sheet far;
  data.Draw(far);
  const auto marks = far.OfKind(draw::RecordKind::Ellipse);
  ASSERT_EQ(marks.size(), 4u);
  EXPECT_GT(marks[1]->box.left, 8 * 210);
  EXPECT_LT(marks[1]->box.left, marks[1]->box.right);

  Sheet cgs;
  data.doc->gammaT[0] = 1.85;
  data.Draw(cgs, 1);
  EXPECT_NE(cgs.TextAt("1.85", 100.5, 74), nullptr);
  EXPECT_NE(cgs.TextAt("(tf/m3)", 103.5, 66), nullptr);
}

// A point in binary a hair beyond 20 m lies on it, as the calculation judges it: the figure shows
// its results and plots its FL, and the check sheet gives it a row.
TEST(FireNewSheet, APointAHairBeyond20mIsShownAsOneOnIt) {
  FireCase graph({10, std::nextafter(20.0, 21.0), 20.3});
  graph.doc->layerBottom[1] = 25;
  Sheet figure;
  graph.Draw(figure);
  EXPECT_NE(figure.TextAt("20.00", 102, 171), nullptr);
  EXPECT_EQ(figure.TextAt("*", 203, 171), nullptr);
  EXPECT_NE(figure.TextAt("0.750", 182, 171), nullptr);
  EXPECT_EQ(MarksAt(figure, 171, draw::kWhite).size(), 1u);

  CheckCase check({10, std::nextafter(20.0, 21.0), 20.3});
  Sheet sheet;
  check.Draw(sheet);
  EXPECT_NE(sheet.TextAt("20.00", 59, 82), nullptr);
  EXPECT_EQ(sheet.OfKind(draw::RecordKind::Ellipse).size(), 2u);
}

TEST(FireNewSheet, AtMost21RowsAndEveryLayerIsFound) {
  std::vector<double> depths;
  for (int i = 0; i < 25; ++i) depths.push_back(0.5 + 0.7 * i);
  CheckCase data(depths);
  data.doc->layerCount = 0;
  for (int k = 0; k < 40; ++k) figtest::AddLayer(*data.doc, 0.45 * (k + 1), 300, 10 + k);
  Sheet sheet;
  data.Draw(sheet);
  EXPECT_EQ(sheet.OfKind(draw::RecordKind::Ellipse).size(), 21u);
  EXPECT_TRUE(sheet.TextsEqual(Format("%.2f", depths[21])).empty());
  // Row 20 (14.5 m) lies in layer 32 (bottom 14.85 m), beyond the first 30 slots.
  EXPECT_NE(sheet.TextAt("42.0", 100.5, 74 + 8 * 20), nullptr);
  EXPECT_EQ(figures::LayerHoldingDepth(*data.doc, 0, 100), -1);
}

}  // namespace
