// SPDX-License-Identifier: MIT
// PLSUB, DCYSUB and their layer routines (editlay_, calcpl_) called through libostracalc.so.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "numlib/ostracalc.h"
#include "tests/numlib/integrationrun.h"
#include "tests/numlib/loadedlibrary.h"

namespace {

constexpr double kTolerance = 1e-9;

class OstracalcPl : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_library.IsLoaded()) << m_library.error();
    m_plsub = m_library.Find<decltype(PLSUB)>("PLSUB");
    m_dcysub = m_library.Find<decltype(DCYSUB)>("DCYSUB");
    m_editlay = m_library.Find<decltype(editlay)>("editlay_");
    m_calcpl = m_library.Find<decltype(calcpl)>("calcpl_");
    ASSERT_NE(m_plsub, nullptr);
    ASSERT_NE(m_dcysub, nullptr);
    ASSERT_NE(m_editlay, nullptr);
    ASSERT_NE(m_calcpl, nullptr);
  }

  PlRun Pl(const PlInput& in) { return RunPl(m_plsub, in); }
  PlRun Dcy(const PlInput& in, std::int32_t mode, const std::vector<double>& workDepth = {}) {
    return RunPl(m_dcysub, in, mode, workDepth);
  }

  LoadedLibrary m_library{OSTRACALC_PATH};
  decltype(PLSUB)* m_plsub = nullptr;
  decltype(DCYSUB)* m_dcysub = nullptr;
  decltype(editlay)* m_editlay = nullptr;
  decltype(calcpl)* m_calcpl = nullptr;
};

PlInput ReferenceStrains() {
  PlInput in = ReferenceBorehole();
  in.values = {0.5, 0.0, 2.5, 1.2, 0.8, 3.0, 2.0};
  return in;
}

TEST_F(OstracalcPl, ReferenceBoreholeGivesPl12_2WithItsCalculationLayers) {
  const PlRun r = Pl(ReferenceBorehole());
  EXPECT_NEAR(r.result, 12.2, kTolerance);

  // 2-3 (non-liquefiable, skipped), 3-8, 8-15 and 15-20; the point at 21 m belongs to none.
  const std::vector<double> tops = {2.0, 3.0, 8.0, 15.0};
  const std::vector<double> bottoms = {3.0, 8.0, 15.0, 20.0};
  const std::vector<std::int32_t> counts = {0, 2, 3, 1};
  const std::vector<std::int32_t> sources = {1, 2, 3, 4};
  for (std::size_t i = 0; i < tops.size(); ++i) {
    SCOPED_TRACE(i + 1);
    EXPECT_DOUBLE_EQ(r.calcTop[i], tops[i]);
    EXPECT_DOUBLE_EQ(r.calcBottom[i], bottoms[i]);
    EXPECT_EQ(r.calcCount[i], counts[i]);
    EXPECT_EQ(r.calcSource[i], sources[i]);
  }
  // 1-based positions of the first point of each layer with points; untouched for the empty one.
  EXPECT_EQ(r.calcFirst[0], kUnwrittenIndex);
  EXPECT_EQ(r.calcFirst[1], 1);
  EXPECT_EQ(r.calcFirst[2], 3);
  EXPECT_EQ(r.calcFirst[3], 6);

  const std::vector<double> collected = {4.0, 6.0, 9.0, 12.0, 14.0, 18.0, 21.0};
  const std::vector<double> weights = {1.6, 0.0, 2.2, 0.4, 0.0, 0.5};
  for (std::size_t j = 0; j < collected.size(); ++j) EXPECT_DOUBLE_EQ(r.workDepth[j], collected[j]);
  for (std::size_t j = 0; j < weights.size(); ++j) EXPECT_NEAR(r.workWeight[j], weights[j], kTolerance);
  // The point below 20 m keeps what the caller's array held, and it did not leak into PL.
  EXPECT_EQ(r.workWeight[6], kStaleWeight);
}

TEST_F(OstracalcPl, SortsPointsAndLayerBottomsInPlaceButNotTheFlags) {
  PlInput in = ReferenceBorehole();
  in.depths = {21.0, 18.0, 14.0, 12.0, 9.0, 6.0, 4.0};
  in.values = {0.7, 0.5, 1.0, 0.9, 0.6, 1.2, 0.8};
  in.bottoms = {3.0, 25.0, 15.0, 8.0};
  const PlRun r = Pl(in);

  EXPECT_NEAR(r.result, 12.2, kTolerance);
  EXPECT_EQ(r.depths, (std::vector<double>{4.0, 6.0, 9.0, 12.0, 14.0, 18.0, 21.0}));
  EXPECT_EQ(r.values, (std::vector<double>{0.8, 1.2, 0.6, 0.9, 1.0, 0.5, 0.7}));
  EXPECT_EQ(r.bottoms, (std::vector<double>{3.0, 8.0, 15.0, 25.0}));
  EXPECT_EQ(r.flags, (std::vector<std::int32_t>{1, 0, 0, 0}));
}

struct PlCase {
  const char* name;
  PlInput in;
  double pl;
};
void PrintTo(const PlCase& c, std::ostream* os) { *os << c.name; }

class OstracalcPlCases : public OstracalcPl, public ::testing::WithParamInterface<PlCase> {};

TEST_P(OstracalcPlCases, GivesPl) {
  EXPECT_NEAR(Pl(GetParam().in).result, GetParam().pl, kTolerance) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(
    Boreholes, OstracalcPlCases,
    ::testing::Values(
        // One sand layer 0-25 m, one point at 10 m fully liquefied: 20 m x (10 - 5).
        PlCase{"single point", {{25.0}, {0}, 0.0, {10.0}, {0.0}}, 100.0},
        PlCase{"FL at and above 1 everywhere", {{25.0}, {0}, 1.0, {3.0, 8.0, 15.0}, {1.0, 1.3, 2.0}}, 0.0},
        // A point on a layer bottom belongs to the layer above, where the FL judgement places it:
        // on the bottom of a non-liquefiable layer it is not collected, and the sand below finds
        // no point for its weight.
        PlCase{
            "point on the bottom of a non-liquefiable layer", {{5.0, 30.0}, {1, 0}, 0.0, {5.0}, {0.0}}, 0.0},
        // On the bottom of sand over clay it stands for the sand: weight 10 - 2.5 over 0-5 m.
        PlCase{"point on the bottom of sand over clay", {{5.0, 30.0}, {0, 1}, 0.0, {5.0}, {0.0}}, 5.0 * 7.5},
        // A depth of start + penetration / 200 a rounding error below the bottom lies on it.
        PlCase{"point a hair below the bottom of sand over clay",
               {{7.3, 30.0}, {0, 1}, 0.0, {7.15 + 0.15}, {0.0}},
               7.3 * (10.0 - 0.5 * (7.15 + 0.15))},
        // Between two sand layers it closes the upper one: 2-5 m takes its weight 7.5, 5-20 m the
        // weight 4.5 of the point at 11 m.
        PlCase{"point on the bottom between two sands",
               {{5.0, 30.0}, {0, 0}, 2.0, {5.0, 11.0}, {0.0, 0.0}},
               3.0 * 7.5 + 15.0 * 4.5},
        PlCase{"point on the deepest bottom", {{12.0}, {0}, 0.0, {12.0}, {0.0}}, 12.0 * 4.0},
        // A point exactly at the groundwater is collected: weight 9 over 2-20 m.
        PlCase{"point at the groundwater", {{20.0}, {0}, 2.0, {2.0}, {0.0}}, 18.0 * 9.0},
        // The groundwater on a bottom: a point there closes the layer above, which holds nothing
        // below the water, so the sand below takes its own point at 8 m (weight 6 x 0.5).
        PlCase{"point at the groundwater on a bottom",
               {{3.0, 30.0}, {0, 0}, 3.0, {3.0, 8.0}, {0.0, 0.5}},
               17.0 * 3.0},
        PlCase{"groundwater below every layer", {{5.0, 10.0}, {0, 0}, 12.0, {4.0, 8.0}, {0.5, 0.5}}, 0.0},
        // Groundwater below the last point: nothing lies between it and 20 m to integrate.
        PlCase{"groundwater below the last point",
               {{5.0, 10.0, 30.0}, {0, 0, 0}, 12.0, {2.0, 4.0, 8.0}, {0.5, 0.2, 0.1}},
               0.0},
        PlCase{"no points", {{10.0, 25.0}, {0, 0}, 1.0, {}, {}}, 0.0},
        PlCase{"no layers", {{}, {}, 1.0, {5.0}, {0.5}}, 0.0},
        // The deepest bottom at 15 m closes the integration: weight 10 - 5 over 5-15 m.
        PlCase{"ground ends above 20 m", {{15.0}, {0}, 5.0, {10.0}, {0.0}}, 10.0 * 5.0},
        // A non-liquefiable layer holding points and forming the only calculation layer.
        PlCase{"non-liquefiable layer", {{25.0}, {1}, 0.0, {5.0, 10.0}, {0.0, 0.0}}, 0.0},
        // Its points are not collected, so the sand below takes only its own point (at 15 m,
        // weight 2.5 x 0.6 = 1.5) for 10-20 m.
        PlCase{
            "non-liquefiable layer above sand", {{10.0, 25.0}, {1, 0}, 0.0, {5.0, 15.0}, {0.0, 0.4}}, 15.0}),
    [](const ::testing::TestParamInfo<PlCase>& info) { return "case" + std::to_string(info.index); });

TEST_F(OstracalcPl, EmptyFirstLayerTakesTheNearestPointBelowIt) {
  // Groundwater 2 m, sand to 4 m without points, sand to 30 m with points at 6 and 10 m.
  // 2-4 m takes the weight of 6 m, (10 - 3)(1 - 0.5) = 3.5; 4-20 m is cut at 8 m between its
  // two points.
  const PlRun r = Pl({{4.0, 30.0}, {0, 0}, 2.0, {6.0, 10.0}, {0.5, 0.0}});
  EXPECT_EQ(r.calcCount[0], 0);
  EXPECT_NEAR(r.result, 2.0 * 3.5 + 4.0 * 3.5 + 12.0 * 5.0, kTolerance);
}

TEST_F(OstracalcPl, DeepestBottomBelowTheLimitNamesTheFirstLayerReachingIt) {
  const PlRun r = Pl({{10.0, 22.0, 30.0}, {0, 0, 0}, 0.0, {5.0, 15.0}, {0.5, 0.5}});
  EXPECT_DOUBLE_EQ(r.calcBottom[1], 20.0);
  EXPECT_EQ(r.calcSource[1], 2);
}

TEST_F(OstracalcPl, DcyOfTheReferenceBoreholeInBothModes) {
  EXPECT_NEAR(Dcy(ReferenceStrains(), 0).result, 0.2685, kTolerance);
  // Deep mode with the point depths left in workDepth: the limit becomes 25 m.
  const PlRun deep = Dcy(ReferenceStrains(), 1, ReferenceStrains().depths);
  EXPECT_NEAR(deep.result, 0.3635, kTolerance);
  EXPECT_DOUBLE_EQ(deep.calcTop[3], 15.0);
  EXPECT_DOUBLE_EQ(deep.calcBottom[3], 25.0);
  EXPECT_EQ(deep.calcCount[3], 2);
}

TEST_F(OstracalcPl, DcyAfterPlOnTheSameArraysUsesTheCollectedDepths) {
  PlRun r = Pl(ReferenceBorehole());
  std::int32_t nLayers = 4, nPoints = 7, dim = 100;
  double top = 2.0;
  r.calcSource[0] = 1;
  r.values = {0.5, 0.0, 2.5, 1.2, 0.8, 3.0, 2.0};  // strains of the now sorted points
  double dcy = kUnwritten;
  m_dcysub(&nLayers, &nPoints, &top, &dim, r.bottoms.data(), r.flags.data(), r.calcTop.data(),
           r.calcBottom.data(), r.calcCount.data(), r.calcSource.data(), r.workDepth.data(),
           r.workValue.data(), r.workWeight.data(), r.calcFirst.data(), r.depths.data(),
           r.values.data(), &dcy);
  EXPECT_NEAR(dcy, 0.3635, kTolerance);
}

struct DcyLimitCase {
  const char* name;
  std::int32_t mode;
  std::vector<double> workDepth;
  std::vector<double> bottoms;
  double lastBottom;  // bottom of the last calculation layer = the depth limit
};
void PrintTo(const DcyLimitCase& c, std::ostream* os) { *os << c.name; }

class OstracalcDcyLimit : public OstracalcPl, public ::testing::WithParamInterface<DcyLimitCase> {};

TEST_P(OstracalcDcyLimit, ChoosesTheDepthLimit) {
  const DcyLimitCase& c = GetParam();
  PlInput in;
  in.bottoms = c.bottoms;
  in.flags.assign(c.bottoms.size(), 0);
  in.top = 1.0;
  in.depths = {3.0, 22.0};
  in.values = {1.0, 1.0};
  const PlRun r = Dcy(in, c.mode, c.workDepth);
  // Unused entries keep the sentinel, which lies above every depth.
  EXPECT_DOUBLE_EQ(*std::max_element(r.calcBottom.begin(), r.calcBottom.end()), c.lastBottom)
      << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Modes, OstracalcDcyLimit,
    ::testing::Values(
        DcyLimitCase{"mode off ignores workDepth", 0, {23.5, 3.0}, {5.0, 12.0, 26.0, 30.0}, 20.0},
        DcyLimitCase{"deep mode, nothing below 20 m", 1, {3.0, 19.0}, {5.0, 12.0, 26.0, 30.0}, 20.0},
        DcyLimitCase{"deep mode, deepest at 23.5 m", 1, {3.0, 23.5}, {5.0, 12.0, 26.0, 30.0}, 26.0},
        DcyLimitCase{"deep mode, bottoms unsorted", 1, {3.0, 23.5}, {5.0, 30.0, 26.0}, 30.0},
        DcyLimitCase{"deep mode, no bottom below", 1, {3.0, 40.0}, {5.0, 12.0, 26.0}, 20.0},
        // A point on a bottom belongs to the layer it closes: the limit is that bottom.
        DcyLimitCase{"deep mode, deepest on a bottom", 1, {3.0, 26.0}, {5.0, 12.0, 26.0, 30.0}, 26.0},
        // 19.85 + 0.10 + 0.05 lies on 20 m, which the standard limit already integrates.
        DcyLimitCase{
            "deep mode, deepest on 20 m", 1, {3.0, 19.85 + 0.10 + 0.05}, {5.0, 12.0, 26.0, 30.0}, 20.0},
        DcyLimitCase{
            "deep mode, deepest a hair below a bottom", 1, {3.0, 20.3 + 0.1}, {5.0, 12.0, 20.4, 30.0}, 20.4}),
    [](const ::testing::TestParamInfo<DcyLimitCase>& info) { return "case" + std::to_string(info.index); });

TEST_F(OstracalcPl, DeepModeIntegratesPointsBelow20mAndIgnoresNegativeStrains) {
  // Sand 0-12 m and 12-26 m; points at 5 m (-3 %) and 22 m (2 %); deep mode to 26 m.
  PlInput in{{12.0, 26.0}, {0, 0}, 0.0, {5.0, 22.0}, {-3.0, 2.0}};
  const PlRun deep = Dcy(in, 1, {5.0, 22.0});
  EXPECT_NEAR(deep.result, 14.0 * 0.02, kTolerance);
  EXPECT_DOUBLE_EQ(deep.workWeight[0], 0.0);
  // Mode off: the point at 22 m lies beyond the limit; 12-20 m takes the weight 0 of 5 m.
  EXPECT_NEAR(Dcy(in, 0).result, 0.0, kTolerance);
}

TEST_F(OstracalcPl, DeepModeIntegratesThePointOnTheLimitWithItsLayer) {
  // Sand 0-12 m and 12-26 m over clay to 30 m; points at 5 m (0 %) and on the bottom at 26 m (2 %):
  // the limit is 26 m and the point stands for 12-26 m.
  const PlInput in{{12.0, 26.0, 30.0}, {0, 0, 1}, 0.0, {5.0, 26.0}, {0.0, 2.0}};
  const PlRun deep = Dcy(in, 1, {5.0, 26.0});
  EXPECT_NEAR(deep.result, 14.0 * 0.02, kTolerance);
  EXPECT_EQ(deep.calcCount[1], 1);
  EXPECT_DOUBLE_EQ(deep.workWeight[1], 0.02);
}

// editlay_ and calcpl_ on hand-made calculation layers.
struct Layers {
  std::int32_t c;
  std::vector<double> top, bottom;
  std::vector<std::int32_t> count, first;
  std::vector<double> depth, weight;
};

TEST_F(OstracalcPl, EditlayCountsAPointOnABottomAboveItAndOneOnTheLimitInTheLastLayer) {
  std::int32_t nLayers = 2, n = 4, c = -1;
  double top = 5.0, limit = 20.0;
  std::vector<double> bottoms = {10.0, 30.0}, depth = {5.0, 10.0, 14.0, 20.0};
  std::vector<double> calcTop(3, kUnwritten), calcBottom(3, kUnwritten);
  std::vector<std::int32_t> count(3, kUnwrittenIndex), source(3, kUnwrittenIndex), first(3, kUnwrittenIndex);
  m_editlay(&nLayers, &n, &top, bottoms.data(), depth.data(), calcTop.data(), calcBottom.data(),
            count.data(), source.data(), first.data(), &c, &limit);
  ASSERT_EQ(c, 2);
  EXPECT_EQ(count[0], 2);  // 5 m (the start depth) and 10 m (the bottom)
  EXPECT_EQ(first[0], 1);
  EXPECT_EQ(count[1], 2);  // 14 m and 20 m, on the limit, the bottom of the last calculation layer
  EXPECT_EQ(first[1], 3);
  EXPECT_EQ(source[1], 2);

  // The start depth on a bottom: a point there belongs to the layer above and to no calculation layer.
  bottoms = {5.0, 30.0};
  m_editlay(&nLayers, &n, &top, bottoms.data(), depth.data(), calcTop.data(), calcBottom.data(), count.data(),
            source.data(), first.data(), &c, &limit);
  ASSERT_EQ(c, 1);
  EXPECT_EQ(count[0], 3);  // 10, 14 and 20 m
  EXPECT_EQ(first[0], 2);
}

double CalcPl(decltype(calcpl)* fn, Layers l, std::int32_t i) {
  std::int32_t n = static_cast<std::int32_t>(l.depth.size());
  double part = kUnwritten;
  fn(&l.c, &n, l.top.data(), l.bottom.data(), l.depth.data(), l.weight.data(), l.count.data(), &i,
     l.first.data(), &part);
  return part;
}

TEST_F(OstracalcPl, NearestPointTiesGoDeeperForTheFirstLayerAndShallowerForTheLast) {
  // Two empty layers 2-4 and 4-20; points at 2 and 4 m around the first centre (3 m), at 10 and
  // 14 m around the second (12 m).
  const Layers l{2, {2.0, 4.0}, {4.0, 20.0}, {0, 0}, {1, 1}, {2.0, 4.0, 10.0, 14.0}, {1.0, 2.0, 3.0, 4.0}};
  EXPECT_NEAR(CalcPl(m_calcpl, l, 1), 2.0 * 2.0, kTolerance);
  EXPECT_NEAR(CalcPl(m_calcpl, l, 2), 16.0 * 3.0, kTolerance);
}

TEST_F(OstracalcPl, PointOn20mIsACandidateOfBothNearestPointRulesAndOneBeyondOfNeither) {
  // A point on 20 m lies in the last calculation layer, so it may stand for an empty one as a point
  // above it may; 20 + 4e-15 (19.85 + 0.10 + 0.05) lies on 20 m too.
  for (const double z : {20.0, 19.85 + 0.10 + 0.05}) {
    SCOPED_TRACE(z);
    const Layers l{2, {5.0, 10.0}, {10.0, 20.0}, {0, 0}, {1, 1}, {z}, {2.0}};
    EXPECT_NEAR(CalcPl(m_calcpl, l, 1), 5.0 * 2.0, kTolerance);
    EXPECT_NEAR(CalcPl(m_calcpl, l, 2), 10.0 * 2.0, kTolerance);
  }
  const Layers beyond{2, {5.0, 10.0}, {10.0, 20.0}, {0, 0}, {1, 1}, {20.01}, {2.0}};
  EXPECT_NEAR(CalcPl(m_calcpl, beyond, 1), 0.0, kTolerance);
  EXPECT_NEAR(CalcPl(m_calcpl, beyond, 2), 0.0, kTolerance);
}

TEST_F(OstracalcPl, EmptyMiddleLayerSplitsAtTheMidpointOfItsNeighbours) {
  // 0-5 m holds 4 m (weight 1), 5-10 m is empty, 10-20 m holds 12 m (weight 3); split at 8 m.
  Layers l{3, {0.0, 5.0, 10.0}, {5.0, 10.0, 20.0}, {1, 0, 1}, {1, kUnwrittenIndex, 2}, {4.0, 12.0}, {1.0, 3.0}};
  EXPECT_NEAR(CalcPl(m_calcpl, l, 2), 2.0 * 3.0 + 3.0 * 1.0, kTolerance);
  // Midpoint at or above the layer top: the lower point's weight for the whole layer.
  l.depth = {0.0, 10.0};
  EXPECT_NEAR(CalcPl(m_calcpl, l, 2), 5.0 * 3.0, kTolerance);
  // Midpoint below the layer bottom: the upper point's weight.
  l.depth = {4.5, 19.0};  // 11.75 m
  EXPECT_NEAR(CalcPl(m_calcpl, l, 2), 5.0 * 1.0, kTolerance);
}

TEST_F(OstracalcPl, MidpointRuleOverThreePoints) {
  const Layers l{1, {0.0}, {10.0}, {3}, {1}, {2.0, 4.0, 8.0}, {1.0, 2.0, 4.0}};
  // Slices 0-3, 3-6 and 6-10.
  EXPECT_NEAR(CalcPl(m_calcpl, l, 1), 3.0 * 1.0 + 3.0 * 2.0 + 4.0 * 4.0, kTolerance);
}

}  // namespace
