// SPDX-License-Identifier: MIT
#include "app/dialogs/paramdlg.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include "app/dialogs/paramentry.h"
#include "document/boringrecord.h"
#include "document/import/boreholeimport.h"
#include "tests/platform/gui/guitestapp.h"

namespace {

constexpr double kTol = 1e-12;

// Runs a dialog modally while `drive` acts on it, answering every message box with OK.
template <typename Dialog, typename Drive>
int RunDriven(Dialog& dialog, MessageBoxHook& boxes, Drive drive) {
  (void)boxes;
  // A zero-delay single shot fires only once DoModal has entered its event loop, so `drive` acts
  // on the dialog while it is running. Capturing by reference holds because DoModal does not
  // return until the dialog closes.
  QTimer::singleShot(0, &dialog, [&] { drive(dialog); });
  // The tests compare this result with dlgid::kOk after endDialog(dlgid::kOk) and with
  // dlgid::kCancel after reject().
  return dialog.DoModal();
}

void TypeInto(TemplateDialog& dialog, int id, const char* utf8) {
  // The edit is looked up by its template id, so the id must belong to a QLineEdit in this dialog.
  auto* edit = dialog.controlAs<QLineEdit>(id);
  // Selecting everything first makes the typed text replace the current contents instead of being
  // inserted at the cursor.
  edit->selectAll();
  // keyClicks sends real key events, so limits such as the edit's maximum length apply just as
  // they would for a user typing.
  QTest::keyClicks(edit, QString::fromUtf8(utf8));
}

// The cases pin atof-style reading: leading blanks are skipped, trailing junk is ignored, "-.5" is
// accepted, and empty text or a lone "." counts as no number with value 0.
TEST(ParamEntry, EditEntriesAreReadLikeAtof) {
  struct Case {
    const char* text;
    bool hasNumber;
    double value;
  };
  const Case cases[] = {
      {"9.81", true, 9.81},
      {"  9.80665", true, 9.80665},
      {"9.81abc", true, 9.81},
      {"-0.5", true, -0.5},
      {"-.5", true, -0.5},
      {"abc", false, 0.0},
      {"", false, 0.0},
      {".", false, 0.0},
      {"0", true, 0.0},
      // Only 19 bytes reach the conversion.
      {"1234567890123456789", true, 1234567890123456789.0},
      {"12345678901234567890", true, 1234567890123456789.0},
  };
  for (const Case& c : cases) {
    const EditEntry entry = ReadEditEntry(c.text);
    EXPECT_EQ(entry.hasNumber, c.hasNumber) << c.text;
    // The tolerance is relative to the expected value, so 0 must match exactly, while
    // 1234567890123456789 is allowed about 1234 units of slack (1.23e18 × 1e-15).
    EXPECT_NEAR(entry.value, c.value, std::abs(c.value) * 1e-15) << c.text;
  }
}

// The factor refuses 0 and below with one message, and "abc" reads as 0, so it gets the same
// message. The water level accepts 0, refuses negatives, and has a separate message for text with
// no number.
TEST(ParamEntry, RefusalsOfTheFactorAndTheWaterLevel) {
  struct Case {
    const char* text;
    const char* rateRefusal;
    const char* levelRefusal;
  };
  const Case cases[] = {
      {"9.81", "", ""},
      {"0", "ゼロ以下の値は設定できません！", ""},
      {"-1", "ゼロ以下の値は設定できません！", "マイナスの値は設定できません！"},
      {"-0.5", "ゼロ以下の値は設定できません！", "マイナスの値は設定できません！"},
      {"abc", "ゼロ以下の値は設定できません！", "数値を入力して下さい！"},
  };
  for (const Case& c : cases) {
    const EditEntry entry = ReadEditEntry(c.text);
    EXPECT_EQ(RefuseConvertRate(entry), c.rateRefusal) << c.text;
    EXPECT_EQ(RefuseWaterLevel(entry), c.levelRefusal) << c.text;
  }
}

TEST(CParamRDDialog, ShowsTheChoiceAndStoresTheSlope) {
  GuiTestApp();
  MessageBoxHook boxes;
  struct Case {
    int choiceBefore;
    int shown;
    int pick;  // -1: leave as shown
    int choiceAfter;
    double slopeAfter;
  };
  const Case cases[] = {{0, 0, 2, 2, 0.027}, {1, 1, -1, 1, 0.017}, {5, 0, -1, 0, 0.015}, {2, 2, 0, 0, 0.015}};
  for (const Case& c : cases) {
    g_GammaDSlopeChoice = c.choiceBefore;
    // 0.5 matches no line, so each case proves that OK rewrote the slope from the chosen line.
    g_GammaDSlope = 0.5;
    CParamRDDialog dialog(nullptr);
    const int result = RunDriven(dialog, boxes, [&](CParamRDDialog& d) {
      auto* list = d.controlAs<QComboBox>(CParamRDDialog::kSlopeList);
      ASSERT_EQ(list->count(), 3);
      EXPECT_EQ(list->itemText(1), QStringLiteral("γd = 1.0 - 0.017Ｘ"));
      EXPECT_EQ(list->currentIndex(), c.shown) << c.choiceBefore;
      if (c.pick >= 0) list->setCurrentIndex(c.pick);
      d.endDialog(dlgid::kOk);
    });
    EXPECT_EQ(result, dlgid::kOk);
    EXPECT_EQ(g_GammaDSlopeChoice, c.choiceAfter) << c.choiceBefore;
    EXPECT_NEAR(g_GammaDSlope, c.slopeAfter, kTol) << c.choiceBefore;
  }
  // No selection stores the first line; Cancel stores nothing.
  SetGammaDSlopeChoice(-1);
  EXPECT_EQ(g_GammaDSlopeChoice, 0);
  EXPECT_NEAR(g_GammaDSlope, 0.015, kTol);
  g_GammaDSlopeChoice = 1;
  g_GammaDSlope = 0.017;
  CParamRDDialog dialog(nullptr);
  EXPECT_EQ(RunDriven(dialog, boxes,
                      [](CParamRDDialog& d) {
                        d.controlAs<QComboBox>(CParamRDDialog::kSlopeList)->setCurrentIndex(2);
                        d.reject();
                      }),
            dlgid::kCancel);
  EXPECT_EQ(g_GammaDSlopeChoice, 1);
  EXPECT_NEAR(g_GammaDSlope, 0.017, kTol);
  // Neither OK nor Cancel on this dialog raises a message box.
  EXPECT_TRUE(boxes.boxes().empty());
}

TEST(CSIConvDialog, RefusesFactorsOfZeroOrLessAndKeepsTheDialogOpen) {
  GuiTestApp();
  MessageBoxHook boxes;
  // The dialog is given this widget as its owner, and the refusal boxes below are expected to name
  // it as theirs.
  QWidget owner;
  g_ConvertRate = 9.81;
  CSIConvDialog dialog(nullptr, &owner);
  bool stillOpenAfterRefusals = false;
  const int result = RunDriven(dialog, boxes, [&](CSIConvDialog& d) {
    EXPECT_EQ(d.text(CSIConvDialog::kRateEdit), "9.81");
    // The edit accepts at most 20 characters.
    EXPECT_EQ(d.controlAs<QLineEdit>(CSIConvDialog::kRateEdit)->maxLength(), 20);
    // Each refused entry is followed by OK. The dialog must stay open after each one and raise one
    // box, which makes three boxes in all.
    for (const char* refused : {"-1", "0", "abc"}) {
      TypeInto(d, CSIConvDialog::kRateEdit, refused);
      d.endDialog(dlgid::kOk);
    }
    stillOpenAfterRefusals = d.isVisible();
    // Refused entries leave the stored factor at its old value.
    EXPECT_DOUBLE_EQ(g_ConvertRate, 9.81);
    TypeInto(d, CSIConvDialog::kRateEdit, "9.80665");
    d.endDialog(dlgid::kOk);
  });
  EXPECT_TRUE(stillOpenAfterRefusals);
  EXPECT_EQ(result, dlgid::kOk);
  EXPECT_NEAR(g_ConvertRate, 9.80665, kTol);
  ASSERT_EQ(boxes.boxes().size(), 3u);
  for (const MessageBoxRequest& box : boxes.boxes()) {
    EXPECT_EQ(box.text, "ゼロ以下の値は設定できません！");
    EXPECT_EQ(box.caption, "警告");
    EXPECT_EQ(box.flags & mb::kIconMask, mb::kIconStop);
    EXPECT_EQ(box.owner, static_cast<WindowHandle>(&owner));
  }

  // Shown again with %g; OK on the untouched edit stores the shown value.
  g_ConvertRate = 9.8066512345;
  // With %g, 9.8066512345 is shown with six significant digits as "9.80665". Pressing OK on the
  // untouched text stores that rounded value, so 0.0000012345 is lost.
  CSIConvDialog again(nullptr);
  EXPECT_EQ(RunDriven(again, boxes,
                      [](CSIConvDialog& d) {
                        EXPECT_EQ(d.text(CSIConvDialog::kRateEdit), "9.80665");
                        d.endDialog(dlgid::kOk);
                      }),
            dlgid::kOk);
  EXPECT_NEAR(g_ConvertRate, 9.80665, kTol);
}

// The edit starts empty even though a level of 7.0 is stored. OK on the empty edit keeps 7.0 and
// leaves the set flag at 0, while "0" is accepted and sets the flag.
TEST(CBaseDepthDialog, StoresATypedLevelOnlyWhenItIsANumberOfZeroOrMore) {
  GuiTestApp();
  MessageBoxHook boxes;
  struct Case {
    const char* typed;  // nullptr: leave the edit untouched
    int refusals;
    int setAfter;
    double levelAfter;
  };
  const Case cases[] = {
      {nullptr, 0, 0, 7.0}, {"0", 0, 1, 0.0}, {"2.5", 0, 1, 2.5}, {"-0.5", 1, 0, 7.0}, {"abc", 1, 0, 7.0},
  };
  for (const Case& c : cases) {
    // The boxes are cleared per case so that the count compared at the end belongs to this case
    // only.
    boxes.clear();
    g_AssumedWaterLevel = 7.0;
    g_AssumedWaterLevelSet = 0;
    CBaseDepthDialog dialog(nullptr);
    const int result = RunDriven(dialog, boxes, [&](CBaseDepthDialog& d) {
      EXPECT_EQ(d.text(CBaseDepthDialog::kLevelEdit), "");
      if (c.typed) TypeInto(d, CBaseDepthDialog::kLevelEdit, c.typed);
      d.endDialog(dlgid::kOk);
      if (d.isVisible()) d.reject();  // a refused entry left it open
    });
    const char* name = c.typed ? c.typed : "(untouched)";
    // A refused entry keeps the dialog open, so the drive's reject() closes it and the run ends
    // with kCancel.
    EXPECT_EQ(result, c.refusals ? dlgid::kCancel : dlgid::kOk) << name;
    EXPECT_EQ(static_cast<int>(boxes.boxes().size()), c.refusals) << name;
    EXPECT_EQ(g_AssumedWaterLevelSet, c.setAfter) << name;
    EXPECT_NEAR(g_AssumedWaterLevel, c.levelAfter, kTol) << name;
  }
}

// The box follows the stored flag. Unticking it and pressing OK stores 0; ticking it and pressing
// Cancel keeps that 0.
TEST(CBaseRefTblDialog, FollowsAndStoresTheFlag) {
  GuiTestApp();
  MessageBoxHook boxes;
  g_UseRefTables = 1;
  CBaseRefTblDialog dialog(nullptr);
  EXPECT_EQ(RunDriven(dialog, boxes,
                      [](CBaseRefTblDialog& d) {
                        EXPECT_TRUE(d.isChecked(CBaseRefTblDialog::kUseBox));
                        d.controlAs<QCheckBox>(CBaseRefTblDialog::kUseBox)->click();
                        d.endDialog(dlgid::kOk);
                      }),
            dlgid::kOk);
  EXPECT_EQ(g_UseRefTables, 0);
  CBaseRefTblDialog cancelled(nullptr);
  EXPECT_EQ(RunDriven(cancelled, boxes,
                      [](CBaseRefTblDialog& d) {
                        EXPECT_FALSE(d.isChecked(CBaseRefTblDialog::kUseBox));
                        d.controlAs<QCheckBox>(CBaseRefTblDialog::kUseBox)->click();
                        d.reject();
                      }),
            dlgid::kCancel);
  EXPECT_EQ(g_UseRefTables, 0);
}

}  // namespace
