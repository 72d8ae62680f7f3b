// SPDX-License-Identifier: MIT
#include "document/newdocument.h"

#include <gtest/gtest.h>

#include "document/boringrecord.h"
#include "document/calcmode.h"
#include "document/seismiccoef.h"
#include "platform/cp932text.h"

namespace {

class NewDocumentTest : public testing::Test {
 protected:
  void SetUp() override { InitNewDocument(); }
  void TearDown() override { FreeDocument(); }
  BoringRecord& doc() { return *g_Document; }
};

TEST_F(NewDocumentTest, WritesEveryDefault) {
  const BoringRecord& d = doc();
  EXPECT_EQ(d.unitSystem, 0);
  EXPECT_EQ(d.title.length, 0);
  EXPECT_EQ(d.baseAcceleration, 170.0);
  EXPECT_EQ(d.tauFactor, 1.0);
  EXPECT_EQ(d.fcSetting, -1);
  EXPECT_EQ(d.fillUnitWeight, 18.0);
  EXPECT_EQ(d.fillTopIsSurface, 1);
  for (int i = 0; i < kMaxTests; ++i) {
    ASSERT_EQ(d.rlGiven[i], -1) << i;
    ASSERT_EQ(d.nef[i], -1) << i;
    ASSERT_EQ(d.lGiven[i], -1) << i;
    ASSERT_EQ(d.tauMax[i], 0) << i;
    ASSERT_EQ(d.fc[i], 0) << i;
  }
  EXPECT_NEAR(d.roadH14.khg[0], 0.24, 1e-12);
  EXPECT_NEAR(d.roadH14.khg[1], 0.40, 1e-12);
  EXPECT_NEAR(d.roadH14.khg[2], 0.60, 1e-12);
  EXPECT_NEAR(d.roadH24.khg[0], 0.18, 1e-12);
  EXPECT_NEAR(d.roadH24.khg[1], 0.48, 1e-12);
  EXPECT_NEAR(d.roadH24.khg[2], 0.60, 1e-12);
  EXPECT_NEAR(d.gasL1.kh, 0.21, 1e-12);
  EXPECT_NEAR(d.gasL2.kh, 0.42, 1e-12);
  EXPECT_EQ(d.plantL1.alpha0, 1.0);
  EXPECT_EQ(d.plantL1.kh, 0.21);  // what the page computes from the default selections
  EXPECT_EQ(d.plantL2.alpha0, 2.0);
  EXPECT_EQ(d.plantL2.kh, 0.42);

  EXPECT_EQ(g_StandardParams.fireRegion, 1);
  EXPECT_EQ(g_StandardParams.ks, 0.2);
  EXPECT_EQ(g_StandardParams.fireKs, 0.18);
  EXPECT_EQ(g_StandardParams.magnitude, 8.0);
  EXPECT_EQ(g_StandardParams.alphaMax, 200.0);
  EXPECT_EQ(g_AlphaMaxKa, 150.0);
  EXPECT_EQ(g_MLineOption, 1);
  EXPECT_EQ(CalcModeMask, 0u);
  EXPECT_EQ(RoadH14LevelFlags, 2);
  EXPECT_EQ(RoadH8TypeFlags, 3);
  EXPECT_EQ(PlantLevelFlags, 3);
  EXPECT_EQ(g_GammaDSlope, 0.015);
}

TEST_F(NewDocumentTest, ReplacesEveryChangeOfThePreviousDocument) {
  doc().layerCount = 4;
  doc().fc[3] = 12;
  g_StandardParams.cz = 0.7;
  CalcModeMask = 0x800;
  RoadH24LevelFlags = 0;
  g_GammaDSlope = 0.027;
  InitNewDocument();
  EXPECT_EQ(doc().layerCount, 0);
  EXPECT_EQ(doc().fc[3], 0);
  EXPECT_EQ(g_StandardParams.cz, 1.0);
  EXPECT_EQ(CalcModeMask, 0u);
  EXPECT_EQ(RoadH24LevelFlags, 3);
  EXPECT_EQ(g_GammaDSlope, 0.015);
}

TEST_F(NewDocumentTest, BlockTablesAndDirectInput) {
  RoadH24Params& h24 = doc().roadH24;
  h24.area = 4;
  h24.groundType = 0;
  EXPECT_NEAR(h24.ZoneFactor(1), 0.8, 1e-12);
  EXPECT_NEAR(h24.StdSeismicCoef(1), 0.50, 1e-12);
  EXPECT_EQ(h24.ZoneFactor(3), 0.0);
  EXPECT_EQ(h24.StdSeismicCoef(-1), 0.0);
  h24.area = 5;
  EXPECT_EQ(h24.ZoneFactor(0), 0.0);

  GasL1Params& gas = doc().gasL1;
  gas.beta1 = 3;
  gas.beta2 = 3;
  EXPECT_NEAR(gas.Beta12(), 0.33, 1e-12);  // 0.5·0.4 raised to the floor
  EXPECT_EQ(doc().gasL2.Beta2(), 1.0);
  doc().gasL2.beta2 = 3;
  EXPECT_NEAR(doc().gasL2.Beta2(), 0.7, 1e-12);

  RoadH14Params& h14 = doc().roadH14;
  EXPECT_EQ(cp932::ToUtf8(h14.GroundClassName()), "Ⅲ");
  h14.direct = 1;
  h14.khg[1] = 0.77;
  EXPECT_EQ(h14.StdSeismicCoef(1), 0.0);
  EXPECT_EQ(h14.GroundClassName(), "");
  EXPECT_EQ(GetSeismicCoef(&doc(), 14, 1), 0.77);
  EXPECT_EQ(GetZoneFactor(&doc(), 14, 1), -1.0);
}

TEST_F(NewDocumentTest, PerKindAccessors) {
  const BoringRecord* d = &doc();
  EXPECT_EQ(GetZoneFactor(d, 14, 1), 1.0);
  EXPECT_EQ(GetZoneFactor(d, 18, 1), -1.0);
  EXPECT_EQ(GetZoneFactor(nullptr, 14, 1), -1.0);
  EXPECT_NEAR(GetStdSeismicCoef(d, 14, 2), 0.60, 1e-12);
  EXPECT_NEAR(GetStdSeismicCoef(d, 15, 2), 0.18, 1e-12);  // level 1 whatever the curve
  EXPECT_NEAR(GetStdSeismicCoef(d, 22, 1), 0.40, 1e-12);
  EXPECT_EQ(GetStdSeismicCoef(d, 17, 1), -1.0);
  EXPECT_NEAR(GetSeismicCoef(d, 16, 1), 0.48, 1e-12);
  EXPECT_NEAR(GetSeismicCoef(d, 21, 2), 0.18, 1e-12);
  EXPECT_NEAR(GetSeismicCoef(d, 17, 2), 0.42, 1e-12);
  EXPECT_EQ(GetSeismicCoef(d, 17, 3), -1.0);
  EXPECT_EQ(GetSeismicCoef(d, 14, 7), -1.0);  // a curve outside the block is no value
  EXPECT_EQ(GetSeismicCoef(d, 26, 1), 0.42);
  EXPECT_EQ(GetSeismicCoef(d, 13, 1), -1.0);
  EXPECT_EQ(cp932::ToUtf8(GetGroundClassName(d, 21)), "Ⅲ");
  EXPECT_EQ(GetGroundClassName(d, 17), "");
  EXPECT_EQ(HasSettlementColumn(18), 1);
  EXPECT_EQ(HasSettlementColumn(25), 0);
  g_ShowRoadSettlement = 0;
  EXPECT_EQ(HasSettlementColumn(14), 0);
  g_ShowRoadSettlement = 1;
  EXPECT_EQ(HasSettlementColumn(14), 1);
}

}  // namespace
