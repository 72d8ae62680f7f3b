// SPDX-License-Identifier: MIT
// Calculations that their input cannot carry, in the running program: a borehole without layers or
// tests is refused and nothing is shown (not even the figure of the borehole calculated before),
// and the γt stop says which layer it is.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <regex>

#include "app/commandtable.h"
#include "app/mainframe.h"
#include "document/results.h"
#include "platform/cp932text.h"
#include "platform/gui/filedialog.h"
#include "platform/messagebox.h"
#include "tests/app/dialogs/calcmodedriver.h"
#include "tests/app/realprogram.h"
#include "tests/app/sampleproject.h"

namespace {

using namespace calcbox;
namespace fs = std::filesystem;

class CalcStops : public apptest::RealProgram {
 protected:
  // sand_si.dat (5 layers, 15 tests) as UTF-8 text, changed by `change`, written as `name` in the
  // program folder.
  template <typename Change>
  fs::path SampleVariant(const char* name, Change change) {
    std::ifstream in(m_folder / "sand_si.dat", std::ios::binary);
    const std::string original = cp932::ToUtf8(std::string(std::istreambuf_iterator<char>(in), {}));
    const std::string changed = change(original);
    EXPECT_NE(changed, original) << name;
    std::ofstream(m_folder / name, std::ios::binary) << cp932::FromUtf8(changed);
    return m_folder / name;
  }
  fs::path SampleWithout(const char* name, bool keepLayers, bool keepTests) {
    return SampleVariant(
        name, [&](const std::string& text) { return WithoutLayersOrTests(text, keepLayers, keepTests); });
  }
  // 計算実行 with road H29 (both levels) and building 2001 ticked in the analysis-type dialog.
  void CalculateH29AndBuilding() {
    DriveCalcModeDialog({kRoadH29, kRoadH29Level1, kRoadH29Level2, kBuild2001});
    ASSERT_TRUE(Choose(40011));
  }
  bool AnyResultOnOffer() const {
    return AnyFigureOrListEnabled() || Frame()->figureWindow()->isVisible() ||
           Frame()->listWindow()->isVisible() || g_ResultStore.roadH29 || g_ResultStore.build;
  }
};

TEST_F(CalcStops, ABoreholeWithoutLayersOrTestsIsRefusedAndNothingIsShown) {
  MessageBoxHook boxes;
  ASSERT_TRUE(StartCalculated());
  ASSERT_TRUE(AnyResultOnOffer());
  boxes.clear();

  ASSERT_TRUE(Choose(40001));  // File > New
  CalculateH29AndBuilding();
  ASSERT_EQ(boxes.boxes().size(), 1u);
  EXPECT_EQ(
      boxes.boxes()[0].text,
      "土層データと試験データ（Ｎ値）が入力されていません。地盤データと地層データのページで入力して下さい。");
  EXPECT_EQ(boxes.boxes()[0].caption, "計算エラー");
  EXPECT_EQ(boxes.boxes()[0].flags, mb::kOk | mb::kIconStop);
  EXPECT_FALSE(AnyResultOnOffer());

  const struct {
    const char* name;
    bool layers, tests;
    const char* text;
  } cases[] = {
      {"layers_only.dat", true, false,
       "試験データ（Ｎ値）が入力されていません。地層データのページで入力して下さい。"},
      {"tests_only.dat", false, true,
       "土層データが入力されていません。地盤データのページで土層を入力して下さい。"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path file = SampleWithout(c.name, c.layers, c.tests);
    {
      FileDialogHook chooser([file](const FileDialogRequest&) { return file.string(); });
      ASSERT_TRUE(Choose(40002));  // File > Open
    }
    boxes.clear();
    CalculateH29AndBuilding();
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].text, c.text);
    EXPECT_EQ(boxes.boxes()[0].caption, "計算エラー");
    EXPECT_FALSE(AnyResultOnOffer());
  }
}

TEST_F(CalcStops, AnExecStartOfAnEmptyBoreholeShowsTheRefusalAndNoFigure) {
  const fs::path file = SampleWithout("empty.dat", false, false);
  MessageBoxHook boxes;
  ASSERT_TRUE(Start("EXEC=" + file.string()));
  ASSERT_EQ(boxes.boxes().size(), 1u);
  EXPECT_EQ(boxes.boxes()[0].caption, "計算エラー");
  EXPECT_NE(boxes.boxes()[0].text.find("土層データと試験データ（Ｎ値）"), std::string::npos);
  EXPECT_FALSE(AnyResultOnOffer());
}

TEST_F(CalcStops, AStoppedRunTakesTheShownFigureOutOfTheTitle) {
  MessageBoxHook boxes;
  ASSERT_TRUE(StartCalculated());
  boxes.clear();
  const std::string titleWithFigure = Frame()->windowTitle().toStdString();
  // The port standard stops at its parameter check: the sample gives no τmax.
  DriveCalcModeDialog({kPort});
  ASSERT_TRUE(Choose(40011));
  ASSERT_EQ(boxes.boxes().size(), 1u);
  EXPECT_EQ(boxes.boxes()[0].text, "τmaxが入力されていません。");
  EXPECT_FALSE(AnyResultOnOffer());
  EXPECT_NE(titleWithFigure, FormatWindowTitle("sand_si.dat", ""));
  EXPECT_EQ(Frame()->windowTitle().toStdString(), FormatWindowTitle("sand_si.dat", ""));
}

TEST_F(CalcStops, TheGammaTStopNamesTheLayerAsTheLayerPageShowsIt) {
  // The second layer of the file ("砂", 1.50-6.80 m) without its unit weight.
  const fs::path file = SampleVariant("no_gamma.dat", [](const std::string& text) {
    return std::regex_replace(text, std::regex("6\\.80,18,19,"), "6.80,0,19,");
  });
  MessageBoxHook boxes;
  ASSERT_TRUE(Start("EXEC=" + file.string()));
  ASSERT_EQ(boxes.boxes().size(), 1u);
  EXPECT_EQ(boxes.boxes()[0].text, "γtの値が０以下です、正しいγtを入力して下さい。\n第2層（砂）");
  EXPECT_EQ(boxes.boxes()[0].caption, "計算エラー");
  EXPECT_FALSE(AnyResultOnOffer());
}

}  // namespace
