// SPDX-License-Identifier: MIT
// The shared layout rules: depth ranges and scales, the row cuts, the narrow-row font, the plot
// clamp and the labels of CNL, DE, PL and Dcy.
#include "views/figures/figurelayout.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/views/figures/figurefixture.h"
#include "views/figures/buildgraphnew.h"

namespace {

using figures::RowPlace;

// Each expected scale is half of 210 divided by the range, with the quotient truncated and never
// below 1. For example, 22 gives 9 and so 4.5, and 500 gives 0, raised to 1, and so 0.5. A range
// of 0 scales as a range of 1.
TEST(DepthScale, ScaleIsHalfTheIntegerQuotientOf210) {
  const struct {
    int range;
    double scale;
  } rows[] = {{21, 5}, {22, 4.5}, {23, 4.5}, {24, 4},   {26, 4},   {27, 3.5}, {30, 3.5}, {31, 3},   {36, 2.5},
              {43, 2}, {53, 1.5}, {70, 1.5}, {9, 11.5}, {11, 9.5}, {1, 105},  {0, 105},  {500, 0.5}};
  for (const auto& row : rows) {
    // The second argument is the top of the depth axis in mm, and Bottom() is top + scale·range:
    // 75 + 3.5·28 = 173 and 71 + 3·31 = 164.
    EXPECT_DOUBLE_EQ(figures::MakeDepthScale(row.range, 75).scale, row.scale) << row.range;
  }
  EXPECT_DOUBLE_EQ(figures::MakeDepthScale(28, 75).Bottom(), 173);
  EXPECT_DOUBLE_EQ(figures::MakeDepthScale(31, 71).Bottom(), 164);
}

// A null document, no tests, or a whole-depth switch of 0 all give the standard 21 m range. With
// the switch at 1, the last test depth is rounded up: 27.3 gives 28. A positive fill on the
// surface is added first: 27.3 + 1.5 = 28.8 gives 29.
TEST(DepthScale, RoadRangeFollowsTheWholeDepthSwitchAndTheFill) {
  auto doc = figtest::MakeDocument();
  EXPECT_EQ(figures::RoadDepthRange(nullptr, 1), 21);
  EXPECT_EQ(figures::RoadDepthRange(doc.get(), 1), 21);  // no tests
  figtest::AddTest(*doc, 5, 10);
  figtest::AddTest(*doc, 27.3, 10);
  EXPECT_EQ(figures::RoadDepthRange(doc.get(), 0), 21);
  EXPECT_EQ(figures::RoadDepthRange(doc.get(), 1), 28);
  doc->fillThickness = 1.5;
  doc->fillTopIsSurface = 1;
  EXPECT_EQ(figures::RoadDepthRange(doc.get(), 1), 29);
  doc->fillThickness = -1.5;  // an excavation does not deepen the table
  EXPECT_EQ(figures::RoadDepthRange(doc.get(), 1), 28);
}

// Each row places its tests 0.01 m apart so that the last one sits exactly at `last`. The 2001
// guideline keeps 21 m whatever the tests.
TEST(DepthScale, Building2019RangeFromTheLastDepthWithTheDensePointRule) {
  const struct {
    double last;
    int tests;
    int range;
  } rows[] = {{30.2, 31, 31}, {15.3, 15, 21}, {10.2, 40, 11}, {8.5, 1, 9},
              {0.0, 1, 1},    {-2.0, 3, 1},   {0.4, 2, 1},    {1.8, 3, 21}};
  for (const auto& row : rows) {
    auto doc = figtest::MakeDocument();
    // Test i lies at last − (tests − 1 − i)·0.01. For example, 3 tests ending at 1.8 lie at 1.78,
    // 1.79 and 1.80.
    for (int i = 0; i < row.tests; ++i) figtest::AddTest(*doc, row.last - (row.tests - 1 - i) * 0.01, 10);
    EXPECT_EQ(figures::BuildDepthRange(figure::kBuild2019, doc.get()), row.range)
        << row.last << " " << row.tests;
    EXPECT_EQ(figures::BuildDepthRange(figure::kBuild2001, doc.get()), 21);
  }
  auto empty = figtest::MakeDocument();
  EXPECT_EQ(figures::BuildDepthRange(figure::kBuild2019, empty.get()), 21);  // no tests: no index -1
  EXPECT_EQ(figures::BuildDepthRange(figure::kBuild2019, nullptr), 21);
}

// A row from 20 m down is deep. A row down to 20.5 m stays at its depth. A deeper row goes
// AtBottom if no deep row came before it, and Stop otherwise. So in {19, 20, 21}, 20 is the deep
// row and 21 stops; in {19, 25, 30}, 25 is pinned and 30 stops.
TEST(RowCut, JudgeDepthCutPinsTheFirstDeepRowAndStopsAfterIt) {
  struct Case {
    std::vector<double> depths;
    std::vector<RowPlace> places;
  };
  const Case cases[] = {
      {{19, 20, 21}, {RowPlace::AtDepth, RowPlace::AtDepth, RowPlace::Stop}},
      {{19.5, 20.8, 21.8}, {RowPlace::AtDepth, RowPlace::AtBottom, RowPlace::Stop}},
      {{19, 25, 30}, {RowPlace::AtDepth, RowPlace::AtBottom, RowPlace::Stop}},
      {{20.2, 25}, {RowPlace::AtDepth, RowPlace::Stop}},
      // In binary a hair off 20 m or 20.5 m: on it, as a point exactly there.
      {{std::nextafter(20.0, 0.0), 25}, {RowPlace::AtDepth, RowPlace::Stop}},
      {{20.1, std::nextafter(20.5, 21.0), 25}, {RowPlace::AtDepth, RowPlace::AtDepth, RowPlace::Stop}},
  };
  for (const Case& c : cases) {
    // A fresh cutter for each case, because Place keeps state between calls.
    figures::JudgeDepthCut cut;
    for (std::size_t i = 0; i < c.depths.size(); ++i) {
      EXPECT_EQ(cut.Place(c.depths[i]), c.places[i]) << c.depths[i];
    }
  }
}

// A range of 21 at top 75 gives 5 mm/m and a bottom line at 180. With 0, a depth past 20.5 m, such
// as 20.6 (178), is clamped to 180 and marked last. With 1, 25 m reaches 180 without being marked
// last.
TEST(RowCut, RoadCutEndsOnTheBottomLineOrClampsToIt) {
  const figures::DepthScale scale = figures::MakeDepthScale(21, 75);
  bool last = false;
  EXPECT_DOUBLE_EQ(figures::RoadRowCut{0}.Y(scale, 20.4, &last), 177);
  EXPECT_FALSE(last);
  EXPECT_DOUBLE_EQ(figures::RoadRowCut{0}.Y(scale, 20.6, &last), 180);
  EXPECT_TRUE(last);
  EXPECT_NEAR(figures::RoadRowCut{0}.Y(scale, std::nextafter(20.5, 21.0), &last), 177.5, 1e-9);
  EXPECT_FALSE(last);  // on 20.5 m
  EXPECT_DOUBLE_EQ(figures::RoadRowCut{1}.Y(scale, 25, &last), 180);
  EXPECT_FALSE(last);
}

// A band as high as the normal height needs no special font. A narrower band uses its own height,
// and a zero or negative band still gets 1.
TEST(RowFont, NarrowRowsGetAFontAsHighAsTheirBandAndNeverZero) {
  EXPECT_FALSE(figures::NarrowRowFontHeight(20, 20).has_value());
  EXPECT_EQ(figures::NarrowRowFontHeight(6, 20), 6);
  EXPECT_EQ(figures::NarrowRowFontHeight(0, 20), 1);  // two rows at one depth
  EXPECT_EQ(figures::NarrowRowFontHeight(-4, 20), 1);
}

TEST(Labels, CnlDePlRankAndDcyDegree) {
  // CNL rises linearly from 0 at PL 5 to 1 at PL 20 and stays at 1 beyond: (12.5 − 5)/15 = 0.5.
  EXPECT_DOUBLE_EQ(figures::CnlFromPl(5), 0);
  EXPECT_DOUBLE_EQ(figures::CnlFromPl(12.5), 0.5);
  EXPECT_DOUBLE_EQ(figures::CnlFromPl(20), 1);
  EXPECT_DOUBLE_EQ(figures::CnlFromPl(20.01), 1);
  EXPECT_EQ(figures::DeLabel(0.33), "1/3");
  EXPECT_EQ(figures::DeLabel(0.3299), "1/6");
  EXPECT_EQ(figures::DeLabel(0.99), "1");
  EXPECT_EQ(figures::DeLabel(0.1), "0");
  EXPECT_EQ(figures::DeLabel(2.0 / 3.0), "2/3");
  EXPECT_EQ(figures::PlRankSymbol(15), "△");
  EXPECT_EQ(figures::PlRankSymbol(5), "○");
  EXPECT_EQ(figures::PlRankSymbol(15.01), "Ｘ");
  const struct {
    double dcy;
    const char* degree;
  } degrees[] = {{-0.1, "なし"}, {0, "なし"}, {0.0499, "軽微"}, {0.05, "小"},
                 {0.0999, "小"}, {0.1, "中"}, {0.2, "大"},      {0.4, "甚大"}};
  for (const auto& row : degrees) EXPECT_EQ(figures::DcyDegree(row.dcy), row.degree) << row.dcy;
}

// The position is left + value·scale, kept between left and right. For example, 220 + 1·20 = 240,
// while 241 + 60·0.8 = 289 is clamped to 281. A NaN value falls to the left edge.
TEST(Plot, PositionsAreClampedToTheAxis) {
  EXPECT_DOUBLE_EQ(figures::PlotX(60, 0.8, 241, 281), 281);
  EXPECT_DOUBLE_EQ(figures::PlotX(50, 0.8, 241, 281), 281);
  EXPECT_DOUBLE_EQ(figures::PlotX(0, 0.8, 241, 281), 241);
  EXPECT_DOUBLE_EQ(figures::PlotX(1.0, 20, 220, 260), 240);
  EXPECT_DOUBLE_EQ(figures::PlotX(std::nan(""), 20, 220, 260), 220);
}

}  // namespace
