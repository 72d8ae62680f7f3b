// SPDX-License-Identifier: MIT
// The value-entry dialogs of the running program as a user meets them: a value typed as soon as one
// opens goes into its field, and the boxes they raise belong to the dialog the user is in, so that
// they stand on top of it and not behind it on the frame.
#include <gtest/gtest.h>

#include <QDialog>
#include <QLineEdit>
#include <algorithm>

#include "app/dialogs/paramdlg.h"
#include "document/boringrecord.h"
#include "document/import/boreholeimport.h"
#include "platform/cp932text.h"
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

// The project file's groundwater line: the line after the heading "標高、地下水位".
std::string GroundwaterLine(const std::filesystem::path& file) {
  const std::string text = importtest::ReadBytes(file.string());
  const std::string heading = "\"" + cp932::FromUtf8("標高、地下水位") + "\"\r\n";
  const std::size_t at = text.find(heading);
  if (at == std::string::npos) return {};
  const std::size_t from = at + heading.size();
  return text.substr(from, text.find("\r\n", from) - from);
}

// Each value-entry dialog opens with the cursor in its field and the field's text selected: a value
// typed at once, without a click into the field, and Enter set it. The conversion of a borehole
// without groundwater then writes the typed level into the project file.
TEST_F(DialogBoxes, AValueTypedAsTheDialogOpensAndEnterAreSet) {
  const struct {
    int command;
    const char* caption;
    int edit;
    const char* shown;
    const char* typed;
  } cases[] = {
      {40055, "CGS -> SI系への係数設定", CSIConvDialog::kRateEdit, "9.81", "9.8"},
      {40003, "未定義地下水位の値入力", CBaseDepthDialog::kLevelEdit, "", "2.5"},
  };
  std::filesystem::copy_file(importtest::FixturePath("sjis_v210_knet.xml"), m_folder / "knet.xml");
  FileDialogHook files([this](const FileDialogRequest&) { return (m_folder / "knet.xml").string(); });
  ASSERT_TRUE(Start(""));
  const double rate = g_ConvertRate;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.caption);
    MessageBoxHook boxes;
    boxes.answerWith(mb::kIdNo);  // the factor is not kept as the default
    bool opened = false, cursorInField = false;
    QString selected;
    apptest::ModalDriver driver([&](QDialog& dialog) {
      if (dialog.windowTitle() != QString::fromUtf8(c.caption)) {
        dialog.accept();  // the reference tables are used
        return;
      }
      opened = true;
      auto* field = qobject_cast<TemplateDialog*>(&dialog)->controlAs<QLineEdit>(c.edit);
      cursorInField = dialog.focusWidget() == field;  // where the keys go while the dialog is active
      selected = field->selectedText();
      apptest::TypeAtOnceAndReturn(dialog, c.typed);
    });
    ASSERT_TRUE(Choose(c.command));
    ASSERT_TRUE(opened);
    EXPECT_TRUE(cursorInField);
    EXPECT_EQ(selected, QString::fromUtf8(c.shown));
    for (const MessageBoxRequest& box : boxes.boxes())
      EXPECT_EQ((box.caption + box.text).find("警告"), std::string::npos) << box.text;
    if (c.command == 40055) {
      EXPECT_DOUBLE_EQ(g_ConvertRate, 9.8);
    } else {
      EXPECT_EQ(GroundwaterLine(m_folder / "knet.DAT"), "3,2.5");  // elevation, groundwater
      ASSERT_NE(g_Document, nullptr);
      EXPECT_DOUBLE_EQ(g_Document->groundwaterDepth, 2.5);
    }
  }
  g_ConvertRate = rate;
}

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
