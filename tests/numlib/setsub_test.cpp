// SPDX-License-Identifier: MIT
// SETSUB and its routines (setev_, setlay_, setcalc_) called through libostracalc.so.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "numlib/ostracalc.h"
#include "tests/numlib/integrationrun.h"
#include "tests/numlib/loadedlibrary.h"

namespace {

constexpr double kFourDecimals = 5e-5;
constexpr double kTolerance = 1e-9;

class OstracalcSettlement : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_library.IsLoaded()) << m_library.error();
    m_setsub = m_library.Find<decltype(SETSUB)>("SETSUB");
    m_setev = m_library.Find<decltype(setev)>("setev_");
    m_setlay = m_library.Find<decltype(setlay)>("setlay_");
    m_editlay = m_library.Find<decltype(editlay)>("editlay_");
    m_setcalc = m_library.Find<decltype(setcalc)>("setcalc_");
    ASSERT_NE(m_setsub, nullptr);
    ASSERT_NE(m_setev, nullptr);
    ASSERT_NE(m_setlay, nullptr);
    ASSERT_NE(m_editlay, nullptr);
    ASSERT_NE(m_setcalc, nullptr);
  }

  SettlementRun<double> Run(const SettlementInput<double>& in) { return RunSettlement(m_setsub, in); }

  // Strain of one point through setev_ with tables of the expected size.
  double Strain(double n, double sigma, double fl) {
    std::int32_t curves = 7, bands = 6, count = 1;
    std::vector<std::vector<double>> tables(6, std::vector<double>(42, kUnwritten));
    double strain = kUnwritten;
    m_setev(&curves, &bands, tables[0].data(), tables[1].data(), tables[2].data(),
            tables[3].data(), tables[4].data(), tables[5].data(), &count, &fl, &n, &sigma, &strain);
    return strain;
  }

  LoadedLibrary m_library{OSTRACALC_PATH};
  decltype(SETSUB)* m_setsub = nullptr;
  decltype(setev)* m_setev = nullptr;
  decltype(setlay)* m_setlay = nullptr;
  decltype(editlay)* m_editlay = nullptr;
  decltype(setcalc)* m_setcalc = nullptr;
};

double MaxBottom(const SettlementRun<double>& r) {
  // Unused entries keep the sentinel, which lies above every depth.
  return *std::max_element(r.calcBottom.begin(), r.calcBottom.end());
}

TEST_F(OstracalcSettlement, ReferenceBoreholeToTwentyMetresAndToTheWholeDepth) {
  const SettlementRun<double> to20 = Run(ReferenceSettlement<double>(0));
  EXPECT_NEAR(to20.result, 0.4265, kFourDecimals);
  EXPECT_DOUBLE_EQ(MaxBottom(to20), 20.0);

  const SettlementRun<double> whole = Run(ReferenceSettlement<double>(1));
  EXPECT_NEAR(whole.result, 0.5195, kFourDecimals);
  EXPECT_DOUBLE_EQ(MaxBottom(whole), 25.0);
}

TEST_F(OstracalcSettlement, ScalesSigmaToKgfPerCm2AndSortsItWithThePoints) {
  SettlementInput<double> in = ReferenceSettlement<double>(0);
  std::reverse(in.depths.begin(), in.depths.end());
  std::reverse(in.n.begin(), in.n.end());
  std::reverse(in.sigma.begin(), in.sigma.end());
  std::reverse(in.fl.begin(), in.fl.end());
  const SettlementRun<double> r = Run(in);

  EXPECT_NEAR(r.result, 0.4265, kFourDecimals);
  const SettlementInput<double> sorted = ReferenceSettlement<double>(0);
  EXPECT_EQ(r.depths, sorted.depths);
  EXPECT_EQ(r.n, sorted.n);
  EXPECT_EQ(r.fl, sorted.fl);
  for (std::size_t j = 0; j < sorted.sigma.size(); ++j) {
    // The factor is the single-precision 0.1, not the double one.
    EXPECT_EQ(r.sigma[j], sorted.sigma[j] * static_cast<double>(0.1f)) << j;
  }
  // The collected points carry the scaled stress; the one in the non-liquefiable layer is absent.
  EXPECT_EQ(r.workDepth[0], 4.0);
  EXPECT_EQ(r.workSigma[0], 3.0 * static_cast<double>(0.1f));
  EXPECT_EQ(r.workN[0], 5.0);
}

struct WholeDepthCase {
  const char* name;
  std::vector<double> bottoms;
  std::vector<std::int32_t> flags;
  std::vector<double> depths;
  std::int32_t wholeDepth;
  double limit;
};
void PrintTo(const WholeDepthCase& c, std::ostream* os) { *os << c.name; }

class OstracalcWholeDepth : public OstracalcSettlement,
                            public ::testing::WithParamInterface<WholeDepthCase> {};

TEST_P(OstracalcWholeDepth, ChoosesTheDepthLimit) {
  const WholeDepthCase& c = GetParam();
  SettlementInput<double> in;
  in.bottoms = c.bottoms;
  in.flags = c.flags;
  in.top = 1.0;
  in.depths = c.depths;
  in.n.assign(c.depths.size(), 10.0);
  in.sigma.assign(c.depths.size(), 8.0);
  in.fl.assign(c.depths.size(), 0.8);
  in.wholeDepth = c.wholeDepth;
  EXPECT_DOUBLE_EQ(MaxBottom(Run(in)), c.limit) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Limits, OstracalcWholeDepth,
    ::testing::Values(
        WholeDepthCase{
            "layer of the last point ends at 26 m", {5.0, 26.0, 40.0}, {0, 0, 0}, {3.0, 22.0}, 1, 26.0},
        WholeDepthCase{"switch off", {5.0, 26.0, 40.0}, {0, 0, 0}, {3.0, 22.0}, 0, 20.0},
        // The liquefiable layer to 40 m holds no point and does not deepen the limit.
        WholeDepthCase{
            "layer of the last point ends at 18 m", {5.0, 18.0, 40.0}, {0, 0, 0}, {3.0, 10.0}, 1, 20.0},
        // A point in a non-liquefiable layer is not collected and does not count either.
        WholeDepthCase{"last point in a non-liquefiable layer",
                       {5.0, 18.0, 40.0},
                       {0, 0, 1},
                       {3.0, 10.0, 30.0},
                       1,
                       20.0},
        // A point on the bottom of sand over clay belongs to the sand, which then sets the limit.
        WholeDepthCase{
            "last point on the bottom of its layer", {5.0, 26.0, 40.0}, {0, 0, 1}, {3.0, 26.0}, 1, 26.0},
        WholeDepthCase{
            "last point a hair below that bottom", {5.0, 20.4, 40.0}, {0, 0, 1}, {3.0, 20.3 + 0.1}, 1, 20.4}),
    [](const ::testing::TestParamInfo<WholeDepthCase>& info) { return "case" + std::to_string(info.index); });

TEST_F(OstracalcSettlement, PointOnTheWholeDepthLimitStandsForTheSliceAboveIt) {
  // Sand to 12 m and to 26 m over clay; equal points at 5 m and on the bottom at 26 m: the limit is
  // 26 m and each point stands for its own sand layer.
  SettlementInput<double> in;
  in.bottoms = {12.0, 26.0, 40.0};
  in.flags = {0, 0, 1};
  in.depths = {5.0, 26.0};
  in.n = {10.0, 10.0};
  in.sigma = {8.0, 8.0};
  in.fl = {0.8, 0.8};
  in.wholeDepth = 1;
  const SettlementRun<double> r = Run(in);
  ASSERT_GT(r.workStrain[1], 0.0);
  EXPECT_NEAR(r.result, (12.0 * r.workStrain[0] + 14.0 * r.workStrain[1]) * static_cast<double>(0.01f),
              kTolerance);
}

TEST_F(OstracalcSettlement, NoSettlementWhenNothingIsJudgedOrNothingLiesBelowTheGroundwater) {
  SettlementInput<double> notJudged = ReferenceSettlement<double>(1);
  notJudged.fl.assign(notJudged.fl.size(), 2.0);
  EXPECT_EQ(Run(notJudged).result, 0.0);

  SettlementInput<double> dry = ReferenceSettlement<double>(0);
  dry.top = 30.0;
  EXPECT_EQ(Run(dry).result, 0.0);

  SettlementInput<double> allNonLiquefiable = ReferenceSettlement<double>(0);
  allNonLiquefiable.flags.assign(allNonLiquefiable.flags.size(), 1);
  EXPECT_EQ(Run(allNonLiquefiable).result, 0.0);
}

struct StrainCase {
  double n;
  double sigma;  // kgf/cm2
  double fl;
  double strain;
  const char* why;
};
void PrintTo(const StrainCase& c, std::ostream* os) { *os << c.why; }

class OstracalcStrain : public OstracalcSettlement, public ::testing::WithParamInterface<StrainCase> {};

TEST_P(OstracalcStrain, ReadsTheStrainCurves) {
  const StrainCase& c = GetParam();
  EXPECT_NEAR(Strain(c.n, c.sigma, c.fl), c.strain, kTolerance)
      << c.why << ": N " << c.n << ", sigma " << c.sigma << ", FL " << c.fl;
}

// Expected strains worked out separately from the curve table with single-precision coefficients.
INSTANTIATE_TEST_SUITE_P(
    Curves, OstracalcStrain,
    ::testing::Values(
        StrainCase{10, 0.8, 1.2, 0.421666575872, "Dr 54.22: 0.422 of the way from Dr 50 to Dr 60"},
        StrainCase{1, 0.3, 1.0, 2.343017578125, "FL 1.0 lies in the band from 1 on the Dr 30 curve"},
        StrainCase{1, 0.3, 0.98, 5.379000005722, "FL 0.98 lies below the single-precision edge 0.98"},
        StrainCase{1, 0.3, 1.4, 0.287003776610, "FL 1.4 lies above the single-precision edge 1.4"},
        StrainCase{1, 0.3, 0.5, static_cast<double>(5.462f), "Dr below 30 takes the Dr 30 curve"},
        StrainCase{1000, 0.3, 0.5, 0.0, "Dr capped at 100 gives no strain"},
        StrainCase{20, 0.3, 0.5, 0.737917936137, "Dr 93.9 falls from the Dr 90 curve towards 0"},
        StrainCase{20, 0.5, 0.7, 1.091268173658, "Dr 85.7 between Dr 80 and Dr 90"},
        StrainCase{6, 0.3, 0.85, 3.359958103217, "Dr 51.4, Dr 60 in its band from 0.8"},
        StrainCase{4, 0.3, 0.92, 4.292523283767, "Dr 42, Dr 40 below its edge 0.94"},
        StrainCase{1, 0.3, 2.0, 0.0, "FL 2 (not judged) gives no strain"},
        StrainCase{1, 0.3, -0.3, static_cast<double>(5.462f), "negative FL takes the lowest band"},
        StrainCase{-5, 0.3, 0.5, 0.0, "negative N has no density and gives no strain"}),
    [](const ::testing::TestParamInfo<StrainCase>& info) { return "case" + std::to_string(info.index); });

TEST_F(OstracalcSettlement, SetevFillsTheCoefficientTablesColumnByColumn) {
  std::int32_t curves = 7, bands = 6, count = 0;
  std::vector<std::vector<double>> tables(6, std::vector<double>(42, kUnwritten));
  double fl = 0.0, n = 0.0, sigma = 0.0, strain = kUnwritten;
  m_setev(&curves, &bands, tables[0].data(), tables[1].data(), tables[2].data(), tables[3].data(),
          tables[4].data(), tables[5].data(), &count, &fl, &n, &sigma, &strain);
  auto at = [&](int k, int curve, int band) { return tables[k][(band - 1) * 7 + (curve - 1)]; };
  EXPECT_EQ(at(0, 1, 6), static_cast<double>(5.462f));     // Dr 30, lowest band
  EXPECT_EQ(at(1, 7, 3), static_cast<double>(7.7837f));    // Dr 90, band from 0.4
  EXPECT_EQ(at(5, 1, 3), static_cast<double>(-31.25f));    // Dr 30, fifth power
  EXPECT_EQ(at(4, 3, 4), static_cast<double>(-6203.7f));   // Dr 50, band from 0.89
  for (int curve = 1; curve <= 7; ++curve) EXPECT_EQ(at(0, curve, 1), 0.0);  // FL >= 2
  EXPECT_EQ(at(0, 7, 5), 0.0);  // Dr 90 has only four bands
  EXPECT_EQ(strain, kUnwritten);  // no points
}

TEST_F(OstracalcSettlement, SetevWithTablesTooSmallWritesNoCurvesAndNoStrain) {
  std::int32_t curves = 3, bands = 2, count = 1;
  std::vector<std::vector<double>> tables(6, std::vector<double>(6, kUnwritten));
  double fl = 0.5, n = 1.0, sigma = 0.3, strain = kUnwritten;
  m_setev(&curves, &bands, tables[0].data(), tables[1].data(), tables[2].data(), tables[3].data(),
          tables[4].data(), tables[5].data(), &count, &fl, &n, &sigma, &strain);
  EXPECT_EQ(strain, 0.0);
  EXPECT_EQ(tables[0], std::vector<double>(6, 0.0));
}

TEST_F(OstracalcSettlement, SetlayCutsTheSameLayersAsEditlay) {
  auto cut = [](decltype(editlay)* fn) {
    std::int32_t nLayers = 3, n = 3, c = -1;
    double top = 1.5, limit = 26.0;
    std::vector<double> bottoms = {5.0, 12.0, 26.0}, depth = {2.0, 8.0, 22.0};
    std::vector<double> calcTop(4, kUnwritten), calcBottom(4, kUnwritten);
    std::vector<std::int32_t> count(4, kUnwrittenIndex), source(4, kUnwrittenIndex),
        first(4, kUnwrittenIndex);
    fn(&nLayers, &n, &top, bottoms.data(), depth.data(), calcTop.data(), calcBottom.data(),
       count.data(), source.data(), first.data(), &c, &limit);
    return std::make_tuple(c, calcTop, calcBottom, count, source, first);
  };
  const auto viaSetlay = cut(m_setlay);
  EXPECT_EQ(viaSetlay, cut(m_editlay));
  EXPECT_EQ(std::get<0>(viaSetlay), 3);
  EXPECT_EQ(std::get<2>(viaSetlay), (std::vector<double>{5.0, 12.0, 26.0, kUnwritten}));
}

TEST_F(OstracalcSettlement, SetcalcLooksForNearestPointsUpToTheDepthLimit) {
  // An empty last layer 20-26 m in a whole-depth run; the only point at 22 m (strain 2 %).
  std::int32_t c = 2, n = 1, i = 2;
  std::vector<double> top = {10.0, 20.0}, bottom = {20.0, 26.0}, depth = {22.0}, strain = {2.0};
  std::vector<std::int32_t> count = {0, 0}, first = {1, 1};
  double part = kUnwritten, limit = 26.0;
  m_setcalc(&c, &n, top.data(), bottom.data(), depth.data(), count.data(), &i, first.data(),
            strain.data(), &part, &limit);
  EXPECT_NEAR(part, 6.0 * 2.0 * static_cast<double>(0.01f), kTolerance);

  // With the limit at 20 m the point is no candidate.
  limit = 20.0;
  m_setcalc(&c, &n, top.data(), bottom.data(), depth.data(), count.data(), &i, first.data(),
            strain.data(), &part, &limit);
  EXPECT_EQ(part, 0.0);
}

}  // namespace
