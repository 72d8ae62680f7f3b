// SPDX-License-Identifier: MIT
// The older road bridge, the fire-service new standard and its client-site variant through the
// driver. Tolerances: 1e-4 on 4-digit hand values, 1e-9 on values derived exactly.
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "calc/calcglobals.h"
#include "calc/calcmessages.h"
#include "calctestdoc.h"

namespace fs = std::filesystem;

namespace {

using namespace calcmode;

// Adds nothing to CalcDocTest; each case builds a borehole through the base's helpers, runs the
// driver with a mask of standards and reads the results from Store().
class ThreeTerm : public CalcDocTest {};

TEST_F(ThreeTerm, OnePointHandCheck) {
  OnePointBorehole();
  ASSERT_EQ(Run(kRoadOld | kFireNew), 1);
  const RoadOldResult& o = *Store().roadOld;
  EXPECT_NEAR(o.R1[0], 0.2069, 1e-4);
  EXPECT_NEAR(o.R2[0], 0.0151, 1e-4);
  EXPECT_NEAR(o.R[0], 0.2220, 1e-4);
  EXPECT_NEAR(o.L[0], 0.2918, 1e-4);
  EXPECT_NEAR(o.FL[0], 0.7608, 1e-4);
  EXPECT_NEAR(o.DE[0], 1.0 / 3, 1e-12);
  EXPECT_NEAR(Store().fireNew->FL[0], 0.8453, 1e-4);
  EXPECT_EQ(g_FireNewResultTitle, "液状化簡易判定結果（消防法新基準）");
  EXPECT_EQ(g_FireNewSheetTitle, "新基準の適合確認計算書（その３）");
  EXPECT_EQ(g_FireNewMethodLabel, "消防法新基準の方法)");
}

TEST_F(ThreeTerm, SeismicCoefficientAndGivenL) {
  OnePointBorehole();
  Doc().lGiven[0] = 0.5;
  g_StandardParams.ksDirect = 0.00009;   // too small to count
  g_StandardParams.fireKsDirect = -0.2;  // used with its sign
  ASSERT_EQ(Run(kRoadOld | kFireNew), 1);
  // With ksDirect below the threshold the road standard uses a coefficient of 0.2, giving 0.85 ×
  // 0.2 × 188 / 109.52 ≈ 0.2918, the same L as the hand check.
  EXPECT_NEAR(Store().roadOld->L[0], 0.85 * 0.2 * 188 / 109.52, 1e-9);  // given L ignored
  EXPECT_NEAR(Store().fireNew->L[0], 0.5, 1e-12);
  EXPECT_EQ(Store().fireNew->allLGiven, 1);
  // A negative lGiven counts as not given, so L comes from fireKsDirect with its sign, 0.85 × -0.2
  // × 188 / 109.52 ≈ -0.2918, and allLGiven drops to 0.
  Doc().lGiven[0] = -1;
  ASSERT_EQ(Run(kFireNew), 1);
  EXPECT_NEAR(Store().fireNew->L[0], 0.85 * -0.2 * 188 / 109.52, 1e-9);
  EXPECT_EQ(Store().fireNew->allLGiven, 0);
}

// With N = 0 and D50 = 1.0 the strength is negative. The road standard clamps FL to 0, the
// fire-service standard keeps it below 0, and both reach the same PL of 18 × 5 = 90.
TEST_F(ThreeTerm, NegativeStrengthIsClampedForTheRoadAndNeverInflatesPL) {
  OnePointBorehole();
  Doc().nValue[0] = 0;
  Doc().d50[0] = 1.0;  // R = 0 + (-0.05) + 0
  ASSERT_EQ(Run(kRoadOld | kFireNew), 1);
  EXPECT_NEAR(Store().roadOld->R[0], -0.05, 1e-12);
  EXPECT_EQ(Store().roadOld->FL[0], 0.0);
  EXPECT_LT(Store().fireNew->FL[0], 0.0);  // kept as computed for the lists
  // Both count as fully liquefied over 2-20 m with the 10 m point's weight, and no more.
  EXPECT_NEAR(Store().roadOld->PL, 18 * 5.0, 1e-9);
  EXPECT_NEAR(Store().fireNew->PL, 18 * 5.0, 1e-9);
}

// Points outside the D50 band 0.02 to 2.0, or below 20 m, are not judged, and the road result
// marks them with FL = 2.0 and DE = 1.0. The 5 m and 15 m points are judged.
TEST_F(ThreeTerm, TargetRulesAndReductionFactor) {
  AddLayer(25.0, 18.0, 19.0);
  Doc().groundwaterDepth = 1.0;
  AddTest(5.0, 10, 5, 0.3);
  AddTest(8.0, 10, 5, 0.01);  // D50 below 0.02
  AddTest(12.0, 10, 5, 2.1);  // D50 above 2.0
  AddTest(21.0, 10, 5, 0.3);  // below the 20 m limit
  AddTest(15.0, 30, 5, 0.3);
  ASSERT_EQ(Run(kRoadOld | kFireNew), 1);
  const int expected[5] = {0, 1, 1, 1, 0};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(Store().roadOld->notTarget[i], expected[i]) << i;
    EXPECT_EQ(Store().fireNew->notTarget[i], expected[i]) << i;
    if (expected[i]) {
      EXPECT_EQ(Store().roadOld->FL[i], 2.0);
      EXPECT_EQ(Store().roadOld->DE[i], 1.0);
    }
  }
  Doc().groundwaterDepth = 10.5;  // water below 10 m: nothing is judged
  ASSERT_EQ(Run(kRoadOld), 1);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(Store().roadOld->FL[i], 2.0) << i;
  EXPECT_EQ(Store().roadOld->PL, 0.0);
}

TEST_F(ThreeTerm, FireServiceJudgesAGivenLWhereThereIsNoStress) {
  AddLayer(5.0, 18.0, 19.0);
  Doc().groundwaterDepth = 0.0;
  AddTest(0.0, 4);  // at the surface: σv' = 0
  Doc().lGiven[0] = 0.2;
  ASSERT_EQ(Run(kRoadOld | kFireNew), 1);
  // The road standard leaves out a point with no effective stress, while the fire-service standard
  // judges it because an L is given.
  EXPECT_EQ(Store().roadOld->notTarget[0], 1);
  ASSERT_EQ(Store().fireNew->notTarget[0], 0);
  // With σv' = 0, N1 = 170 × 4 / (0 + 70), so R1 = 0.0882 √(N1 / 1.7) reduces to 0.0882 √(4 /
  // 0.7).
  EXPECT_NEAR(Store().fireNew->R1[0], 0.0882 * std::sqrt(4 / 0.7), 1e-9);
  EXPECT_NEAR(Store().fireNew->FL[0], Store().fireNew->R[0] / 0.2, 1e-12);
}

// With fireKs at 0 the fire-service run stops and returns 0 after exactly one box; with a site
// file a second box follows, as in SiteVariant.
TEST_F(ThreeTerm, ZeroSeismicCoefficientStopsTheRun) {
  OnePointBorehole();
  g_StandardParams.fireKs = 0.0;
  EXPECT_EQ(Run(kFireNew), 0);
  ASSERT_EQ(m_hook.boxes().size(), 1u);
  EXPECT_EQ(m_hook.boxes()[0].text, calcmsg::kDivisionByZero);
}

// Runs with the client-site parameter file in a fresh current folder.
class SiteVariant : public ThreeTerm {
 protected:
  // Each run gets a folder under the temp directory named after the process id and makes it
  // current, so the file WriteFile puts there is in the current folder during Run.
  void SetUp() override {
    ThreeTerm::SetUp();
    m_old = fs::current_path();
    m_dir = fs::temp_directory_path() / ("kestrel_test_" + std::to_string(::getpid()));
    fs::create_directories(m_dir);
    fs::current_path(m_dir);
  }
  // The old folder is made current again before the temp folder is removed, so the process is not
  // removing its own current folder.
  void TearDown() override {
    fs::current_path(m_old);
    fs::remove_all(m_dir);
    ThreeTerm::TearDown();
  }
  void WriteFile(const char* text, const char* name = "kestrel.txt") { std::ofstream(m_dir / name) << text; }
  fs::path m_old, m_dir;
};

// Point 0 uses the site formula R = A √N1 + B, with A = 0.3 and B = -0.05 from the file. N1 = 1700
// / 179.52 ≈ 9.470 gives R ≈ 0.873.
TEST_F(SiteVariant, SiteFormulaInsideItsBandStandardFormulaOutside) {
  WriteFile("[parameterA]\n0.3\n[parameterB]\n-0.05\n");
  OnePointBorehole();
  AddTest(12.0, 10, 30, 0.3);  // Fc above 20: standard formula
  AddTest(20.5, 10);           // below the fixed 20 m
  Doc().lGiven[0] = 0.9;       // ignored by the variant
  Doc().rlGiven[0] = 0.9;
  ASSERT_EQ(Run(kFireNew), 1);
  const FireNewResult& f = *Store().fireNew;
  const double n1 = 170.0 * 10 / (109.52 + 70);
  EXPECT_NEAR(f.N1[0], n1, 1e-9);
  EXPECT_NEAR(f.R[0], 0.3 * std::sqrt(n1) - 0.05, 1e-9);
  EXPECT_NEAR(f.L[0], 0.85 * 0.18 * 188 / 109.52, 1e-9);
  EXPECT_EQ(f.lGiven[0], 0);
  EXPECT_EQ(f.allLGiven, 0);
  const double n1b = 170.0 * 10 / (Store().stress->sigmaVe[1] + 70);
  EXPECT_NEAR(f.R1[1], 0.0882 * std::sqrt(n1b / 1.7), 1e-9);
  // Fc above 20 selects the standard formula: R1 plus 0.225 log10(0.35 / D50), with D50 = 0.3.
  EXPECT_NEAR(f.R[1], f.R1[1] + 0.225 * std::log10(0.35 / 0.3), 1e-9);
  EXPECT_EQ(f.notTarget[2], 1);
  EXPECT_EQ(f.FL[2], 2.0);
  EXPECT_GT(f.N1[2], 0.0);  // N1 is still computed for a point not judged
  EXPECT_EQ(g_FireNewResultTitle, "液状化簡易判定結果（消防法新基準）霞津仕様");
  EXPECT_EQ(g_FireNewSheetTitle, "新基準の適合確認計算書（その３）霞津仕様");
  EXPECT_EQ(g_FireNewMethodLabel, "消防法新基準の方法) 霞津仕様");
}

TEST_F(SiteVariant, FileNameInAnyLetterCase) {
  WriteFile("[parameterA]\n0.3\n[parameterB]\n-0.05\n", "Kestrel.TXT");
  OnePointBorehole();
  ASSERT_EQ(Run(kFireNew), 1);
  const double n1 = 170.0 * 10 / (109.52 + 70);
  EXPECT_NEAR(Store().fireNew->R[0], 0.3 * std::sqrt(n1) - 0.05, 1e-9);
}

// The site variant adds its own box under a calculation-error caption after the division box, and
// the run still returns 0.
TEST_F(SiteVariant, ZeroLoadStopsTheRunAfterBothBoxes) {
  WriteFile("[parameterA]\n0.3\n[parameterB]\n-0.05\n");
  OnePointBorehole();
  g_StandardParams.fireKs = 0.0;
  EXPECT_EQ(Run(kFireNew), 0);
  ASSERT_EQ(m_hook.boxes().size(), 2u);
  EXPECT_EQ(m_hook.boxes()[0].text, calcmsg::kDivisionByZero);
  EXPECT_EQ(m_hook.boxes()[1].text, "せん断強度比Rの計算に失敗しました。");
  EXPECT_EQ(m_hook.boxes()[1].caption, "計算エラー");
}

TEST_F(SiteVariant, FileWithoutBothParametersStopsTheRun) {
  WriteFile("[parameterA]\n0.3\n");
  OnePointBorehole();
  EXPECT_EQ(Run(kFireNew), 0);
  EXPECT_TRUE(SawBox(calcmsg::kKestrelIncomplete));
}

}  // namespace
