// SPDX-License-Identifier: MIT
// Building foundation guideline (1988/2001 and 2019) through the driver. Tolerances: 1e-4 on
// 4-digit hand values, 1e-9 on values derived exactly.
#include "calc/buildingformulas.h"
#include "calc/calcmessages.h"
#include "calctestdoc.h"

namespace {

using namespace calcmode;

// Tests that loop over cases call SetUp and TearDown around each case, so that every case starts
// from a new document.
class Building : public CalcDocTest {};

TEST_F(Building, OnePointHandCheckAndDefaultsWrittenBack) {
  OnePointBorehole();
  // A magnitude and αmax of 0 count as not given: the run fills in 8.0 and 200.0 and writes them
  // back to the shared parameters, which the two checks below read.
  g_StandardParams.magnitude = 0;
  g_StandardParams.alphaMax = 0;
  ASSERT_EQ(Run(kBuild2001 | kBuild2019), 1);
  EXPECT_EQ(g_StandardParams.magnitude, 8.0);
  EXPECT_EQ(g_StandardParams.alphaMax, 200.0);
  const BuildResult& b = *Store().build;
  EXPECT_NEAR(b.L[0], 0.2084, 1e-4);
  EXPECT_NEAR(b.Na[0], 9.4595, 1e-4);
  EXPECT_NEAR(b.R[0], 0.1265, 1e-4);
  EXPECT_NEAR(b.FL[0], 0.6068, 1e-4);
  EXPECT_NEAR(b.beta1988[0], 0.05, 1e-12);  // 0.5 < FL <= 0.75, 0-10 m, 8 < Na <= 14
  EXPECT_NEAR(b.beta[0], building::BetaFromNa(b.FL[0], 10.0, b.Na[0], 2, 20), 1e-12);
  EXPECT_NEAR(b.PL, 18 * 5 * (1 - b.FL[0]), 1e-9);
  EXPECT_NEAR(b.Dcy, 18 * b.gammaCy[0] / 100, 1e-12);
  EXPECT_GT(b.gammaCy[0], 0.0);
  // The 2019 edition works out its own Na and FL for the same point, slightly above those of 2001
  // (9.5555 against 9.4595).
  EXPECT_NEAR(Store().build2019->Na[0], 9.5555, 1e-4);
  EXPECT_NEAR(Store().build2019->FL[0], 0.6099, 1e-4);
}

TEST_F(Building, TauMaxGivesTheLoad) {
  OnePointBorehole();
  // A given τmax replaces the computed load, so the expected L of 0.7 × 30 / 109.52 ≈ 0.1917 is
  // exact; lGiven and allLGiven record that the one point, and so every point, had its L given.
  Doc().tauMax[0] = 30.0;
  ASSERT_EQ(Run(kBuild2001), 1);
  EXPECT_NEAR(Store().build->L[0], 0.7 * 30 / 109.52, 1e-9);
  EXPECT_EQ(Store().build->lGiven[0], 1);
  EXPECT_EQ(Store().build->allLGiven, 1);
}

TEST_F(Building, FinesRuleWithTheFillException) {
  // Each case gives the fill flag, the test's clay content and Ip, and the expected notApplicable.
  // A fill layer is judged with clay 10 or Ip 15 but left out with clay 12 and Ip 16; the natural
  // layer is left out.
  struct Case {
    const char* name;
    int fill;
    double clay, ip;
    int skip;
  } cases[] = {{"fill, clay 10", 1, 10, 30, 0},
               {"fill, clay 12, Ip 16", 1, 12, 16, 1},
               {"fill, Ip 15", 1, 40, 15, 0},
               {"natural layer", 0, 5, 5, 1}};
  for (const Case& c : cases) {
    SetUp();
    AddLayer(25.0, 18.0, 19.0, 0, c.fill);
    Doc().groundwaterDepth = 2.0;
    AddTest(10.0, 10, 36);
    Doc().clay[0] = c.clay;
    Doc().ip[0] = c.ip;
    ASSERT_EQ(Run(kBuild2001), 1) << c.name;
    EXPECT_EQ(Store().build->notApplicable[0], c.skip) << c.name;
    // A point that is left out still gets stored values: FL 2, and 1 for both β.
    if (c.skip) {
      EXPECT_EQ(Store().build->FL[0], 2.0) << c.name;
      EXPECT_EQ(Store().build->beta[0], 1.0) << c.name;
      EXPECT_EQ(Store().build->beta1988[0], 1.0) << c.name;
    }
    TearDown();
  }
}

TEST_F(Building, The2019EditionJudgesBelow20m) {
  AddLayer(30.0, 18.0, 19.0);
  Doc().groundwaterDepth = 2.0;
  // For a test at 25 m, the 2001 edition leaves it out while the 2019 edition judges it, and its
  // 1988 β stays 0.
  AddTest(25.0, 8);
  ASSERT_EQ(Run(kBuild2001 | kBuild2019), 1);
  EXPECT_EQ(Store().build->notApplicable[0], 1);
  const BuildResult& b = *Store().build2019;
  ASSERT_EQ(b.notApplicable[0], 0);
  ASSERT_LT(b.FL[0], 1.0);
  EXPECT_EQ(b.beta1988[0], 0.0);  // no 1988 band below 20 m
  EXPECT_NEAR(b.beta[0], building::BetaFromNa(b.FL[0], 25.0, b.Na[0], 23, 20), 1e-12);
}

TEST_F(Building, NoSeismicLoadStopsTheRun) {
  OnePointBorehole();
  g_StandardParams.magnitude = 1.0;  // rn = 0
  // The run returns 0 and shows exactly one box, the division-by-zero message.
  EXPECT_EQ(Run(kBuild1988), 0);
  ASSERT_EQ(m_hook.boxes().size(), 1u);
  EXPECT_EQ(m_hook.boxes()[0].text, calcmsg::kDivisionByZero);
}

// A point without effective stress is judged liquefied (L 0, FL 0, the largest strain) and the run
// goes on; a given L does not replace that, a laboratory RL still shows as R.
TEST_F(Building, PointWithoutEffectiveStressIsJudgedLiquefied) {
  struct Case {
    const char* name;
    double lGiven, rlGiven;
  } cases[] = {{"computed load", -1, -1}, {"given L", 0.3, -1}, {"laboratory RL", -1, 0.25}};
  for (const Case& c : cases) {
    SetUp();
    AddLayer(10.0, 18.0, 19.0);
    Doc().groundwaterDepth = 0.0;
    // With the water at the surface, the test at 0 m has no effective stress; the test at 5 m
    // shows that the run goes on past it.
    AddTest(0.0, 5);
    AddTest(5.0, 10);
    Doc().lGiven[0] = c.lGiven;
    Doc().rlGiven[0] = c.rlGiven;
    ASSERT_EQ(Run(kBuild2001 | kBuild2019), 1) << c.name;
    EXPECT_TRUE(m_hook.boxes().empty()) << c.name;
    for (const BuildResult* b : {Store().build, Store().build2019}) {
      EXPECT_EQ(b->notApplicable[0], 0) << c.name;
      EXPECT_EQ(b->L[0], 0.0) << c.name;
      EXPECT_EQ(b->FL[0], 0.0) << c.name;
      EXPECT_EQ(b->R[0], c.rlGiven > 0 ? c.rlGiven : 0.0) << c.name;
      EXPECT_EQ(b->gammaCy[0], 8.0) << c.name;
      EXPECT_EQ(b->notApplicable[1], 0) << c.name;
      EXPECT_GT(b->FL[1], 0.0) << c.name;
    }
    TearDown();
  }
}

}  // namespace
