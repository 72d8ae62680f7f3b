// SPDX-License-Identifier: MIT
// The tests a completed run left out of the judgement only because their D50 was not entered, and the
// notice that names them: which exclusions count, for every standard, and how the lines are written.
#include <vector>

#include "calc/missingd50.h"
#include "calctestdoc.h"

namespace {

using namespace calcmode;

// Adds LeftOut to CalcDocTest, so each test can ask, after Run, which test rows were left out only
// because their D50 was not entered.
class MissingD50 : public CalcDocTest {
 protected:
  std::vector<int> LeftOut() { return TestsLeftOutForMissingD50(Doc(), Store(), CalcModeMask); }
};

// One sand layer to 25 m, water at 2 m, one test at 10 m without D50, changed by each case.
TEST_F(MissingD50, OnlyAMissingD50ThatAloneLeavesATestOutCounts) {
  // mask picks the standards to run, change edits the borehole after its D50 has been cleared, and
  // listed says whether test 0 should come back from LeftOut.
  struct Case {
    const char* name;
    std::uint32_t mask;
    void (*change)(BoringRecord&);
    bool listed;
  };
  // Each row makes one edit. The false rows show that a test already excluded for another reason
  // (the water, 20 m, the layer flag, fines with plasticity, D10, clay) is not counted against its
  // D50. The last row shows that selecting manufacturing with gas lists the clayey test again, so
  // one selected standard that drops it only for D50 is enough.
  const Case cases[] = {
      {"road H29", kRoadH29, [](BoringRecord&) {}, true},
      {"road H8", kRoadH8, [](BoringRecord&) {}, true},
      {"road H14", kRoadH14, [](BoringRecord&) {}, true},
      {"road H24", kRoadH24, [](BoringRecord&) {}, true},
      {"gas", kGas, [](BoringRecord&) {}, true},
      {"manufacturing", kPlant, [](BoringRecord&) {}, true},
      {"older road bridge", kRoadOld, [](BoringRecord&) {}, true},
      {"fire-service new standard", kFireNew, [](BoringRecord&) {}, true},
      {"D50 entered", kRoadH29 | kRoadOld | kFireNew, [](BoringRecord& d) { d.d50[0] = 0.3; }, false},
      {"D10 missing as well: D50 alone", kRoadH29, [](BoringRecord& d) { d.d10[0] = -1; }, true},
      {"building, port and reclaimed land need no D50", kBuild2001 | kBuild2019 | kPort | kReclaim,
       [](BoringRecord& d) {
         // These inputs let the building, port and reclaimed-land runs succeed, so the false
         // result comes from those standards and not from a failed run.
         d.tauMax[0] = 30;
         d.nef[0] = 5;
         d.naturalFrequency = 1.2;
       },
       false},
      {"above the water", kRoadH29 | kRoadOld, [](BoringRecord& d) { d.groundwaterDepth = 11.0; }, false},
      {"below 20 m", kRoadH29 | kRoadOld, [](BoringRecord& d) { d.calcDepth[0] = d.sptStart[0] = 21.0; },
       false},
      {"below 20 m with the whole depth, road H29", kRoadH29 | kRoadOld,
       [](BoringRecord& d) {
         // With the whole-depth switch on, road H29 judges the 21 m test, so the missing D50 is
         // again its only reason for being left out.
         d.calcDepth[0] = d.sptStart[0] = 21.0;
         d.wholeDepth = 1;
       },
       true},
      {"non-liquefiable layer", kRoadH29 | kRoadOld, [](BoringRecord& d) { d.nonLiquefiable[0] = 1; }, false},
      {"fine and plastic", kRoadH29, [](BoringRecord& d) { d.fc[0] = 40, d.ip[0] = 20; }, false},
      {"coarse D10", kRoadH29, [](BoringRecord& d) { d.d10[0] = 1.5; }, false},
      {"gas with much clay", kGas, [](BoringRecord& d) { d.clay[0] = 25; }, false},
      {"gas with much clay, manufacturing", kGas | kPlant, [](BoringRecord& d) { d.clay[0] = 25; }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Tearing down and setting up again gives each case a fresh document and store, so no earlier
    // change carries into the next case.
    TearDown();
    SetUp();
    OnePointBorehole();
    // A negative D50 means not entered. A D50 of 0 counts as entered in the road target rules.
    Doc().d50[0] = -1;
    c.change(Doc());
    // Run must return 1 first. Otherwise the listing would describe no results at all.
    ASSERT_EQ(Run(c.mask), 1);
    EXPECT_EQ(LeftOut(), c.listed ? std::vector<int>{0} : std::vector<int>{});
  }
}

// The results stay as calculated: the listed test is left out (FL 2.0) as it was.
TEST_F(MissingD50, TheResultsStayAndTheNoticeNamesTheLines) {
  AddLayer(25.0, 18.0, 19.0);
  Doc().groundwaterDepth = 1.0;
  for (int i = 0; i < 9; ++i) AddTest(2.0 + i, 10, 5.0, i == 2 || i >= 4 ? -1.0 : 0.3);
  Doc().nonLiquefiable[0] = 0;
  // Building 2001 also runs, and its notApplicable stays 0 for row 2. Only the road result marks
  // the test as left out.
  ASSERT_EQ(Run(kRoadH29 | kBuild2001), 1);
  EXPECT_EQ(LeftOut(), (std::vector<int>{2, 4, 5, 6, 7, 8}));
  EXPECT_EQ(Store().roadH29->notTarget[2], 1);
  EXPECT_EQ(Store().roadH29->level[0]->FL[2], 2.0);
  EXPECT_EQ(Store().build->notApplicable[2], 0);
  // The run itself opens no box. The notice only appears when ShowMissingD50Notice is called.
  ASSERT_TRUE(m_hook.boxes().empty());

  int owner = 0;
  ShowMissingD50Notice(&owner);
  ASSERT_EQ(m_hook.boxes().size(), 1u);
  const MessageBoxRequest& box = m_hook.boxes()[0];
  EXPECT_EQ(box.text, "地層データの3、5～9行目：Ｄ５０が入力されていないため判定の対象外としました。");
  EXPECT_EQ(box.caption, "計算実行");
  EXPECT_EQ(box.flags, mb::kOk | mb::kIconInformation);
  EXPECT_EQ(box.owner, &owner);

  // Once every D50 is entered, the notice adds nothing. The count stays at the one box kept from
  // the earlier call.
  for (int i = 0; i < 9; ++i) Doc().d50[i] = 0.3;
  ASSERT_EQ(Run(kRoadH29), 1);
  ShowMissingD50Notice(&owner);
  EXPECT_EQ(m_hook.boxes().size(), 1u);  // nothing left out, no box
}

// TestLineNumbers shifts each index up by one. A run of three or more consecutive rows becomes a
// range with ～, while one or two consecutive rows stay separate, joined by 、.
TEST(TestLineNumbers, RunsOfThreeOrMoreBecomeRanges) {
  const struct {
    std::vector<int> tests;
    const char* text;
  } cases[] = {{{0}, "1行目"},
               {{0, 1}, "1、2行目"},
               {{2, 4, 6, 7, 8}, "3、5、7～9行目"},
               {{0, 1, 2, 5, 6, 99}, "1～3、6、7、100行目"}};
  for (const auto& c : cases) EXPECT_EQ(TestLineNumbers(c.tests), c.text);
}

}  // namespace
