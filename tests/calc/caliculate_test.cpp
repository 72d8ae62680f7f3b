// SPDX-License-Identifier: MIT
// The calculation driver: preparation, the stress profile, per-point stresses, the order of the
// standards and the library integrals (tolerance 1e-9 on stresses worked out by hand).
#include <string>
#include <vector>

#include "calc/calcmessages.h"
#include "calctestdoc.h"
#include "platform/cp932text.h"

namespace {

using namespace calcmode;

class Driver : public CalcDocTest {};

TEST_F(Driver, NegativeGroundwaterBecomesZeroAndTheProfileStartsSaturated) {
  AddLayer(5.0, 18.0, 19.0);
  Doc().groundwaterDepth = -1.5;
  AddTest(2.0, 10);
  ASSERT_EQ(Run(0), 1);
  EXPECT_EQ(Doc().groundwaterDepth, 0.0);
  const OverburdenProfile& p = *Store().overburden;
  ASSERT_EQ(p.count, 2);
  EXPECT_NEAR(p.sigmaV[1], 5 * 19.0, 1e-9);
  EXPECT_NEAR(p.sigmaVe[1], 5 * (19.0 - 9.81), 1e-9);
  EXPECT_NEAR(Store().stress->sigmaVe[0], 2 * (19.0 - 9.81), 1e-9);
}

TEST_F(Driver, ProfileCases) {
  struct Case {
    const char* name;
    double gw;
    std::vector<double> bottoms;
    int count;
    double z, sv, sve;
  } cases[] = {
      // Water exactly at a bottom: one entry there (a γt step), the next layer a γsat step.
      {"water on a bottom", 3.0, {3.0, 10.0}, 3, 5.0, 3 * 18 + 2 * 19.0, 3 * 18 + 2 * 9.19},
      // Water below every layer: σv' = σv.
      {"water below", 30.0, {3.0, 10.0}, 3, 5.0, 90.0, 90.0},
      // Water inside a layer: an entry at the water level.
      {"water inside", 4.0, {3.0, 10.0}, 4, 5.0, 90.0 + 19 - 18, 72.0 + 9.19},
      // Equal bottoms: no box; a point there lies on the step ending at the first of them.
      {"equal bottoms", 30.0, {3.0, 3.0, 10.0}, 4, 3.0, 54.0, 54.0},
  };
  for (const Case& c : cases) {
    SetUp();
    for (double b : c.bottoms) AddLayer(b, 18.0, 19.0);
    Doc().groundwaterDepth = c.gw;
    AddTest(c.z, 10);
    ASSERT_EQ(Run(0), 1) << c.name;
    EXPECT_EQ(Store().overburden->count, c.count) << c.name;
    EXPECT_NEAR(Store().stress->sigmaV[0], c.sv, 1e-9) << c.name;
    EXPECT_NEAR(Store().stress->sigmaVe[0], c.sve, 1e-9) << c.name;
    TearDown();
  }
  EXPECT_TRUE(m_hook.boxes().empty());
}

TEST_F(Driver, StopsOnBadLayerWeightsAndZeroLengthSteps) {
  const std::string gammaTFirstLayer = std::string(calcmsg::kGammaTNotPositive) + "\n第1層";
  const std::string gammaSatFirstLayer = std::string(calcmsg::kGammaSatNotPositive) + "\n第1層";
  struct Case {
    double gammaT, gammaSat, firstBottom;
    const char* text;
  } cases[] = {{0.0, 19.0, 5.0, gammaTFirstLayer.c_str()},
               {18.0, -1.0, 5.0, gammaSatFirstLayer.c_str()},
               {18.0, 19.0, 0.0, calcmsg::kDivisionByZero}};  // a point at 0 on a 0 m step
  for (const Case& c : cases) {
    SetUp();
    m_hook.clear();
    AddLayer(c.firstBottom, c.gammaT, c.gammaSat);
    AddLayer(8.0, c.gammaT, c.gammaSat);
    Doc().groundwaterDepth = 2.0;
    AddTest(0.0, 10);
    EXPECT_EQ(Run(kRoadH24 | kBuild2001), 0) << c.text;
    ASSERT_EQ(m_hook.boxes().size(), 1u) << c.text;
    EXPECT_EQ(m_hook.boxes()[0].text, c.text);
    EXPECT_EQ(m_hook.boxes()[0].caption, "計算エラー");
    EXPECT_EQ(m_hook.boxes()[0].flags, mb::kOk | mb::kIconStop);
    TearDown();
  }
}

TEST_F(Driver, TheUnitWeightStopsNameTheFirstBadLayerByRowAndName) {
  const std::string fortyKanji = [] {
    std::string name;
    for (int k = 0; k < 40; ++k) name += "砂";
    return name;
  }();
  struct Weight {
    const char* stop;
    bool saturated;  // γsat is the bad weight, else γt
  } weights[] = {{calcmsg::kGammaTNotPositive, false}, {calcmsg::kGammaSatNotPositive, true}};
  struct Case {
    const char* name;     // UTF-8 name of the second layer, whose weight is 0
    const char* shownAs;  // what follows the row number in the box
  } cases[] = {{"細砂", "（細砂）"},
               {"", ""},
               {"ｼﾙﾄ混じり砂", "（ｼﾙﾄ混じり砂）"},
               {fortyKanji.c_str(), nullptr}};  // the longest name a layer keeps, whole
  for (const Weight& w : weights) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(w.stop) + " / " + c.name);
      SetUp();
      m_hook.clear();
      AddLayer(2.0, 18.0, 19.0);
      AddLayer(6.0, w.saturated ? 18.0 : 0.0, w.saturated ? 0.0 : 19.0);
      AddLayer(9.0, w.saturated ? 18.0 : -1.0, w.saturated ? -1.0 : 19.0);  // not reported
      Doc().layerName[0].Assign(cp932::FromUtf8("埋土"));
      Doc().layerName[1].Assign(cp932::FromUtf8(c.name));
      Doc().groundwaterDepth = 1.0;
      AddTest(4.0, 10);
      EXPECT_EQ(Run(kRoadH29 | kBuild2001), 0);
      ASSERT_EQ(m_hook.boxes().size(), 1u);
      const std::string shown = c.shownAs ? c.shownAs : "（" + fortyKanji + "）";
      EXPECT_EQ(m_hook.boxes()[0].text, std::string(w.stop) + "\n第2層" + shown);
      EXPECT_EQ(m_hook.boxes()[0].caption, "計算エラー");
      TearDown();
    }
  }
}

// Without layers or tests every standard gives PL 0: the preparation refuses the borehole with one
// box naming what is missing, before any other check.
TEST_F(Driver, ThePreparationRefusesABoreholeWithoutLayersOrTests) {
  struct Case {
    const char* name;
    bool layers, tests;
    const char* text;  // null: accepted
  } cases[] = {{"neither", false, false, calcmsg::kNoLayersNoTests},
               {"tests only", false, true, calcmsg::kNoLayers},
               {"layers only", true, false, calcmsg::kNoTests},
               {"both", true, true, nullptr}};
  const std::uint32_t standards = kRoadH29 | kBuild2001 | kGas | kFireNew;
  for (const Case& c : cases) {
    SetUp();
    m_hook.clear();
    if (c.layers) AddLayer(10.0, 18.0, 19.0);
    if (c.tests) AddTest(5.0, 10);
    Doc().groundwaterDepth = 2.0;
    EXPECT_EQ(Prepare(standards), c.text ? PreparationOutcome::kInputRefused : PreparationOutcome::kReady)
        << c.name;
    ASSERT_EQ(m_hook.boxes().size(), c.text ? 1u : 0u) << c.name;
    if (c.text) {
      EXPECT_EQ(m_hook.boxes()[0].text, c.text);
      EXPECT_EQ(m_hook.boxes()[0].caption, "計算エラー");
      EXPECT_EQ(m_hook.boxes()[0].flags, mb::kOk | mb::kIconStop);
      // The port standard would also miss τmax: its box does not follow the refusal.
      m_hook.clear();
      EXPECT_EQ(Prepare(standards | kPort), PreparationOutcome::kInputRefused) << c.name;
      ASSERT_EQ(m_hook.boxes().size(), 1u) << c.name;
      EXPECT_EQ(m_hook.boxes()[0].text, c.text);
    }
    TearDown();
  }
}

// A number beyond its bounds is checked only where a selected standard reads it, and a weight's
// bounds follow the unit system.
TEST_F(Driver, TheBoundsApplyWhereTheValueIsRead) {
  struct Case {
    const char* name;
    void (*change)(BoringRecord&);
    std::uint32_t notReadBy, readBy;  // the check passes with the first selection, stops with the second
  } cases[] = {
      {"H24 khg",
       [](BoringRecord& d) {
         d.roadH24.direct = 1;
         d.roadH24.khg[0] = 1e300;
       },
       kBuild2001 | kGas, kRoadH29},
      {"gas kh",
       [](BoringRecord& d) {
         d.gasL2.direct = 1;
         d.gasL2.kh = 1e300;
       },
       kRoadH29 | kPlant, kGas},
      {"plant α0", [](BoringRecord& d) { d.plantL1.alpha0 = 1e300; }, kGas, kPlant},
      {"M", [](BoringRecord&) { g_StandardParams.magnitude = 1e300; }, kRoadH29, kBuild2019},
      {"fire ν", [](BoringRecord&) { g_StandardParams.nu = 1e300; }, kRoadOld, kFireNew},
      {"CG", [](BoringRecord&) { g_StandardParams.cg = 1e300; }, kFireNew, kRoadOld},
      {"τ factor", [](BoringRecord& d) { d.tauFactor = 1e300; }, kRoadH29, kReclaim},
      {"γd slope", [](BoringRecord&) { g_GammaDSlope = -1; }, kBuild2001 | kFireNew, kRoadH8},
      {"nef",
       [](BoringRecord& d) {
         d.tauMax[0] = 10;
         d.nef[0] = 1e300;
       },
       kRoadH29, kPort},
      {"γsat in tf/m3", [](BoringRecord& d) { d.gammaSat[0] = 1.9; }, 0, 0},
      {"γt in tf/m3", [](BoringRecord&) { g_DisplayUnit = 1; }, 0, 0},
  };
  for (const Case& c : cases) {
    SetUp();
    OnePointBorehole();
    c.change(Doc());
    if (c.notReadBy) {
      m_hook.clear();
      EXPECT_EQ(Prepare(c.notReadBy), PreparationOutcome::kReady) << c.name;
      EXPECT_TRUE(m_hook.boxes().empty()) << c.name;
    }
    m_hook.clear();
    EXPECT_EQ(Prepare(c.readBy | kBuild2001), PreparationOutcome::kInputRefused) << c.name;
    ASSERT_EQ(m_hook.boxes().size(), 1u) << c.name;
    EXPECT_NE(m_hook.boxes()[0].text.find("が扱える範囲"), std::string::npos)
        << c.name << m_hook.boxes()[0].text;
    TearDown();
  }
}

TEST_F(Driver, PointBelowTheLastLayerAndFlags) {
  AddLayer(3.0, 18.0, 19.0, 1, 0);
  AddLayer(6.0, 18.0, 19.0, 0, 1);
  Doc().groundwaterDepth = 1.0;
  AddTest(3.0, 5);  // on the bottom of the first layer: belongs to it
  AddTest(4.0, 5);
  AddTest(7.0, 5);  // deeper than every layer
  ASSERT_EQ(Run(0), 1);
  const StressTable& st = *Store().stress;
  EXPECT_EQ(st.notTarget[0], 1);
  EXPECT_EQ(st.fillLayer[0], 0);
  EXPECT_EQ(st.notTarget[1], 0);
  EXPECT_EQ(st.fillLayer[1], 1);
  EXPECT_EQ(st.notTarget[2], 0);
  EXPECT_EQ(st.fillLayer[2], 0);
  EXPECT_EQ(st.sigmaV[2], 0.0);
  EXPECT_EQ(st.sigmaVe[2], 0.0);
}

TEST_F(Driver, ExcavationSetsTheSurchargeTermsOnly) {
  AddLayer(10.0, 18.0, 19.0);
  Doc().groundwaterDepth = 1.0;
  Doc().fillThickness = -2.0;
  AddTest(5.0, 10);
  ASSERT_EQ(Run(0), 1);
  const StressTable& st = *Store().stress;
  const double sv2 = 18 + 19, sve2 = 18 + 9.19;
  EXPECT_NEAR(st.surchargeV, -sv2, 1e-9);
  EXPECT_NEAR(st.surchargeE, -sve2, 1e-9);
  EXPECT_NEAR(st.sigmaV[0], 18 + 4 * 19.0, 1e-9);
  EXPECT_NEAR(st.GetEffectiveStress(0), 18 + 4 * 9.19 - sve2, 1e-9);
}

TEST_F(Driver, UnitSystemsGiveTheSameStressesTimesTheFactor) {
  AddLayer(4.0, 1.8, 1.9);
  AddLayer(12.0, 1.7, 2.0);
  Doc().groundwaterDepth = 2.5;
  AddTest(3.0, 10);
  AddTest(9.0, 10);
  g_DisplayUnit = 1;
  ASSERT_EQ(Run(0), 1);
  const double cgs[2] = {Store().stress->sigmaV[1], Store().stress->sigmaVe[1]};
  for (int j = 0; j < 2; ++j) {
    Doc().gammaT[j] *= 9.81;
    Doc().gammaSat[j] *= 9.81;
  }
  g_DisplayUnit = 0;
  ASSERT_EQ(Run(0), 1);
  EXPECT_NEAR(Store().stress->sigmaV[1], cgs[0] * 9.81, 1e-9);
  EXPECT_NEAR(Store().stress->sigmaVe[1], cgs[1] * 9.81, 1e-9);
}

// 100 layers with the water inside one need 102 profile entries: the surface, every layer bottom
// and the water level.
TEST_F(Driver, ProfileOfAHundredLayers) {
  for (int j = 0; j < kMaxLayers; ++j) AddLayer(0.5 * (j + 1), 18.0, 19.0);
  Doc().groundwaterDepth = 10.25;
  AddTest(20.0, 10);
  EXPECT_EQ(Run(kRoadH24 | kBuild2019), 1);
  EXPECT_FALSE(SawBox(calcmsg::kProfileTooLong));
  EXPECT_EQ(Store().overburden->count, kMaxLayers + 2);
}

TEST(CheckTargetFlags, AllJudgedPointsGiven) {
  struct Case {
    int given[3], notTarget[3], count, result;
  } cases[] = {{{1, 0, 1}, {0, 1, 0}, 3, 1},  // the point without a given L is not judged
               {{1, 0, 1}, {0, 0, 0}, 3, 0},
               {{0, 0, 0}, {1, 1, 1}, 3, 0},  // nothing judged
               {{1, 1, 1}, {0, 0, 0}, 0, 0}};
  for (const Case& c : cases)
    EXPECT_EQ(CCaliculate::CheckTargetFlags(c.given, c.notTarget, c.count), c.result);
}

TEST_F(Driver, NoTestsStillRuns) {
  AddLayer(10.0, 18.0, 19.0);
  EXPECT_EQ(Run(kRoadOld | kBuild2001 | kBuild2019 | kFireNew | kRoadH24 | kGas | kPort | kReclaim), 1);
  EXPECT_EQ(Store().roadH24->level[0]->PL, 0.0);
  EXPECT_EQ(Store().build->Dcy, 0.0);
  EXPECT_TRUE(m_hook.boxes().empty());
}

TEST_F(Driver, MaskBitWithoutRecordRunsNothing) {
  OnePointBorehole();
  CalcModeMask = kRoadH24;
  AllocResultStore();                               // allocates the H24 record
  CalcModeMask = kRoadH24 | kRoadH29 | kBuild2001;  // records absent
  CAsciiDB db;
  EXPECT_EQ(CCaliculate(&db).RunCalculation(), 1);
  EXPECT_EQ(Store().roadH29, nullptr);
  EXPECT_GT(Store().roadH24->level[0]->PL, 0.0);
  EXPECT_TRUE(m_hook.boxes().empty());
}

TEST_F(Driver, TauMaxFlagAndFcSetting) {
  OnePointBorehole();
  Doc().silt[0] = 12;
  Doc().clay[0] = 8;
  Doc().fcSetting = 2;
  ASSERT_EQ(Run(0), 1);
  EXPECT_EQ(m_tauMaxGiven, 0);
  EXPECT_EQ(Doc().fc[0], 20.0);  // the Fc setting is applied before anything reads Fc
  Doc().tauMax[0] = 30;
  ASSERT_EQ(Run(0), 1);
  EXPECT_EQ(m_tauMaxGiven, 1);
}

// The library sorts what it is given: the document's arrays must come out as they went in, and the
// results must not depend on the point order.
TEST_F(Driver, LibraryLeavesTheDocumentAndPointOrderAlone) {
  const std::uint32_t mask = kRoadOld | kBuild2001 | kBuild2019 | kFireNew | kRoadH24 | kGas;
  auto build = [&](bool reversed) {
    SetUp();
    AddLayer(3.0, 18.0, 19.0);
    AddLayer(12.0, 18.0, 19.0);
    AddLayer(25.0, 18.5, 19.5);
    Doc().groundwaterDepth = 1.5;
    const double z[4] = {4.0, 6.5, 14.0, 18.0}, n[4] = {6, 9, 14, 20};
    for (int k = 0; k < 4; ++k) {
      const int i = reversed ? 3 - k : k;
      AddTest(z[i], n[i]);
    }
  };
  build(false);
  ASSERT_EQ(Run(mask), 1);
  const double pl = Store().roadH24->level[1]->PL, s = Store().roadH24->level[1]->settlement;
  const double bpl = Store().build->PL, dcy = Store().build2019->Dcy, fpl = Store().fireNew->PL;
  const double fl0 = Store().roadH24->level[1]->FL[0];
  TearDown();

  build(true);  // the same tests, deepest first, as the calculation may see them
  std::vector<double> depths;
  for (int i = 0; i < 4; ++i) depths.push_back(Doc().calcDepth[i]);
  ASSERT_EQ(Run(mask), 1);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(Doc().calcDepth[i], depths[i]) << i;
  EXPECT_EQ(Doc().nValue[0], 20.0);
  EXPECT_NEAR(Store().roadH24->level[1]->PL, pl, 1e-9);
  EXPECT_NEAR(Store().roadH24->level[1]->settlement, s, 1e-9);
  EXPECT_NEAR(Store().build->PL, bpl, 1e-9);
  EXPECT_NEAR(Store().build2019->Dcy, dcy, 1e-9);
  EXPECT_NEAR(Store().fireNew->PL, fpl, 1e-9);
  EXPECT_NEAR(Store().roadH24->level[1]->FL[3], fl0, 1e-12);  // FL stays with its point
}

TEST_F(Driver, DeepDcyOf2019ReachesTheLayerBelow20m) {
  AddLayer(26.0, 18.0, 19.0);
  Doc().groundwaterDepth = 2.0;
  AddTest(10.0, 10);
  AddTest(22.0, 12);
  ASSERT_EQ(Run(kBuild2001 | kBuild2019), 1);
  const BuildResult& b2001 = *Store().build;
  const BuildResult& b2019 = *Store().build2019;
  ASSERT_EQ(b2001.notApplicable[1], 1);
  ASSERT_EQ(b2019.notApplicable[1], 0);
  // 2001: the 10 m point alone stands for 2-20 m. 2019: the points share 2-26 m at their midpoint 16.
  EXPECT_NEAR(b2001.Dcy, 18 * b2001.gammaCy[0] / 100, 1e-12);
  EXPECT_NEAR(b2019.Dcy, (14 * b2019.gammaCy[0] + 10 * b2019.gammaCy[1]) / 100, 1e-12);
}

}  // namespace
