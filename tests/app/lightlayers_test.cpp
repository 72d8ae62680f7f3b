// SPDX-License-Identifier: MIT
// Layers as light as water, or lighter, in the running program. Peat whose laboratory sample has a
// wet density of 1.00 t/m3 weighs what the water weighs: the conversion command writes it so and
// 計算実行 calculates it. A γsat of 9.5 typed into the layer page calculates. Layers so light that
// no effective stress is left at a test the run judges stop it with one box that names the first of
// them, and nothing else (no numeric-error box, no results).
#include <gtest/gtest.h>

#include <QTabBar>
#include <QTableView>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

#include "app/commandids.h"
#include "app/dialogs/calcmodeboxes.h"
#include "document/boringrecord.h"
#include "document/results.h"
#include "platform/cp932text.h"
#include "platform/gui/filedialog.h"
#include "platform/messagebox.h"
#include "tests/app/convertingprogram.h"
#include "tests/app/dialogs/calcmodedriver.h"
#include "tests/tables/gridinput.h"

namespace {

namespace fs = std::filesystem;
using namespace calcbox;

class LightLayers : public apptest::ConvertingProgram {
 protected:
  // 計算実行 with road H24 (both levels), building 2001 and 2019 and the fire-service new standard.
  void Calculate() {
    m_boxes.clear();
    DriveCalcModeDialog({kRoadH24, kRoadH24Level1, kRoadH24Level2, kBuild2001, kBuild2019, kFireNew});
    ASSERT_TRUE(Choose(cmd::kCalculate));
  }
  // No stop box, and every result a number.
  void ExpectCalculated() {
    for (const MessageBoxRequest& box : m_boxes.boxes()) EXPECT_EQ(box.flags & mb::kIconStop, 0u) << box.text;
    ASSERT_NE(g_ResultStore.roadH24, nullptr);
    ASSERT_NE(g_ResultStore.build, nullptr);
    EXPECT_TRUE(ResultsAreNumbers(g_ResultStore, g_Document->testCount));
    EXPECT_TRUE(std::isfinite(g_ResultStore.build->PL));
  }
  void Open(const fs::path& file) {
    FileDialogHook chooser([file](const FileDialogRequest&) { return file.string(); });
    ASSERT_TRUE(Choose(cmd::kFileOpen));
  }
  // The sample sand_si.dat (water at 1.5 m, the layers below it of γsat 19, 18, 20, 21) with
  // `change` made to its text, written as `name`.
  fs::path SampleVariant(const char* name, const std::regex& from, const char* to) {
    std::ifstream in(m_folder / "samples/sand_si.dat", std::ios::binary);
    const std::string text = cp932::ToUtf8(std::string(std::istreambuf_iterator<char>(in), {}));
    const std::string changed = std::regex_replace(text, from, to);
    EXPECT_NE(changed, text);
    std::ofstream(m_folder / name, std::ios::binary) << cp932::FromUtf8(changed);
    return m_folder / name;
  }

  MessageBoxHook m_boxes;
};

TEST_F(LightLayers, PeatAsHeavyAsWaterConvertsAndCalculates) {
  // 砂 to 1.00 m, 泥炭 to 6.00 m, 砂 to 12.00 m, the water at 1.0 m; tests in the peat and in the sand
  // below it; a laboratory sample in the peat (2.00-2.30 m) of wet density 1.00 t/m3.
  std::string log = "LOG\n下端\n\n\n\nS-1\n";
  for (int line = 7; line <= 21; ++line) log += line == 20 ? "1.0\n" : "x\n";
  log += "1.00 砂\n-1\n6.00 泥炭\n-1\n12.00 砂\n-1\n-1\n";
  for (const char* test : {"2.00 2.30", "4.00 4.30", "7.00 7.30", "9.00 9.30"})
    log += std::string(test) + " 2 10 2 10 1 10\n";
  log += "-1\nHTJ 1 1\n";
  for (int k = 1; k <= 60; ++k)
    log += "3001 " + std::string(k == 2 ? "2.00" : k == 3 ? "2.30" : k == 5 ? "1.00" : "@") + "\n";
  std::ofstream(m_folder / "peat.db", std::ios::binary) << cp932::FromUtf8(log);

  ASSERT_NO_FATAL_FAILURE(Convert(cmd::kConvertBoringData, m_folder / "peat.db"));
  ASSERT_NE(g_Document, nullptr);
  ASSERT_EQ(g_Document->layerCount, 3);
  EXPECT_EQ(cp932::ToUtf8(g_Document->layerName[1].View()), "泥炭");
  EXPECT_DOUBLE_EQ(g_Document->gammaT[1], 9.81);
  EXPECT_DOUBLE_EQ(g_Document->gammaSat[1], 9.81);
  EXPECT_EQ(g_Document->nonLiquefiable[1], 1);

  ASSERT_NO_FATAL_FAILURE(Calculate());
  ASSERT_NO_FATAL_FAILURE(ExpectCalculated());
  // The effective stress stays at the weight of the sand above the water through the peat.
  EXPECT_GT(g_ResultStore.stress->sigmaVe[2], 0.0);
}

TEST_F(LightLayers, AGammaSatLighterThanWaterTypedIntoThePageCalculates) {
  Open(m_folder / "samples/sand_si.dat");
  QTableView* layers = Page(kSoilPage)->findChild<QTableView*>(QStringLiteral("StringGridLayer"));
  ASSERT_NE(layers, nullptr);
  // The second layer (砂, 1.50-6.80 m, below the water): γsat in column 4, grid row 3.
  gridinput::TypeCell(layers, 4, 3, QStringLiteral("9.5"));
  ASSERT_NO_FATAL_FAILURE(Calculate());
  ASSERT_NO_FATAL_FAILURE(ExpectCalculated());
  EXPECT_DOUBLE_EQ(g_Document->gammaSat[1], 9.5);
}

TEST_F(LightLayers, LayersThatLeaveNoEffectiveStressStopTheRunWithOneBox) {
  // γsat 6 in the four layers below the water: the effective stress of 24 kN/m2 at the water falls
  // by 3.81 kN/m2 a metre and is gone at 7.80 m; the first test the run judges below it lies at
  // 8.30 m.
  const fs::path file =
      SampleVariant("light.dat", std::regex("\\n(6\\.80|9\\.40|14\\.60|18\\.00),(\\d+),\\d+,"), "\n$1,$2,6,");
  Open(file);
  ASSERT_NO_FATAL_FAILURE(Calculate());
  ASSERT_EQ(m_boxes.boxes().size(), 1u);
  EXPECT_EQ(
      m_boxes.boxes()[0].text,
      "有効上載圧が深度8.30mで０以下になります。γsat（6kN/m3）が水の単位体積重量（9.81kN/m3）以下です。\n"
      "（地盤データのページの2行目で入力して下さい）");
  EXPECT_EQ(m_boxes.boxes()[0].caption, "計算エラー");
  EXPECT_EQ(m_boxes.boxes()[0].flags, mb::kOk | mb::kIconStop);
  EXPECT_EQ(g_ResultStore.roadH24, nullptr);
  EXPECT_EQ(g_ResultStore.build, nullptr);
}

}  // namespace
