// SPDX-License-Identifier: MIT
// The boxes that the dialogs of the running program raise belong to the dialog the user is in, so
// that they stand on top of it and not behind it on the frame.
#include <gtest/gtest.h>

#include <QDialog>
#include <algorithm>

#include "app/dialogs/paramdlg.h"
#include "document/import/boreholeimport.h"
#include "platform/gui/filedialog.h"
#include "platform/messagebox.h"
#include "tests/app/modaldriver.h"
#include "tests/app/realprogram.h"
#include "tests/document/import/importtestutil.h"

namespace {

using apptest::RealProgram;

class DialogBoxes : public RealProgram {
 protected:
  void TearDown() override {
    RealProgram::TearDown();
    FreeBoreholeImport();
  }
};

TEST_F(DialogBoxes, ARefusedEntryIsToldOnTopOfItsDialog) {
  // The conversion factor of ﾂｰﾙ, and the assumed groundwater level that the borehole conversion
  // asks for (this borehole has no groundwater record).
  const struct {
    int command;
    const char* caption;
    int edit;
    const char* typed;
    const char* told;
  } cases[] = {
      {40055, "CGS -> SI系への係数設定", CSIConvDialog::kRateEdit, "-1", "ゼロ以下の値は設定できません！"},
      {40003, "未定義地下水位の値入力", CBaseDepthDialog::kLevelEdit, "-0.5",
       "マイナスの値は設定できません！"},
  };
  std::filesystem::copy_file(importtest::FixturePath("sjis_v210_knet.xml"), m_folder / "knet.xml");
  FileDialogHook files([this](const FileDialogRequest&) { return (m_folder / "knet.xml").string(); });
  ASSERT_TRUE(Start(""));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.caption);
    MessageBoxHook boxes;
    WindowHandle dialogShown = nullptr;
    bool openAfterRefusal = false;
    apptest::ModalDriver driver([&](QDialog& dialog) {
      if (dialog.windowTitle() == QString::fromUtf8(c.caption)) {
        dialogShown = &dialog;
        apptest::TypeAndReturn(dialog, c.edit, c.typed);
        openAfterRefusal = dialog.isVisible();
      }
      dialog.reject();
    });
    ASSERT_TRUE(Choose(c.command));
    ASSERT_NE(dialogShown, nullptr);
    EXPECT_TRUE(openAfterRefusal);
    const auto told = std::find_if(boxes.boxes().begin(), boxes.boxes().end(),
                                   [&](const MessageBoxRequest& box) { return box.text == c.told; });
    ASSERT_NE(told, boxes.boxes().end());
    EXPECT_EQ(told->caption, "警告");
    EXPECT_EQ(told->owner, dialogShown);
  }
}

}  // namespace
