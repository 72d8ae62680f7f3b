// SPDX-License-Identifier: MIT
#include "app/dialogs/calcmodedialog.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QPushButton>
#include <QTimer>

#include "app/dialogs/calcmodeboxes.h"
#include "document/calcmode.h"
#include "tests/platform/gui/guitestapp.h"

namespace {

using namespace calcbox;

// One value for each global the calculation-mode boxes read and write, in the order SetGlobals
// assigns them: the standards mask, then the flag words of road H8 types, road H14, H24 and H29
// levels, gas levels and plant levels.
struct Selection {
  std::uint32_t mask;
  int h8, h14, h24, h29, gas, plant;
};

// The globals outlive each test in the process, so every test sets all seven before acting, to
// start from a known selection.
void SetGlobals(const Selection& s) {
  CalcModeMask = s.mask;
  RoadH8TypeFlags = s.h8;
  RoadH14LevelFlags = s.h14;
  RoadH24LevelFlags = s.h24;
  RoadH29LevelFlags = s.h29;
  GasLevelFlags = s.gas;
  PlantLevelFlags = s.plant;
}

// Compares all seven globals; the trace names the stage or case when one differs.
void ExpectGlobals(const Selection& s, const char* where) {
  SCOPED_TRACE(where);
  EXPECT_EQ(CalcModeMask, s.mask);
  EXPECT_EQ(RoadH8TypeFlags, s.h8);
  EXPECT_EQ(RoadH14LevelFlags, s.h14);
  EXPECT_EQ(RoadH24LevelFlags, s.h24);
  EXPECT_EQ(RoadH29LevelFlags, s.h29);
  EXPECT_EQ(GasLevelFlags, s.gas);
  EXPECT_EQ(PlantLevelFlags, s.plant);
}

// Bit 1 of a flag word is level 1 and bit 2 is level 2. H24 flags 1 tick only level 1, and plant
// flags 2 tick only level 2. Loading also rewrites the globals: the zero flags of unselected H8,
// H29 and gas become 3.
TEST(CalcModeBoxes, LoadTicksTheSelectionAndOffersBothLevelsOfUnselectedStandards) {
  SetGlobals({calcmode::kRoadH24 | calcmode::kBuild2001 | calcmode::kTokyo, 0, 2, 1, 0, 0, 2});
  const CalcModeBoxStates boxes = LoadCalcModeBoxes();
  EXPECT_TRUE(boxes.at(kRoadH24));
  EXPECT_TRUE(boxes.at(kRoadH24Level1));
  EXPECT_FALSE(boxes.at(kRoadH24Level2));
  EXPECT_TRUE(boxes.at(kBuild2001));
  EXPECT_FALSE(boxes.at(kRoadH29));
  EXPECT_TRUE(boxes.at(kRoadH29Level1));  // zero flags of an unselected standard become 3
  EXPECT_TRUE(boxes.at(kRoadH29Level2));
  EXPECT_FALSE(boxes.at(kPlantLevel1));  // non-zero flags are kept
  EXPECT_TRUE(boxes.at(kPlantLevel2));
  ExpectGlobals({calcmode::kRoadH24 | calcmode::kBuild2001 | calcmode::kTokyo, 3, 2, 1, 3, 3, 2},
                "after load");
}

TEST(CalcModeBoxes, StoreFollowsTheBoxes) {
  struct Case {
    const char* name;
    Selection before;
    CalcModeBoxStates boxes;
    Selection after;
  };
  // Level boxes are stored whether or not their standard is ticked: in the last case an unticked
  // H24 with level 1 still stores 1. In every case the H14 flags come out as 2. Mask bits that no
  // box names, such as kKanagawa and kUnused, pass through unchanged.
  const Case cases[] = {
      {"ticked standard without levels is not selected",
       {calcmode::kRoadH29, 0, 2, 3, 3, 3, 3},
       {{kRoadH29, true},
        {kRoadH29Level1, false},
        {kRoadH29Level2, false},
        {kRoadH24Level1, true},
        {kRoadH24Level2, true},
        {kGasLevel1, true},
        {kGasLevel2, true},
        {kPlantLevel1, true},
        {kPlantLevel2, true}},
       {0, 0, 2, 3, 0, 3, 3}},
      {"hidden H8 and H2 selections survive",
       {calcmode::kRoadH8 | calcmode::kRoadOld, 3, 0, 3, 3, 3, 3},
       {{kRoadH8, true},
        {kRoadH8Type1, true},
        {kRoadH8Type2, true},
        {kRoadOld, true},
        {kRoadH29Level1, true},
        {kRoadH29Level2, true},
        {kRoadH24Level1, true},
        {kRoadH24Level2, true},
        {kGasLevel1, true},
        {kGasLevel2, true},
        {kPlantLevel1, true},
        {kPlantLevel2, true}},
       {calcmode::kRoadH8 | calcmode::kRoadOld, 3, 2, 3, 3, 3, 3}},
      {"nothing ticked stores an empty selection, unnamed bits stay",
       {calcmode::kPort | calcmode::kFireNew | calcmode::kKanagawa | calcmode::kUnused, 3, 2, 3, 3, 3, 3},
       {},
       {calcmode::kKanagawa | calcmode::kUnused, 0, 2, 0, 0, 0, 0}},
      {"single boxes and level pairs",
       {0, 3, 0, 3, 3, 3, 3},
       {{kRoadH14, true},
        {kBuild1988, true},
        {kBuild2019, true},
        {kPort, true},
        {kFireStage1, true},
        {kFireNew, true},
        {kReclaim, true},
        {kGas, true},
        {kGasLevel2, true},
        {kPlant, true},
        {kPlantLevel1, true},
        {kRoadH24, false},
        {kRoadH24Level1, true}},
       {calcmode::kRoadH14 | calcmode::kBuild1988 | calcmode::kBuild2019 | calcmode::kPort |
            calcmode::kFireStage1 | calcmode::kFireNew | calcmode::kReclaim | calcmode::kGas |
            calcmode::kPlant,
        0, 2, 1, 0, 2, 1}},
  };
  for (const Case& c : cases) {
    SetGlobals(c.before);
    StoreCalcModeBoxes(c.boxes);
    ExpectGlobals(c.after, c.name);
  }
}

// Runs the dialog modally; `drive` acts on it while its loop runs.
template <typename Drive>
int RunDriven(CCalcModeDialog& dialog, Drive drive) {
  // The zero-delay shot fires only once DoModal's loop is running, so `drive` sees the shown
  // dialog. `drive` must end the dialog, or DoModal does not return.
  QTimer::singleShot(0, &dialog, [&] { drive(dialog); });
  return dialog.DoModal();
}

// click() emits the button's signals as a user click would, so the dialog's own handlers enable,
// disable and tick boxes.
void Click(CCalcModeDialog& dialog, int id) { qobject_cast<QAbstractButton*>(dialog.control(id))->click(); }

TEST(CCalcModeDialog, OpensWithTheSelectionAndLevelBoxesFollowTheirStandard) {
  GuiTestApp();
  SetGlobals({calcmode::kRoadH24 | calcmode::kPort, 0, 2, 2, 0, 3, 3});
  QWidget frame;
  frame.setGeometry(100, 100, 800, 600);
  CCalcModeDialog dialog(&frame);
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("解析種別設定"));
  EXPECT_EQ(dialog.palette().color(QPalette::Window), QColor(164, 255, 255));
  EXPECT_TRUE(dialog.windowFlags() & Qt::WindowStaysOnTopHint);
  // These boxes stay hidden, yet their selections survive a store (see the H8 and H2 case).
  for (const int hidden : {kRoadH14Level1, kRoadH14Level2, kRoadH8, kRoadH8Type1, kRoadH8Type2, kRoadOld})
    EXPECT_TRUE(dialog.control(hidden)->isHidden()) << hidden;
  EXPECT_EQ(dialog.text(kRoadH14), "道路橋示方書（平成14年）レベル2 ");

  // Expected after OK: H24 is unticked and drops from the mask, but its flags 2 are still stored.
  // H29's level 1 is clicked off, leaving 2. The H8 flags read 3, set when the dialog opened.
  const int result = RunDriven(dialog, [&](CCalcModeDialog& d) {
    // Centred over the frame (to a pixel or two of window frame).
    EXPECT_NEAR(d.frameGeometry().center().x(), frame.frameGeometry().center().x(), 2);
    EXPECT_NEAR(d.frameGeometry().center().y(), frame.frameGeometry().center().y(), 2);
    EXPECT_TRUE(d.isChecked(kRoadH24));
    EXPECT_FALSE(d.isChecked(kRoadH24Level1));
    EXPECT_TRUE(d.isChecked(kRoadH24Level2));
    EXPECT_TRUE(d.control(kRoadH24Level1)->isEnabled());
    EXPECT_TRUE(d.isChecked(kPort));
    // Road H29 unselected with zero flags: both levels ticked but disabled.
    EXPECT_TRUE(d.isChecked(kRoadH29Level1));
    EXPECT_TRUE(d.isChecked(kRoadH29Level2));
    EXPECT_FALSE(d.control(kRoadH29Level1)->isEnabled());
    EXPECT_FALSE(d.control(kRoadH29Level2)->isEnabled());
    // Ticking the standard enables its level boxes; unticking H24 below disables its level 2 box
    // again.
    Click(d, kRoadH29);
    EXPECT_TRUE(d.control(kRoadH29Level1)->isEnabled());
    EXPECT_TRUE(d.control(kRoadH29Level2)->isEnabled());
    Click(d, kRoadH29Level1);
    Click(d, kRoadH24);
    EXPECT_FALSE(d.control(kRoadH24Level2)->isEnabled());
    Click(d, kBuild2019);
    Click(d, dlgid::kOk);
  });
  EXPECT_EQ(result, dlgid::kOk);
  ExpectGlobals({calcmode::kRoadH29 | calcmode::kBuild2019 | calcmode::kPort, 3, 2, 2, 2, 3, 3}, "after OK");
}

// The clicks are discarded because nothing is stored. Opening has already loaded the boxes,
// though, so the zero flags of unselected H8, H24, H29 and plant become 3. The H14 flags stay 0,
// and the non-zero gas flags 1 are kept.
TEST(CCalcModeDialog, CancelStoresNothingButKeepsTheOpeningSideEffect) {
  GuiTestApp();
  SetGlobals({calcmode::kGas, 0, 0, 0, 0, 1, 0});
  CCalcModeDialog dialog(nullptr);
  const int result = RunDriven(dialog, [](CCalcModeDialog& d) {
    Click(d, kGas);
    Click(d, kBuild1988);
    // reject() ends the loop as Esc or the close box would, giving kCancel.
    d.reject();  // Esc and the close box
  });
  EXPECT_EQ(result, dlgid::kCancel);
  ExpectGlobals({calcmode::kGas, 3, 0, 3, 3, 1, 3}, "after cancel");
}

}  // namespace
