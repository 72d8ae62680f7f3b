// SPDX-License-Identifier: MIT
// The older build in libvrndll.so: its PLSUB and SETSUB take the counts and the start depth by
// value and always stop at 20 m; compared with libostracalc.so opened in the same process.
#include <gtest/gtest.h>

#include <vector>

#include "numlib/ostracalc.h"
#include "numlib/vrndll/vrndll.h"
#include "tests/numlib/integrationrun.h"
#include "tests/numlib/loadedlibrary.h"

namespace {

constexpr double kFourDecimals = 5e-5;
constexpr double kTolerance = 1e-9;

class VrnDll : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_older.IsLoaded()) << m_older.error();
    ASSERT_TRUE(m_current.IsLoaded()) << m_current.error();
    m_olderPl = m_older.Find<vrndll::PlsubFunction>("PLSUB");
    m_olderSet = m_older.Find<vrndll::SetsubFunction>("SETSUB");
    m_currentPl = m_current.Find<decltype(PLSUB)>("PLSUB");
    m_currentSet = m_current.Find<decltype(SETSUB)>("SETSUB");
    ASSERT_NE(m_olderPl, nullptr);
    ASSERT_NE(m_olderSet, nullptr);
    ASSERT_NE(m_currentPl, nullptr);
    ASSERT_NE(m_currentSet, nullptr);
    // Both libraries export the same names; each handle must resolve to its own routine.
    ASSERT_NE(reinterpret_cast<void*>(m_olderPl), reinterpret_cast<void*>(m_currentPl));
  }

  PlRun OlderPl(const PlInput& in) {
    return RunPl(
        [this](std::int32_t* nLayers, std::int32_t* nPoints, double* top, std::int32_t* dim,
               auto... arrays) { m_olderPl(*nLayers, *nPoints, *top, *dim, arrays...); },
        in);
  }
  SettlementRun<std::int32_t> OlderSettlement(const SettlementInput<std::int32_t>& in) {
    return RunSettlement(
        [this](std::int32_t* nLayers, std::int32_t* nPoints, double* top, std::int32_t* dim,
               double* layerBottom, std::int32_t* layerFlag, std::int32_t* pointN,
               double* pointSigma, double* pointFL, double* workDepth, std::int32_t* workN,
               double* workSigma, double* workFL, double* workStrain, double* calcTop,
               double* calcBottom, std::int32_t* calcCount, std::int32_t* calcFirst,
               std::int32_t* calcSource, double* pointDepth, std::int32_t* /*wholeDepth*/,
               double* result) {
          m_olderSet(*nLayers, *nPoints, *top, *dim, layerBottom, layerFlag, pointN, pointSigma,
                     pointFL, workDepth, workN, workSigma, workFL, workStrain, calcTop,
                     calcBottom, calcCount, calcFirst, calcSource, pointDepth, result);
        },
        in);
  }
  double CurrentSettlement(const SettlementInput<std::int32_t>& in) {
    SettlementInput<double> asReal;
    asReal.bottoms = in.bottoms;
    asReal.flags = in.flags;
    asReal.top = in.top;
    asReal.depths = in.depths;
    asReal.n.assign(in.n.begin(), in.n.end());
    asReal.sigma = in.sigma;
    asReal.fl = in.fl;
    asReal.wholeDepth = in.wholeDepth;
    return RunSettlement(m_currentSet, asReal).result;
  }

  LoadedLibrary m_older{VRNDLL_PATH};
  LoadedLibrary m_current{OSTRACALC_PATH};
  vrndll::PlsubFunction* m_olderPl = nullptr;
  vrndll::SetsubFunction* m_olderSet = nullptr;
  decltype(PLSUB)* m_currentPl = nullptr;
  decltype(SETSUB)* m_currentSet = nullptr;
};

TEST_F(VrnDll, PlEqualsTheCurrentBuild) {
  const std::vector<PlInput> boreholes = {
      ReferenceBorehole(),
      {{25.0}, {0}, 0.0, {10.0}, {0.0}},
      {{4.0, 30.0}, {0, 0}, 2.0, {6.0, 10.0}, {0.5, 0.0}},
      {{5.0, 10.0, 30.0}, {0, 0, 0}, 12.0, {2.0, 4.0, 8.0}, {0.5, 0.2, 0.1}},
      {{10.0, 25.0}, {1, 0}, 0.0, {5.0, 15.0}, {0.0, 0.4}},
  };
  for (std::size_t b = 0; b < boreholes.size(); ++b) {
    const PlRun older = OlderPl(boreholes[b]);
    EXPECT_NEAR(older.result, RunPl(m_currentPl, boreholes[b]).result, kTolerance) << b;
    if (b == 0) {
      EXPECT_NEAR(older.result, 12.2, kTolerance);
      EXPECT_EQ(older.depths, (std::vector<double>{4.0, 6.0, 9.0, 12.0, 14.0, 18.0, 21.0}));
    }
  }
}

TEST_F(VrnDll, SettlementStopsAt20mLikeTheCurrentBuildWithoutWholeDepth) {
  const SettlementRun<std::int32_t> older = OlderSettlement(ReferenceSettlement<std::int32_t>(1));
  EXPECT_NEAR(older.result, 0.4265, kFourDecimals);
  EXPECT_NEAR(older.result, CurrentSettlement(ReferenceSettlement<std::int32_t>(0)), kTolerance);
  EXPECT_EQ(older.workN[0], 5);
  EXPECT_EQ(older.sigma[0], 3.0 * static_cast<double>(0.1f));
}

TEST_F(VrnDll, APointOnABottomCountsWithTheLayerAbove) {
  // Sand to 5 m over clay, the only point on the sand's bottom with FL 0: weight 7.5 over 0-5 m.
  EXPECT_NEAR(OlderPl({{5.0, 30.0}, {0, 1}, 0.0, {5.0}, {0.0}}).result, 5.0 * 7.5, kTolerance);

  // Sand to 7.3 m over clay, the point at 7.15 + 0.15 m (a rounding error below the bottom).
  SettlementInput<std::int32_t> in;
  in.bottoms = {7.3, 30.0};
  in.flags = {0, 1};
  in.depths = {7.15 + 0.15};
  in.n = {10};
  in.sigma = {8.0};
  in.fl = {0.8};
  const SettlementRun<std::int32_t> older = OlderSettlement(in);
  ASSERT_GT(older.workStrain[0], 0.0);
  EXPECT_NEAR(older.result, 7.3 * older.workStrain[0] * static_cast<double>(0.01f), kTolerance);
}

TEST_F(VrnDll, APointOn20mCountsInTheLastCalculationLayerLikeTheCurrentBuild) {
  // Sand to 25 m, a point at 10 m that does not liquefy (FL 2) and one on 20 m that does: the latter
  // stands for 15-20 m.
  SettlementInput<std::int32_t> in;
  in.bottoms = {25.0};
  in.flags = {0};
  in.depths = {10.0, 20.0};
  in.n = {10, 5};
  in.sigma = {8.0, 14.0};
  in.fl = {2.0, 0.5};
  const SettlementRun<std::int32_t> older = OlderSettlement(in);
  ASSERT_GT(older.workStrain[1], 0.0);
  EXPECT_NEAR(older.result, 5.0 * older.workStrain[1] * static_cast<double>(0.01f), kTolerance);
  EXPECT_NEAR(older.result, CurrentSettlement(in), kTolerance);
}

TEST_F(VrnDll, Dr40CurveIsCutAtTheDr50Edge) {
  // One sand layer 0-10 m, one point at 5 m with N 4 and sigma' 3 tf/m2 (Dr 42 %).
  SettlementInput<std::int32_t> in;
  in.bottoms = {10.0};
  in.flags = {0};
  in.depths = {5.0};
  in.n = {4};
  in.sigma = {3.0};
  // Settlement = 10 m x strain (percent) x 0.01; sigma' enters as 0.3 kgf/cm2 in single precision.
  const double toMetres = 10.0 * static_cast<double>(0.01f);
  constexpr double kStressRounding = 1e-7;

  // FL 0.92: the older curve is in its band from 0.89, the current one below its edge 0.94.
  in.fl = {0.92};
  EXPECT_NEAR(OlderSettlement(in).result, 4.228211809778 * toMetres, kStressRounding);
  EXPECT_NEAR(CurrentSettlement(in), 4.292523283767 * toMetres, kStressRounding);

  // Outside 0.89 ... 0.94 both builds read the same curves.
  in.fl = {0.85};
  EXPECT_NEAR(OlderSettlement(in).result, CurrentSettlement(in), kTolerance);
  in.fl = {1.2};
  EXPECT_NEAR(OlderSettlement(in).result, CurrentSettlement(in), kTolerance);
}

}  // namespace
