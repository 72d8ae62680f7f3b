// SPDX-License-Identifier: MIT
#include "platform/gui/filedialog.h"

#include <gtest/gtest.h>

#include "tests/platform/gui/guitestapp.h"

namespace {

TEST(FileDialog, WindowsFiltersBecomeQtFilters) {
  EXPECT_EQ(QtFiltersFromWindowsFilter("データファイル(*.dat)|*.dat|全ﾌｧｲﾙ(*.*)|*.*||"),
            (QStringList{QStringLiteral("データファイル(*.dat)"), QStringLiteral("全ﾌｧｲﾙ(*)")}));
  EXPECT_EQ(QtFiltersFromWindowsFilter("ﾎﾞｰﾘﾝｸﾞﾃﾞｰﾀ(*.xml,*.db)|*.xml;*.db|旧形式 (第2版)|*.tj|"),
            (QStringList{QStringLiteral("ﾎﾞｰﾘﾝｸﾞﾃﾞｰﾀ(*.xml *.db)"), QStringLiteral("旧形式 (第2版) (*.tj)")}));
  EXPECT_EQ(QtFiltersFromWindowsFilter("XML|*.xml;*.xmz|"),
            QStringList{QStringLiteral("XML (*.xml *.xmz)")});
  EXPECT_TRUE(QtFiltersFromWindowsFilter("").isEmpty());
}

TEST(FileDialog, HookAnswersAndRecordsDialogsAndOpens) {
  GuiTestApp();
  FileDialogHook hook([](const FileDialogRequest& request) -> std::optional<std::string> {
    if (request.save) return std::nullopt;
    return "/tmp/b1.dat";
  });
  FileDialogRequest open;
  open.filter = "*.dat|*.dat||";
  EXPECT_EQ(RunFileDialog(open), std::optional<std::string>("/tmp/b1.dat"));
  FileDialogRequest save;
  save.save = true;
  EXPECT_EQ(RunFileDialog(save), std::nullopt);
  ASSERT_EQ(hook.dialogs().size(), 2u);
  EXPECT_TRUE(hook.dialogs()[1].save);
  EXPECT_TRUE(OpenWithShell("Vrn_Manual.PDF"));
  EXPECT_EQ(hook.opened(), std::vector<std::string>{"Vrn_Manual.PDF"});
}

}  // namespace
