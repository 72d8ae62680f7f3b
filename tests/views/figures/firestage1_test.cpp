// SPDX-License-Identifier: MIT
// The fire-service first-stage figures drawn into a recording context: which points are plotted, the
// critical line of each region, where the points land on the small chart and the full-page figure,
// and the check sheet's layers and points.
#include <gtest/gtest.h>

#include <cmath>

#include "tests/views/figures/figurefixture.h"
#include "views/figures/firestage1chart.h"
#include "views/figures/firestage1figure.h"
#include "views/figures/firestage1rules.h"
#include "views/figures/firestage1sheet.h"

namespace {

using figtest::Mm;
using figtest::Sheet;

struct Stage1Case {
  std::unique_ptr<BoringRecord> doc = figtest::MakeDocument();
  StressTable stress;
  StandardParamRecord params{};

  explicit Stage1Case(std::vector<double> depths = {2.3, 5.3, 8.3}) {
    figtest::AddLayer(*doc, 6.0, 300);
    figtest::AddLayer(*doc, 12.0, 600);
    figtest::AddLayer(*doc, 25.0, 300);
    for (double z : depths) figtest::AddTest(*doc, z, 12);
    params.fireRegion = 0;
  }
  Sheet& Prepare(Sheet& sheet) {
    sheet.inputs.document = doc.get();
    sheet.inputs.stress = &stress;
    sheet.inputs.params = &params;
    return sheet;
  }
};

// Centres (mm) of the circles of a sheet.
std::vector<std::pair<double, double>> Circles(const Sheet& sheet) {
  std::vector<std::pair<double, double>> centres;
  for (const draw::DrawRecord* e : sheet.OfKind(draw::RecordKind::Ellipse)) {
    centres.emplace_back(Mm(e->box.left + e->box.right) / 2, Mm(e->box.top + e->box.bottom) / 2);
  }
  return centres;
}

TEST(FireStage1, PlottedPoints) {
  Stage1Case data({1.5, 1.49, 15.0, 15.01, 4.0, 6.0, 8.0, 12.0});
  data.doc->d50[4] = 2.01;
  EXPECT_TRUE(figures::IsFirstStagePoint(*data.doc, 0));   // at the groundwater level
  EXPECT_FALSE(figures::IsFirstStagePoint(*data.doc, 1));  // 1 cm above it
  EXPECT_TRUE(figures::IsFirstStagePoint(*data.doc, 2));
  EXPECT_FALSE(figures::IsFirstStagePoint(*data.doc, 3));
  EXPECT_FALSE(figures::IsFirstStagePoint(*data.doc, 4));
  data.doc->d50[4] = 2.0;
  EXPECT_TRUE(figures::IsFirstStagePoint(*data.doc, 4));
  // Flags count only when set. A flagged layer holds its bottom but not its top: a point on a
  // boundary belongs to the layer above it, where the calculation judges it.
  EXPECT_TRUE(figures::IsFirstStagePoint(*data.doc, 5));
  data.doc->nonLiquefiable[1] = 1;  // 6-12 m
  EXPECT_TRUE(figures::IsFirstStagePoint(*data.doc, 5));
  EXPECT_FALSE(figures::IsFirstStagePoint(*data.doc, 6));
  EXPECT_FALSE(figures::IsFirstStagePoint(*data.doc, 7));
  EXPECT_TRUE(figures::IsFirstStagePoint(*data.doc, 4));
}

// Depths that binary floating point puts a hair off the groundwater level, the 15 m limit or a
// layer bottom lie on it: plotted and listed as a point exactly there, as the calculation takes it.
TEST(FireStage1, PointsAHairOffALevelLieOnIt) {
  struct Case {
    const char* name;
    double groundwater;
    double depth;
    bool plotted;
  };
  const Case cases[] = {
      {"on the water, a hair above it", 1.30, 1.15 + 0.15, true},
      {"on the water, a hair below it", 4.30, 4.15 + 0.15, true},
      {"1 cm above the water", 1.30, 1.29, false},
      {"on 15 m, a hair beyond it", 1.5, std::nextafter(15.0, 16.0), true},
      {"1 cm beyond 15 m", 1.5, 15.01, false},
      {"on the bottom of the sand over the flagged layer, a hair below it", 1.5, 6.0 + 4e-15, true},
      {"1 cm into the flagged layer", 1.5, 6.01, false},
  };
  for (const Case& c : cases) {
    Stage1Case data({c.depth});
    data.doc->groundwaterDepth = c.groundwater;
    data.doc->nonLiquefiable[1] = 1;  // 6-12 m
    EXPECT_EQ(figures::IsFirstStagePoint(*data.doc, 0), c.plotted) << c.name;
    // The check sheet lists the point down to 15 m and shows its Fc unless its layer is flagged.
    Sheet sheet;
    figures::DrawFireStage1Sheet(sheet.Call(figure::kFireStage1Sheet), data.Prepare(sheet).inputs);
    const bool listed = !sheet.TextsEqual("12").empty();
    EXPECT_EQ(listed, c.depth < 15.005) << c.name;
    const bool flagged = c.depth > 6.005 && c.depth < 12.005;
    if (listed) {
      EXPECT_EQ(!sheet.TextsEqual("10").empty(), !flagged) << c.name;
    }
  }
}

TEST(FireStage1, CriticalStepsByRegion) {
  EXPECT_EQ(figures::CriticalStepsOf(0).below5, 12);
  EXPECT_EQ(figures::CriticalStepsOf(0).below35, 6);
  for (int region : {1, -1}) {
    const figures::CriticalSteps b = figures::CriticalStepsOf(region);
    EXPECT_EQ(b.below5, 15);
    EXPECT_EQ(b.below10, 12);
    EXPECT_EQ(b.below35, 7);
  }
}

TEST(FireStage1, SmallChartPlacesPointsInTheSiteRegion) {
  Stage1Case data({2.3, 5.3, 8.3});
  data.doc->fc[0] = 20;
  data.doc->nValue[0] = 10;
  data.doc->nValue[1] = 30;  // top of the axis
  data.doc->fc[1] = -1;      // on the N axis
  data.doc->fc[2] = 60;      // right of the 35 % step, within the grid
  Sheet sheet;
  figures::DrawFireStage1Chart(sheet.Call(figure::kFireStage1Chart), data.Prepare(sheet).inputs);
  const auto circles = Circles(sheet);
  ASSERT_EQ(circles.size(), 3u);
  EXPECT_NEAR(circles[0].first, 22 + 40, 0.2);
  EXPECT_NEAR(circles[0].second, 63 - 20, 0.2);
  EXPECT_NEAR(circles[1].first, 22, 0.2);
  EXPECT_NEAR(circles[1].second, 63 - 45, 0.2);
  EXPECT_NEAR(circles[2].first, 22 + 85, 0.2);             // 60 %: held at the grid's end
  EXPECT_DOUBLE_EQ(figures::Stage1ChartFcOffset(45), 80);  // on the "45" label
  EXPECT_DOUBLE_EQ(figures::Stage1ChartFcOffset(35), 70);
  EXPECT_NE(sheet.TextAt("消防法第１段階基準の算定結果図", 35, 5), nullptr);
  EXPECT_NE(sheet.TextAt("12", 21, 63 - 24), nullptr);   // region A step
  EXPECT_NE(sheet.TextAt("15", 21, 135 - 30), nullptr);  // region B step
  // Region B: the same points in the lower chart; no stress table: no points.
  data.params.fireRegion = 1;
  Sheet b;
  figures::DrawFireStage1Chart(b.Call(figure::kFireStage1Chart), data.Prepare(b).inputs);
  EXPECT_NEAR(Circles(b)[0].second, 135 - 20, 0.2);
  Sheet noStress;
  data.Prepare(noStress).inputs.stress = nullptr;
  figures::DrawFireStage1Chart(noStress.Call(figure::kFireStage1Chart), noStress.inputs);
  EXPECT_TRUE(Circles(noStress).empty());
}

TEST(FireStage1, FullPageFigure) {
  Stage1Case data({2.3, 5.3});
  data.doc->nValue[0] = 60;
  data.doc->fc[0] = 120;
  data.doc->nValue[1] = 0;
  data.doc->fc[1] = 0;
  Sheet sheet;
  figures::DrawFireStage1Figure(sheet.Call(figure::kFireStage1Figure), data.Prepare(sheet).inputs);
  const auto circles = Circles(sheet);
  ASSERT_EQ(circles.size(), 2u);
  EXPECT_NEAR(circles[0].first, 142, 0.2);
  EXPECT_NEAR(circles[0].second, 30, 0.2);
  EXPECT_NEAR(circles[1].first, 42, 0.2);
  EXPECT_NEAR(circles[1].second, 130, 0.2);
  EXPECT_NE(sheet.TextAt(" 2.3", 143, 30), nullptr);
  // The shaded zone of region A.
  const auto zones = sheet.OfKind(draw::RecordKind::Polygon);
  ASSERT_EQ(zones.size(), 2u);
  EXPECT_EQ(zones[0]->brush.colour, draw::MakeRgb(205, 205, 205));
  EXPECT_NEAR(Mm(zones[0]->points[1].y), 106, 0.2);
  EXPECT_NEAR(Mm(zones[1]->points[1].y), 220, 0.2);
  EXPECT_NE(sheet.TextAt("ﾎﾞｰﾘﾝｸﾞNo. B-1", 40, 24), nullptr);
  const draw::DrawRecord* n = sheet.TextAt("Ｎ 値", 28, 78);
  ASSERT_NE(n, nullptr);
  EXPECT_EQ(n->font.escapement, 900);
  // Without a document: charts only.
  Sheet empty;
  figures::DrawFireStage1Figure(empty.Call(figure::kFireStage1Figure), empty.inputs);
  EXPECT_TRUE(Circles(empty).empty());
  EXPECT_EQ(empty.OfKind(draw::RecordKind::Polygon).size(), 2u);
}

TEST(FireStage1, CheckSheet) {
  Stage1Case data({2.3, 6.0, 12.0, 15.0, 15.5});
  data.doc->layerBottom[2] = 20.0;
  figtest::AddLayer(*data.doc, 22.0, 300);
  data.doc->layerName[0].Assign("\x8d\xbb");  // 砂
  data.doc->nonLiquefiable[1] = 1;            // 6-20 m... the second layer: 6-12 m
  data.doc->fc[0] = -1;
  Sheet sheet;
  figures::DrawFireStage1Sheet(sheet.Call(figure::kFireStage1Sheet), data.Prepare(sheet).inputs);
  EXPECT_NE(sheet.TextAt("第一段階基準の適合確認計算書（その３）", 105, 23), nullptr);
  EXPECT_NE(sheet.TextAt("1m", 55, 75), nullptr);
  EXPECT_NE(sheet.TextAt("19 ", 55, 255), nullptr);
  EXPECT_NE(sheet.TextAt("20.00", 75, 265), nullptr);  // a layer ending at 20 m
  EXPECT_TRUE(sheet.TextsEqual("22.00").empty());
  EXPECT_NE(sheet.TextAt("砂", 86, 65 + 30), nullptr);
  EXPECT_NE(sheet.TextAt("12", 128, 65 + 150), nullptr);  // 15 m is listed
  EXPECT_EQ(sheet.TextsEqual("12").size(), 4u);           // 15.5 m ends the list
  // 12.0 m on the bottom of the flagged layer: N only; 6.0 m on its top belongs to the sand above:
  // Fc and D50; 2.3 m: Fc not given, D50 shown.
  EXPECT_NE(sheet.TextAt("12", 128, 65 + 120), nullptr);
  EXPECT_EQ(sheet.TextAt("10", 154, 65 + 120), nullptr);
  EXPECT_NE(sheet.TextAt("10", 154, 65 + 60), nullptr);
  EXPECT_NE(sheet.TextAt("0.200", 169, 65 + 60), nullptr);
  EXPECT_EQ(sheet.TextsEqual("0.200").size(), 3u);
  EXPECT_EQ(sheet.TextAt("-1", 154, 65 + 23), nullptr);
  const draw::DrawRecord* heading = sheet.TextAt("地盤の計算結果書", 29.5, 35);
  ASSERT_NE(heading, nullptr);
  EXPECT_EQ(heading->font.face, "ＭＳ ゴシック");
}

}  // namespace
