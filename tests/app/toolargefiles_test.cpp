// SPDX-License-Identifier: MIT
// Settings, tables and the site parameter file above the 64 MB the program reads, in the running
// program where a user meets them: each is named with the limit in a box when it is read (for the
// files of the start-up, once the frame is on the screen), nothing is taken from it, the settings
// file is never written over, and a batch names a parameter file it could not read in its closing
// box instead of showing a box while it runs.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <algorithm>
#include <fstream>

#include "app/commandids.h"
#include "app/mainframe.h"
#include "document/asciidb.h"
#include "document/reftable.h"
#include "document/results.h"
#include "platform/gui/filedialog.h"
#include "platform/gui/windowmessage.h"
#include "platform/messagebox.h"
#include "platform/textinput.h"
#include "tests/app/realprogram.h"

namespace {

namespace fs = std::filesystem;

std::string ReadHead(const fs::path& path, std::size_t bytes) {
  std::ifstream in(path, std::ios::binary);
  std::string head(bytes, '\0');
  in.read(head.data(), static_cast<std::streamsize>(bytes));
  return head;
}

bool FrameOnScreen() {
  for (QWidget* widget : QApplication::topLevelWidgets())
    if (dynamic_cast<CMainFrameWindow*>(widget) && widget->isVisible()) return true;
  return false;
}

class TooLargeFiles : public apptest::LaidOutProgram {
 protected:
  // Makes the file one byte larger than the program reads, as a sparse file: its text stays at its
  // head, so only its size can keep it from being read.
  void MakeTooLarge(const fs::path& relative) {
    ASSERT_TRUE(fs::exists(m_folder / relative)) << relative;
    fs::resize_file(m_folder / relative, kMaxInputFileBytes + 1);
  }
  // The boxes that name `path` as too large.
  std::vector<MessageBoxRequest> ToldTooLarge(const std::string& path) const {
    std::vector<MessageBoxRequest> told;
    for (const MessageBoxRequest& box : m_boxes.boxes())
      if (box.text == FileReadErrorText(FileReadError::kTooLarge, path)) told.push_back(box);
    return told;
  }
  void ChooseWithFile(int command, const fs::path& file) {
    FileDialogHook chooser([file](const FileDialogRequest&) { return file.string(); });
    ASSERT_TRUE(Choose(command));
  }

  std::vector<bool> m_frameOnScreen;  // per box: whether the frame was on the screen when it came
  MessageBoxHook m_boxes{[this](const MessageBoxRequest& box) {
    m_frameOnScreen.push_back(FrameOnScreen());
    return DefaultButtonOf(box.flags);
  }};
};

// The settings and the soil class table are read at start-up: each too large is told once, in a
// box over the frame, and the program runs on without it.
TEST_F(TooLargeFiles, SettingsAndSoilClassesTooLargeAreToldOnceAtStartUp) {
  const struct {
    const char* file;
    const char* told;  // the path the box names
  } cases[] = {{"VRN24.INI", "./VRN24.INI"}, {"SoilClass.Tbl", "./SoilClass.Tbl"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    const fs::path kept = m_folder / (std::string(c.file) + ".kept");
    fs::copy_file(m_folder / c.file, kept);
    MakeTooLarge(c.file);
    m_boxes.clear();
    m_frameOnScreen.clear();
    ASSERT_TRUE(Start(""));
    const std::vector<MessageBoxRequest> told = ToldTooLarge(c.told);
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].caption, "警告");
    EXPECT_EQ(told[0].flags, mb::kOk | mb::kIconStop);
    const auto& boxes = m_boxes.boxes();
    const auto at =
        std::find_if(boxes.begin(), boxes.end(), [&](const auto& box) { return box.text == told[0].text; });
    EXPECT_TRUE(m_frameOnScreen[static_cast<std::size_t>(at - boxes.begin())]);
    EXPECT_TRUE(Frame()->asciiDb()->SoilClasses().empty());
    runningprogram::Stop(m_program);
    fs::rename(kept, m_folder / c.file);
  }
}

// The settings are taken at their defaults and never written back over the file that could not be
// read, though a setting kept in it changed.
TEST_F(TooLargeFiles, SettingsTooLargeAreNeverWrittenOver) {
  const std::string text = ReadHead(m_folder / "VRN24.INI", fs::file_size(m_folder / "VRN24.INI"));
  MakeTooLarge("VRN24.INI");
  ASSERT_TRUE(Start("EXEC=samples/sand_si.dat"));
  ASSERT_TRUE(Choose(cmd::kToggleRoadSettlement));
  ASSERT_TRUE(Choose(cmd::kAppExit));
  ASSERT_EQ(m_program->frame(), nullptr);
  EXPECT_EQ(fs::file_size(m_folder / "VRN24.INI"), kMaxInputFileBytes + 1);
  EXPECT_EQ(ReadHead(m_folder / "VRN24.INI", text.size()), text);
}

// A user reference table is read when the user picks it on the soil page.
TEST_F(TooLargeFiles, AUserReferenceTableTooLargeIsToldWhenPicked) {
  MakeTooLarge("RefTbl/SI/標準土質定数_SI.utl");
  ASSERT_TRUE(Start(""));
  ChooseWithFile(cmd::kFileOpen, m_folder / "samples/sand_si.dat");
  m_boxes.clear();
  auto* use = WidgetOf(Frame()->tablePage(kSoilPage))->findChild<QCheckBox*>("CheckBoxRef");
  ASSERT_NE(use, nullptr);
  use->click();
  ASSERT_EQ(m_boxes.boxes().size(), 1u);
  EXPECT_EQ(m_boxes.boxes()[0].text,
            FileReadErrorText(FileReadError::kTooLarge, "./RefTbl/SI/標準土質定数_SI.utl"));
  EXPECT_EQ(m_boxes.boxes()[0].caption, "ユーザー参考値テーブル");
  EXPECT_EQ(g_RefValueList, nullptr);
}

// The site parameter file is read by the calculation of the fire-service new standard (sand_si.dat
// selects it): the run stops, since the site formula the file asks for cannot be used; a batch
// names the file in its closing box instead.
TEST_F(TooLargeFiles, ASiteParameterFileTooLargeStopsTheCalculationThatNeedsIt) {
  std::ofstream(m_folder / "kestrel.txt", std::ios::binary) << "[parameterA]\n0.3\n[parameterB]\n-0.05\n";
  MakeTooLarge("kestrel.txt");
  const std::string told = FileReadErrorText(FileReadError::kTooLarge, "./kestrel.txt");
  ASSERT_TRUE(Start("EXEC=samples/sand_si.dat"));
  ASSERT_EQ(m_boxes.boxes().size(), 1u);
  EXPECT_EQ(m_boxes.boxes()[0].text, told);
  EXPECT_EQ(m_boxes.boxes()[0].caption, "計算エラー");
  EXPECT_EQ(g_ResultStore.stress, nullptr);
  EXPECT_FALSE(Frame()->figureWindow()->isVisible());
  EXPECT_FALSE(AnyFigureOrListEnabled());

  std::ofstream(m_folder / "samples/one.lst", std::ios::binary) << "sand_si.dat\r\n";
  m_boxes.clear();
  ChooseWithFile(cmd::kBatchCalculation, m_folder / "samples/one.lst");
  ASSERT_EQ(m_boxes.boxes().size(), 1u);
  EXPECT_EQ(m_boxes.boxes()[0].text,
            "計算できなかったボーリングが 1 件あります。\n\nsand_si：計算が止まった（" + told + "）");
}

}  // namespace
