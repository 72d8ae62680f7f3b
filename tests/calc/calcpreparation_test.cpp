// SPDX-License-Identifier: MIT
// The preparation of every calculation: the depth the last layer must reach, the deepening with its
// box, and the whole preparation of a document as read from a file.
#include "calc/calcpreparation.h"

#include "calctestdoc.h"

namespace {

using namespace calcmode;

// Layers and tests for the depth rule: the last layer ends at `bottom`; tests start at 18.0 m and
// 21.0 m with 30 cm of penetration.
BoringRecord DepthDocument(double bottom, int wholeDepth) {
  BoringRecord d{};
  d.layerCount = 2;
  d.layerBottom[0] = 5.0;
  d.layerBottom[1] = bottom;
  d.testCount = 2;
  d.sptStart[0] = 18.0;
  d.sptStart[1] = 21.0;
  d.penetration[0] = 30.0;
  d.penetration[1] = 30.0;
  d.calcDepth[0] = 18.15;
  d.calcDepth[1] = 21.15;
  d.wholeDepth = wholeDepth;
  return d;
}

// The same two layers and two tests typed the other way round (as a run checks a document before it
// sorts it).
BoringRecord Reversed(BoringRecord d) {
  const double bottom = d.layerBottom[0], start = d.sptStart[0], penetration = d.penetration[0],
               calcDepth = d.calcDepth[0];
  d.layerBottom[0] = d.layerBottom[1];
  d.layerBottom[1] = bottom;
  d.sptStart[0] = d.sptStart[1];
  d.sptStart[1] = start;
  d.penetration[0] = d.penetration[1];
  d.penetration[1] = penetration;
  d.calcDepth[0] = d.calcDepth[1];
  d.calcDepth[1] = calcDepth;
  return d;
}

TEST(CalcDepth, TheLastLayerReachesTheDeepestAssessedTest) {
  struct Case {
    const char* name;
    double bottom;
    int wholeDepth;
    std::uint32_t mask;
    double required;  // < 0: unchanged
  };
  const Case cases[] = {
      {"H29 within 20 m", 15.0, 0, kRoadH29, 18.3},
      {"H29 whole depth", 15.0, 1, kRoadH29, 21.3},
      {"port always whole depth", 15.0, 0, kPort, 21.3},
      {"building 2019 always whole depth", 15.0, 0, kBuild2019, 21.3},
      {"whole-depth switch without a road standard", 15.0, 1, kBuild2001, 18.3},
      {"deep last layer, shallow run", 25.0, 0, kRoadH29, -1.0},
      {"already deep enough", 18.5, 0, kRoadH29, -1.0},
  };
  for (const Case& c : cases) {
    const BoringRecord d = DepthDocument(c.bottom, c.wholeDepth);
    EXPECT_NEAR(RequiredLastLayerBottom(d, c.mask), c.required, 1e-9) << c.name;
    EXPECT_NEAR(RequiredLastLayerBottom(Reversed(d), c.mask), c.required, 1e-9)
        << c.name << ", typed reversed";
    EXPECT_EQ(LastLayerOnceSorted(Reversed(d)), 0) << c.name;
  }
  BoringRecord deeperCalc = DepthDocument(15.0, 0);
  deeperCalc.calcDepth[0] = 19.0;  // deeper than start plus penetration
  EXPECT_NEAR(RequiredLastLayerBottom(deeperCalc, kRoadH29), 19.0, 1e-9);
  BoringRecord noTests = DepthDocument(15.0, 0);
  noTests.testCount = 0;
  EXPECT_LT(RequiredLastLayerBottom(noTests, kPort), 0.0);
  BoringRecord allDeep = DepthDocument(15.0, 0);
  allDeep.sptStart[0] = 20.5;
  allDeep.calcDepth[0] = 20.65;
  EXPECT_LT(RequiredLastLayerBottom(allDeep, kRoadH29), 0.0);
}

class Preparation : public CalcDocTest {};

// The check before the preparation reads a layer's γsat where the run will: below the water, for the
// layer typed first too when sorting puts it last and the deepening takes it below the water.
TEST_F(Preparation, AGammaSatIsCheckedWhereTheDeepenedLastLayerReachesTheWater) {
  for (const double water : {16.0, 19.0}) {
    SetUp();
    Doc() = Reversed(DepthDocument(15.0, 0));  // typed: 0-15 m first, then 0-5 m
    Doc().gammaT[0] = Doc().gammaT[1] = 18.0;
    Doc().gammaSat[0] = 40.0;
    Doc().gammaSat[1] = 19.0;
    Doc().groundwaterDepth = water;
    m_hook.clear();
    // The test of 18.0 m deepens the 15 m layer to 18.3 m, below water at 16 m but not at 19 m.
    const bool read = water < 18.3;
    EXPECT_EQ(Prepare(kRoadH29), read ? PreparationOutcome::kInputRefused : PreparationOutcome::kReady)
        << water;
    if (read) {
      ASSERT_EQ(m_hook.boxes().size(), 1u);
      EXPECT_EQ(
          m_hook.boxes()[0].text,
          "γsatが扱える範囲（5～30kN/m3）を超えています。\n（地盤データのページの1行目で入力して下さい）");
      EXPECT_EQ(Doc().layerBottom[0], 15.0);  // neither sorted nor deepened
    }
    TearDown();
  }
}

TEST_F(Preparation, CheckCalcDepthTellsTheOldAndNewBottom) {
  Doc() = DepthDocument(15.0, 0);
  CalcModeMask = kRoadH29;
  int owner = 0;
  EXPECT_EQ(CheckCalcDepth(&owner), 1);
  EXPECT_NEAR(Doc().layerBottom[1], 18.3, 1e-9);
  ASSERT_EQ(m_hook.boxes().size(), 1u);
  EXPECT_EQ(m_hook.boxes()[0].text,
            "地盤データの深度が不足しています。\n\n地盤データの最下端の深度（15.00m）を\n"
            "地層データの最下端の計算深度（18.30m）に変更しました\n");
  EXPECT_EQ(m_hook.boxes()[0].caption, "計算実行");
  EXPECT_EQ(m_hook.boxes()[0].flags, mb::kOk | mb::kIconInformation);
  EXPECT_EQ(m_hook.boxes()[0].owner, &owner);
}

// A document as a file without the Fc setting reads: its Fc is used (not dropped as "not given"),
// its tests are sorted and the last layer reaches the deepest assessed test, all before the run.
TEST_F(Preparation, AFileWithoutTheFcSettingIsCalculatedWithItsFc) {
  AddLayer(8.0, 18.0, 19.0);
  Doc().groundwaterDepth = 1.0;
  AddTest(9.0, 8, 30.0);
  AddTest(3.0, 8, 30.0);
  Doc().fcSetting = -1;
  CalcModeMask = kRoadH29;
  CAsciiDB db;
  ASSERT_EQ(PrepareCalculation(db, nullptr), PreparationOutcome::kReady);
  EXPECT_EQ(Doc().fcSetting, 1);
  EXPECT_EQ(Doc().sptStart[0], 3.0);
  EXPECT_NEAR(Doc().layerBottom[0], 9.0, 1e-12);
  EXPECT_EQ(m_hook.boxes().size(), 1u);
  ASSERT_EQ(Run(kRoadH29), 1);
  EXPECT_EQ(Doc().fc[0], 30.0);
  EXPECT_NEAR(Store().roadH29->c1[0], (30.0 + 20) / 30, 1e-12);
  EXPECT_EQ(Store().roadH29->notTarget[1], 0);  // within the deepened layer
}

}  // namespace
