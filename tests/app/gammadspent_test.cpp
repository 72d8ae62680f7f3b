// SPDX-License-Identifier: MIT
// Tests below the depth where γd = 1 − c·z reaches 0, in the running program, started with EXEC= and
// through 計算実行: they are left out, not judged with a negative FL and not stopped on with a division
// box; the notice naming them comes after the notices before it (the deepened last layer, a missing
// D50); the road figure draws their rows as it draws any test left out.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

#include "app/commandids.h"
#include "app/mainframe.h"
#include "document/boringrecord.h"
#include "document/results.h"
#include "platform/cp932text.h"
#include "platform/drawing/recordingdc.h"
#include "platform/gui/filedialog.h"
#include "platform/messagebox.h"
#include "tests/app/dialogs/calcmodedriver.h"
#include "tests/app/realprogram.h"
#include "views/canvas/graphview.h"

namespace {

namespace fs = std::filesystem;

// sand_si.dat (every standard but the port; layers to 18 m, the water at 1.5 m) with the whole-depth
// switch on, γd = 1 − 0.027·z, no D50 at its second test, and tests from 38.15, 66.15 and 68.15 m:
// below 37.04 m for the road standards, the last of them below 66.67 m for building 2019 too.
class GammaDSpent : public apptest::RealProgram {
 protected:
  void PrepareProgramFolder() override {
    runningprogram::PrepareFolder(m_folder, {"sand_si.dat"});
    std::ifstream in(m_folder / "sand_si.dat", std::ios::binary);
    std::string text = cp932::ToUtf8(std::string(std::istreambuf_iterator<char>(in), {}));
    const std::string deepTest = "0.8,1,3.5,1.5,-1\r\n0,0,0.18,5,0,-1,-1,-1\r\n";
    for (const auto& [from, to] : std::vector<std::pair<const char*, std::string>>{
             {"\\n\"その他の係数\"\\r\\n0\\r", "\n\"その他の係数\"\r\n1\r"},
             {"\\n0\\.015\\r", "\n0.027\r"},
             {"\\n0\\.21,1,8\\.4,", "\n-1,1,8.4,"},
             {"\\n5,15\\r", "\n5,18\r"},
             {"\\n\"FC設定\"", "\n38.15,20,30\r\n" + deepTest + "66.15,20,30\r\n" + deepTest +
                                   "68.15,20,30\r\n" + deepTest + "\"FC設定\""}}) {
      const std::string changed = std::regex_replace(text, std::regex(from), to);
      EXPECT_NE(changed, text) << from;
      text = changed;
    }
    std::ofstream(m_folder / "deep.dat", std::ios::binary) << cp932::FromUtf8(text);
  }

  // Every box of the run, in order, each a notice: no stop, no division box.
  void ExpectTheNoticesInOrder(const MessageBoxHook& boxes) {
    const std::vector<std::string> expected = {
        "地盤データの深度が不足しています。\n\n地盤データの最下端の深度（18.00m）を\n"
        "地層データの最下端の計算深度（68.45m）に変更しました\n",
        "地層データの2行目：Ｄ５０が入力されていないため判定の対象外としました。",
        "地層データの16～18行目：低減係数γd（1.0 - 0.027Ｘ）が0以下となる深さ（37.04m以深）のため判定の"
        "対象外としました。\n地層データの18行目：低減係数γd（1.0 - 0.015Ｘ）が0以下となる深さ（66.67m以深）の"
        "ため判定の対象外としました。"};
    std::vector<std::string> texts;
    for (const MessageBoxRequest& box : boxes.boxes()) {
      texts.push_back(box.text);
      EXPECT_EQ(box.caption, "計算実行");
      EXPECT_EQ(box.flags, mb::kOk | mb::kIconInformation) << box.text;
    }
    EXPECT_EQ(texts, expected);
  }

  // Road H24 level 1 as the figure window draws it: the rows of the tests at 38.30, 66.30 and 68.30 m
  // show "－" for their soil and "****" for R, L and FL, and no negative value.
  void ExpectTheRowsDrawnAsLeftOut() {
    ASSERT_TRUE(Choose(cmd::kFigureRoadH24Level1));
    auto* window = dynamic_cast<CGraphViewWindow*>(Frame()->figureWindow());
    ASSERT_NE(window, nullptr);
    draw::DeviceCaps caps;
    caps.horzRes = 2970;
    caps.vertRes = 2100;
    caps.planes = 3;
    draw::RecordingDc dc{caps};
    window->DrawFigure(0, dc, draw::Rect{0, 0, 2970, 2100});
    for (const char* depth : {"38.30", "66.30", "68.30"}) {
      SCOPED_TRACE(depth);
      int rowY = -1;
      for (const draw::DrawRecord& r : dc.records())
        if (r.kind == draw::RecordKind::Text && r.text == depth) rowY = r.points[0].y;
      ASSERT_GE(rowY, 0) << "the row is drawn";
      std::vector<std::string> row;
      for (const draw::DrawRecord& r : dc.records())
        if (r.kind == draw::RecordKind::Text && r.points[0].y == rowY) row.push_back(r.text);
      EXPECT_EQ(std::count(row.begin(), row.end(), "****"), 3) << ::testing::PrintToString(row);
      EXPECT_EQ(std::count(row.begin(), row.end(), "－"), 1) << ::testing::PrintToString(row);
      for (const std::string& text : row) EXPECT_EQ(text.find('-'), std::string::npos) << text;
    }
  }

  void ExpectLeftOut() {
    const RoadResultTable& road = *g_ResultStore.roadH24;
    for (int i = 15; i < 18; ++i) {
      EXPECT_EQ(road.notTarget[i], 1) << i;
      EXPECT_EQ(road.level[0]->FL[i], 2.0) << i;
    }
    EXPECT_EQ(g_ResultStore.build2019->notApplicable[16], 0);
    EXPECT_EQ(g_ResultStore.build2019->notApplicable[17], 1);
  }
};

TEST_F(GammaDSpent, TheTestsAreLeftOutAndNamedAfterTheOtherNotices) {
  {
    SCOPED_TRACE("EXEC=");
    MessageBoxHook boxes;
    ASSERT_TRUE(Start("EXEC=" + (m_folder / "deep.dat").string()));
    ExpectTheNoticesInOrder(boxes);
    ASSERT_NO_FATAL_FAILURE(ExpectLeftOut());
    ExpectTheRowsDrawnAsLeftOut();
    runningprogram::Stop(m_program);
  }
  SCOPED_TRACE("計算実行");
  ASSERT_TRUE(Start(""));
  {
    FileDialogHook chooser([this](const FileDialogRequest&) { return (m_folder / "deep.dat").string(); });
    ASSERT_TRUE(Choose(cmd::kFileOpen));
  }
  MessageBoxHook boxes;
  AcceptCalcModeDialog();
  ASSERT_TRUE(Choose(cmd::kCalculate));
  ExpectTheNoticesInOrder(boxes);
  ASSERT_NO_FATAL_FAILURE(ExpectLeftOut());
  ExpectTheRowsDrawnAsLeftOut();
}

}  // namespace
