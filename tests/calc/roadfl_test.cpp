// SPDX-License-Identifier: MIT
// Road-family FL through the driver: the one-borehole hand check, the target rules, given L and
// τmax, the whole-depth switch and the sound handling of a zero load, a missing Fc and an
// excavation. Tolerances: 1e-4 on 4-digit hand values, 1e-9 on values derived exactly.
#include <cmath>

#include "calc/calcmessages.h"
#include "calc/roadformulas.h"
#include "calctestdoc.h"

namespace {

using namespace calcmode;

class RoadFL : public CalcDocTest {};

TEST_F(RoadFL, OnePointHandCheckOfH24AndH29) {
  OnePointBorehole();
  ASSERT_EQ(Run(kRoadH24 | kRoadH29), 1);
  const RoadResultTable& t = *Store().roadH24;
  EXPECT_NEAR(t.N1[0], 9.4697, 1e-4);
  EXPECT_NEAR(t.Na[0], 9.4697, 1e-4);
  EXPECT_NEAR(t.c1[0], 1.0, 1e-12);
  EXPECT_NEAR(t.RL[0], 0.2082, 1e-4);
  EXPECT_NEAR(t.level[0]->L[0], 0.2626, 1e-4);
  EXPECT_NEAR(t.level[0]->FL[0], 0.7926, 1e-4);
  EXPECT_NEAR(t.level[0]->PL, 18.666, 1e-3);
  EXPECT_NEAR(t.level[1]->FL[0], 0.2972, 1e-4);
  EXPECT_NEAR(t.level[1]->PL, 63.250, 1e-3);
  EXPECT_EQ(t.level[1]->DE[0], 0.0);
  EXPECT_NEAR(t.level[2]->R[0], 0.2825, 1e-4);
  EXPECT_NEAR(t.level[2]->FL[0], 0.3227, 1e-4);
  EXPECT_NEAR(t.level[0]->settlement, 0.6504, 1e-4);
  EXPECT_NEAR(Store().roadH29->RL[0], 0.2155, 1e-4);
  EXPECT_EQ(t.allLGiven, 0);
  EXPECT_TRUE(m_hook.boxes().empty());
}

TEST_F(RoadFL, ZeroSeismicCoefficientStopsTheRun) {
  OnePointBorehole();
  AddTest(12.0, 12);
  Doc().roadH24.direct = 1;
  Doc().roadH24.khg[0] = 0.0;
  EXPECT_EQ(Run(kRoadH24), 0);
  ASSERT_EQ(m_hook.boxes().size(), 1u);
  EXPECT_EQ(m_hook.boxes()[0].text, calcmsg::kDivisionByZero);
  EXPECT_EQ(m_hook.boxes()[0].caption, "計算エラー");
}

TEST_F(RoadFL, GivenLAndTauMax) {
  OnePointBorehole();
  AddTest(12.0, 12);
  Doc().tauMax[0] = 30.0;
  ASSERT_EQ(Run(kRoadH24), 1);
  const RoadResultTable& t = *Store().roadH24;
  for (int k = 0; k < 3; ++k) EXPECT_NEAR(t.level[k]->L[0], 30.0 / 109.52, 1e-9) << k;
  EXPECT_EQ(t.lGiven[0], 1);
  EXPECT_EQ(t.lGiven[1], 0);
  EXPECT_EQ(t.allLGiven, 0);
  Doc().lGiven[1] = 0.25;
  ASSERT_EQ(Run(kRoadH24), 1);
  EXPECT_EQ(Store().roadH24->allLGiven, 1);
  EXPECT_NEAR(Store().roadH24->level[2]->L[1], 0.25, 1e-12);
  Doc().groundwaterDepth = 15.0;  // nothing judged
  ASSERT_EQ(Run(kRoadH24), 1);
  EXPECT_EQ(Store().roadH24->allLGiven, 0);
  EXPECT_EQ(Store().roadH24->level[0]->FL[0], 2.0);
}

TEST_F(RoadFL, TargetRules) {
  struct Case {
    const char* name;
    int standard;
    double fc, ip, d50, d10, clay;
    int skip;
  } cases[] = {
      {"sand", kRoadFamilyH24, 5, -1, 0.3, -1, 0, 0},
      {"fines and plastic", kRoadFamilyH24, 36, 16, 0.3, -1, 0, 1},
      {"fines not plastic", kRoadFamilyH24, 36, 15, 0.3, -1, 0, 0},
      {"coarse D50", kRoadFamilyH24, 5, -1, 10.1, -1, 0, 1},
      {"D10 above 1", kRoadFamilyH24, 5, -1, 0.3, 1.1, 0, 1},
      {"gas clay 20", kRoadFamilyGas, 5, -1, 0.3, -1, 20.0, 0},
      {"gas clay 20.1", kRoadFamilyGas, 5, -1, 0.3, -1, 20.1, 1},
      {"H24 clay 30", kRoadFamilyH24, 5, -1, 0.3, -1, 30, 0},
      // A D50 not given (negative) leaves the point out in every road-type standard.
      {"D50 missing", kRoadFamilyH24, 5, -1, -1, -1, 0, 1},
      {"gas D50 missing", kRoadFamilyGas, 5, -1, -1, -1, 0, 1},
      {"D50 zero", kRoadFamilyH24, 5, -1, 0.0, -1, 0, 0},
  };
  for (const Case& c : cases) {
    SetUp();
    OnePointBorehole();
    Doc().fc[0] = c.fc;
    Doc().ip[0] = c.ip;
    Doc().d50[0] = c.d50;
    Doc().d10[0] = c.d10;
    Doc().clay[0] = c.clay;
    ASSERT_EQ(Run(c.standard == kRoadFamilyGas ? kGas : kRoadH24), 1) << c.name;
    const RoadResultTable& t = c.standard == kRoadFamilyGas ? *Store().gas : *Store().roadH24;
    EXPECT_EQ(t.notTarget[0], c.skip) << c.name;
    EXPECT_EQ(t.level[0]->FL[0] == 2.0, c.skip == 1) << c.name;
    TearDown();
  }
  EXPECT_TRUE(m_hook.boxes().empty());
}

TEST_F(RoadFL, MissingFinesContentIsCleanSand) {
  OnePointBorehole();
  Doc().fcSetting = -1;  // no setting chosen: every Fc becomes "not given"
  ASSERT_EQ(Run(kRoadH24 | kRoadH29 | kRoadH8), 1);
  EXPECT_EQ(Doc().fc[0], -1.0);
  EXPECT_TRUE(m_hook.boxes().empty());  // no invalid root
  EXPECT_NEAR(Store().roadH24->c1[0], 1.0, 1e-12);
  EXPECT_NEAR(Store().roadH24->RL[0], 0.2082, 1e-4);
  EXPECT_NEAR(Store().roadH29->RL[0], 0.2155, 1e-4);
}

TEST_F(RoadFL, GravelWithoutD50UsesTheSandFormula) {
  OnePointBorehole();
  Doc().formulaKind[0] = 1;
  Doc().d50[0] = 0.0;
  ASSERT_EQ(Run(kRoadH24), 1);
  EXPECT_TRUE(m_hook.boxes().empty());
  EXPECT_NEAR(Store().roadH24->Na[0], 9.4697, 1e-4);
  Doc().d50[0] = 0.5;  // measured: the gravel formula with log10(0.25)
  ASSERT_EQ(Run(kRoadH24), 1);
  EXPECT_NEAR(Store().roadH24->Na[0], 9.4697 * 1.21674, 1e-3);
}

TEST_F(RoadFL, WholeDepthJudgesDeepPointsWithTheDeepReductionColumn) {
  AddLayer(30.0, 18.0, 19.0);
  Doc().groundwaterDepth = 2.0;
  Doc().fillThickness = 2.0;
  AddTest(23.0, 8);  // reported at 25 m
  Doc().wholeDepth = 1;
  ASSERT_EQ(Run(kRoadH24), 1);
  const RoadResultTable& t = *Store().roadH24;
  ASSERT_EQ(t.notTarget[0], 0);
  for (int k : {1, 2}) {
    const LevelResult& lv = *t.level[k];
    EXPECT_EQ(lv.DE[0], roadfl::ReductionFactor(lv.FL[0], lv.R[0], 25.0, true)) << k;
    EXPECT_LT(lv.DE[0], 1.0) << k;
  }
  EXPECT_EQ(t.level[0]->DE[0], 1.0);
  Doc().wholeDepth = 0;
  ASSERT_EQ(Run(kRoadH24), 1);
  EXPECT_EQ(Store().roadH24->notTarget[0], 1);
}

TEST_F(RoadFL, ExcavatedPointsAreNotJudgedAndPLStartsAtTheNewSurface) {
  AddLayer(22.0, 18.0, 19.0);
  Doc().groundwaterDepth = 1.0;
  Doc().fillThickness = -3.0;
  AddTest(2.0, 5);   // inside the removed soil
  AddTest(10.0, 8);  // reported at 7 m
  ASSERT_EQ(Run(kRoadH24), 1);
  const RoadResultTable& t = *Store().roadH24;
  EXPECT_EQ(t.notTarget[0], 1);
  ASSERT_EQ(t.notTarget[1], 0);
  const LevelResult& lv = *t.level[0];
  // The ground between the new surface and the shifted layer bottom (19 m) is the 7 m point's.
  EXPECT_NEAR(lv.PL, 19.0 * (10 - 0.5 * 7.0) * (1 - lv.FL[1]), 1e-9);
}

}  // namespace

namespace {

class RoadPLSettlement : public CalcDocTest {};

TEST_F(RoadPLSettlement, NothingJudgedGivesZero) {
  OnePointBorehole();
  Doc().groundwaterDepth = 12.0;
  ASSERT_EQ(Run(kRoadH24), 1);
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(Store().roadH24->level[k]->PL, 0.0) << k;
    EXPECT_EQ(Store().roadH24->level[k]->settlement, 0.0) << k;
  }
}

TEST_F(RoadPLSettlement, WholeDepthLetsTheSettlementReachTheLayerBottom) {
  AddLayer(25.0, 18.0, 19.0);
  Doc().groundwaterDepth = 2.0;
  AddTest(10.0, 8);
  AddTest(22.0, 8);
  ASSERT_EQ(Run(kRoadH24), 1);
  const double pl = Store().roadH24->level[1]->PL, s = Store().roadH24->level[1]->settlement;
  Doc().wholeDepth = 1;
  ASSERT_EQ(Run(kRoadH24), 1);
  const LevelResult& lv = *Store().roadH24->level[1];
  ASSERT_EQ(Store().roadH24->notTarget[1], 0);
  EXPECT_NEAR(lv.PL, pl, 1e-9);  // the PL still ends at 20 m
  EXPECT_GT(lv.settlement, s + 0.01);
}

// The settlement reads σ' in tf/m2: the same ground in both unit systems settles alike when its FL
// is the same (given L and laboratory RL fix it; N1 itself differs slightly between the systems).
TEST_F(RoadPLSettlement, SettlementIsTheSameInBothUnitSystems) {
  OnePointBorehole();
  AddTest(15.0, 14);
  for (int i = 0; i < 2; ++i) {
    Doc().lGiven[i] = 0.3;
    Doc().rlGiven[i] = 0.25;
  }
  ASSERT_EQ(Run(kRoadH24), 1);
  const double si = Store().roadH24->level[0]->settlement;
  ASSERT_GT(si, 0.0);
  Doc().gammaT[0] = 18 / 9.81;
  Doc().gammaSat[0] = 19 / 9.81;
  g_DisplayUnit = 1;
  ASSERT_EQ(Run(kRoadH24), 1);
  EXPECT_NEAR(Store().roadH24->level[0]->settlement, si, 1e-9);
}

}  // namespace
