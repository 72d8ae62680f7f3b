// SPDX-License-Identifier: MIT
// The port facility standard, the reclaimed-land handbook and the parameter check through the
// driver. Tolerances: 1e-3 on hand values given to 3-4 digits, 1e-9 on values derived exactly.
#include "calc/calcmessages.h"
#include "calctestdoc.h"

namespace {

using namespace calcmode;

// A fixture whose PortPoint gives the default borehole the τmax and nef values that the port check
// insists on.
class PortReclaim : public CalcDocTest {
 protected:
  // Without τmax or with a negative nef, Check fails and opens a box, as ParameterCheckCases
  // shows. These values let the port run go through.
  void PortPoint() {
    OnePointBorehole();
    Doc().tauMax[0] = 40;
    Doc().nef[0] = 5;
  }
};

// Hand check of one point. nEq2 stays at -1 here because only the grading class set in
// PortUnitSystemsAgree produces both equivalent N-values. With nef 5, the correction (nef/5)^c is
// 1 whatever c is.
TEST_F(PortReclaim, PortOnePointHandCheck) {
  PortPoint();
  ASSERT_EQ(Check(kPort), 1);
  ASSERT_EQ(Run(kPort), 1);
  const PortResult& p = *Store().port;
  EXPECT_NEAR(p.nEq1[0], 7.741, 1e-3);
  EXPECT_EQ(p.nEq2[0], -1.0);
  EXPECT_NEAR(p.Dr[0], 0.4924, 1e-4);
  EXPECT_NEAR(p.d1[0], -0.1447, 1e-4);
  EXPECT_NEAR(p.cAlpha[0], 1.0, 1e-12);
  EXPECT_NEAR(p.alphaEq[0], 0.7 * 40 * 980 / 109.52, 1e-9);
  EXPECT_EQ(p.rank[0], 1);
  EXPECT_EQ(p.rankCase[0], 1);
}

// The first result is copied by value because the second Run rewrites Store().port. Dividing the
// unit weights and τmax by 9.81 expresses the same ground in gravitational units, so every value
// must agree to 1e-9.
TEST_F(PortReclaim, PortUnitSystemsAgree) {
  PortPoint();
  Doc().fc[0] = 18;
  Doc().ip[0] = 15;  // class 2: both equivalent N-values
  ASSERT_EQ(Run(kPort), 1);
  const PortResult si = *Store().port;
  Doc().gammaT[0] = 18 / 9.81;
  Doc().gammaSat[0] = 19 / 9.81;
  Doc().tauMax[0] = 40 / 9.81;
  g_DisplayUnit = 1;
  ASSERT_EQ(Run(kPort), 1);
  const PortResult& cgs = *Store().port;
  EXPECT_NEAR(cgs.nEq1[0], si.nEq1[0], 1e-9);
  EXPECT_NEAR(cgs.nEq2[0], si.nEq2[0], 1e-9);
  EXPECT_NEAR(cgs.alphaEq[0], si.alphaEq[0], 1e-9);
  EXPECT_EQ(cgs.rank[0], si.rank[0]);
  EXPECT_EQ(cgs.rankCase[0], si.rankCase[0]);
}

// Test 1 at 1 m is above the water, and test 0's grading class 0 is outside the grain range. Both
// end unranked, with -1 for the acceleration and nEq1.
TEST_F(PortReclaim, PortPointsNotRanked) {
  PortPoint();
  AddTest(1.0, 10);  // above the water
  Doc().tauMax[1] = 40;
  Doc().nef[1] = 5;
  Doc().gradingClass[0] = 0;
  ASSERT_EQ(Run(kPort), 1);
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(Store().port->rank[i], 0) << i;
    EXPECT_EQ(Store().port->alphaEq[i], -1.0) << i;
    EXPECT_EQ(Store().port->nEq1[i], -1.0) << i;
  }
}

// A 12 m excavation over the 10 m point leaves it no effective stress. The acceleration is then
// skipped (-1) instead of dividing by that stress, and no error box appears.
TEST_F(PortReclaim, PortExcavationLeavingNoStressGivesNoAcceleration) {
  PortPoint();
  Doc().fillThickness = -12.0;  // removes more than the ground above the point
  ASSERT_EQ(Run(kPort), 1);
  ASSERT_LE(Store().stress->GetEffectiveStress(0), 0.0);
  EXPECT_EQ(Store().port->alphaEq[0], -1.0);
  EXPECT_EQ(Store().port->rank[0], 0);
  EXPECT_TRUE(m_hook.boxes().empty());
}

// With no estimate entered, the run derives 230.1 from the frequency and the base acceleration and
// stores it in the document.
TEST_F(PortReclaim, ReclaimEstimatedAccelerationAndVariants) {
  OnePointBorehole();
  Doc().naturalFrequency = 1.3;
  Doc().baseAcceleration = 200;
  Doc().tauMax[0] = 40;
  Doc().tauFactor = 1.2;
  AddTest(21.0, 10);  // below 20 m: not a target
  ASSERT_EQ(Run(kReclaim), 1);
  EXPECT_NEAR(Doc().estimatedAcceleration, 230.1, 1e-9);  // written back
  const ReclaimResult& r = *Store().reclaim;
  const double ratio = (1 - 0.019 * 10) * 230.1 * 188 / 109.52;
  // Variant 0 comes from τmax. Variants 1 and 2 scale the ratio by 0.455 and 0.945, and variant 3
  // uses 0.7 times tauFactor 1.2.
  EXPECT_NEAR(r.alphaEq[0][0], 0.7 * 40 * 980 / 109.52, 1e-9);
  EXPECT_NEAR(r.alphaEq[1][0], 0.455 * ratio, 1e-9);
  EXPECT_NEAR(r.alphaEq[2][0], 0.945 * ratio, 1e-9);
  EXPECT_NEAR(r.alphaEq[3][0], 0.7 * 1.2 * ratio, 1e-9);
  const double sk = 109.52 / 9.81 / 10;
  EXPECT_NEAR(r.nEq[0], (10 - 1.828 * (sk - 0.66)) / (0.399 * (sk - 0.66) + 1), 1e-9);
  // The 21 m test is not a target. It gets rank 0 and an acceleration of 0.0 in every variant, not
  // the -1 the port run uses.
  EXPECT_EQ(r.notTarget[1], 1);
  for (int v = 0; v < 4; ++v) {
    EXPECT_EQ(r.rank[v][1], 0);
    EXPECT_EQ(r.alphaEq[v][1], 0.0);
  }
  // An entered estimate is kept and used.
  Doc().estimatedAcceleration = 180;
  ASSERT_EQ(Run(kReclaim), 1);
  EXPECT_EQ(Doc().estimatedAcceleration, 180.0);
  EXPECT_NEAR(Store().reclaim->alphaEq[1][0], 0.455 * 0.81 * 180 * 188 / 109.52, 1e-9);
}

// Grading class 0 only stops the ranking. The acceleration and nEq are still computed.
TEST_F(PortReclaim, ReclaimRanksZeroOutsideTheGrainRangeOrAboveWater) {
  OnePointBorehole();
  Doc().naturalFrequency = 1.0;
  Doc().tauMax[0] = 40;
  Doc().gradingClass[0] = 0;
  ASSERT_EQ(Run(kReclaim), 1);
  for (int v = 0; v < 4; ++v) EXPECT_EQ(Store().reclaim->rank[v][0], 0) << v;
  EXPECT_GT(Store().reclaim->alphaEq[1][0], 0.0);  // still computed
  EXPECT_GT(Store().reclaim->nEq[0], 0.0);
}

// With only a non-liquefiable layer there is no judged point, so nothing is written back and the
// estimate stays 0.
TEST_F(PortReclaim, NoJudgedPointLeavesTheEstimateAsEntered) {
  AddLayer(25.0, 18.0, 19.0, 1);  // non-liquefiable
  AddTest(10.0, 10);
  Doc().naturalFrequency = 1.0;
  ASSERT_EQ(Run(kReclaim), 1);
  EXPECT_EQ(Doc().estimatedAcceleration, 0.0);
}

// A failed port check does not stop the reclaimed-land check. The boxes come in the order port
// grading, reclaim frequency, reclaim grading, and all three name row 1, the first test.
TEST_F(PortReclaim, ParameterCheckBoxesInOrder) {
  OnePointBorehole();
  AddTest(12.0, 10);
  Doc().gradingClass[0] = 2;
  Doc().naturalFrequency = 0.4;
  EXPECT_EQ(Check(kPort | kReclaim), 0);
  ASSERT_EQ(m_hook.boxes().size(), 3u);
  // Each stop names the page where its value is typed, and the test's row there.
  EXPECT_EQ(m_hook.boxes()[0].text,
            "粒度範囲の値が不正（０～１以外）です。\n（地層データのページの1行目で入力して下さい）");
  EXPECT_EQ(m_hook.boxes()[0].caption, "港湾施設技術基準：パラメータの不正");
  EXPECT_EQ(m_hook.boxes()[1].text,
            "固有振動数が０．５より小さな値が設定されています。\n（埋立地のページで入力して下さい）");
  EXPECT_EQ(m_hook.boxes()[1].caption, "埋立地の液状化判定：パラメータの不正");
  EXPECT_EQ(m_hook.boxes()[2].text,
            "粒度範囲の値が不正（０～１以外）です。\n（地層データのページの1行目で入力して下さい）");
  EXPECT_EQ(m_hook.boxes()[2].caption, "埋立地の液状化判定：パラメータの不正");
}

// A negative nef gives the not-entered message, while 0 gets its own message. 0.01 and a frequency
// of exactly 0.5 pass, 0.49 fails, and with no standard selected even bad values return 1 with no
// box.
TEST_F(PortReclaim, ParameterCheckCases) {
  struct Case {
    const char* name;
    double tau0, nef1, frequency;
    int grading1;
    std::uint32_t mask;
    int result;
    const char* box;
  } cases[] = {
      {"first test without τmax, second with negative nef", 0, -2, 1, 1, kPort, 0,
       "τmaxが入力されていません。\n（地層データのページの1行目で入力して下さい）"},
      {"second test with negative nef", 40, -2, 1, 1, kPort, 0,
       "有効波数が入力されていません。\n（地層データのページの2行目で入力して下さい）"},
      {"second test outside the grain-range flags", 40, 0, 1, -1, kReclaim, 0,
       "粒度範囲の値が不正（０～１以外）です。\n（地層データのページの2行目で入力して下さい）"},
      {"frequency below 0.5", 40, 0, 0.49, 1, kReclaim, 0,
       "固有振動数が０．５より小さな値が設定されています。\n（埋立地のページで入力して下さい）"},
      // The wave-count correction (nef/5)^c has a pole at 0: the run would go on after a numeric
      // error with a correction of 1.
      {"second test with nef 0", 40, 0, 1, 1, kPort, 0,
       "有効波数に０が設定されています。０より大きな値が必要です。\n（地層データのページの2行目で入力して下さ"
       "い）"},
      {"a small nef and frequency 0.5 accepted", 40, 0.01, 0.5, 1, kPort | kReclaim, 1, nullptr},
      {"nothing selected", 0, -2, 0.1, 2, 0, 1, nullptr},
  };
  for (const Case& c : cases) {
    SetUp();
    // Clearing the hook means the box count checks only this case's Check.
    m_hook.clear();
    OnePointBorehole();
    AddTest(12.0, 10);
    Doc().tauMax[0] = c.tau0;
    Doc().tauMax[1] = 40;
    Doc().nef[0] = 5;
    // Only the second test's nef and grading vary. The first row's τmax decides whether the port
    // check stops on row 1 before it reaches row 2.
    Doc().nef[1] = c.nef1;
    Doc().gradingClass[1] = c.grading1;
    Doc().naturalFrequency = c.frequency;
    EXPECT_EQ(Check(c.mask), c.result) << c.name;
    ASSERT_EQ(m_hook.boxes().size(), c.box ? 1u : 0u) << c.name;
    if (c.box) {
      EXPECT_EQ(m_hook.boxes()[0].text, c.box) << c.name;
    }
    TearDown();
  }
}

}  // namespace
