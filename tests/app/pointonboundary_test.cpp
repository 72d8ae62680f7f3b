// SPDX-License-Identifier: MIT
// A test whose calculation depth lies on a layer bottom, opened and calculated in the running
// program: the building figure shows PL and Dcy with the point counted in the layer above the
// bottom, where the point is judged.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "app/commandids.h"
#include "app/mainframe.h"
#include "app/menu.h"
#include "document/displayswitches.h"
#include "tests/app/realprogram.h"
#include "tests/views/figures/figurefixture.h"
#include "views/canvas/graphview.h"

namespace {

namespace fs = std::filesystem;

// sand_si.dat with the sand's bottom moved from 6.80 m onto the test at 7.15 m + 30 cm / 200 and
// the sandy silt below it marked non-liquefiable.
class PointOnABottom : public apptest::RealProgram {
 protected:
  void PrepareProgramFolder() override {
    runningprogram::PrepareFolder(m_folder);
    std::ifstream sample(fs::path(VRN_SOURCE_DIR) / "samples/sand_si.dat", std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(sample)), std::istreambuf_iterator<char>());
    Replace(text, "6.80,18,19,0,300,", "7.30,18,19,0,300,");
    Replace(text, "9.40,17,18,0,10500,", "9.40,17,18,1,10500,");
    std::ofstream(m_folder / "sand_on_bottom.dat", std::ios::binary) << text;
  }
  static void Replace(std::string& text, const std::string& from, const std::string& to) {
    const std::size_t at = text.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    text.replace(at, from.size(), to);
  }
};

TEST_F(PointOnABottom, TheBuildingFigureCountsThePointWithTheSand) {
  ASSERT_TRUE(Start("EXEC=" + (m_folder / "sand_on_bottom.dat").string()));
  if (g_ShowBuildingPL == 0) {
    ASSERT_TRUE(Choose(cmd::kToggleBuildingPL));
  }
  ASSERT_TRUE(Choose(cmd::kFigureBuild2001));
  auto* figure = dynamic_cast<CGraphViewWindow*>(Frame()->figureWindow());
  ASSERT_NE(figure, nullptr);
  ASSERT_TRUE(figure->isVisible());

  figtest::Sheet sheet;
  figure->DrawFigure(0, sheet.dc, draw::Rect{0, 0, figure->width(), figure->height()});
  EXPECT_FALSE(sheet.TextsEqual(" 7.30").empty());  // the test's row
  // As with the bottom 1 cm lower (PL 3.139, Dcy 0.0419 m); leaving the point to the silt gave
  // PL 3.69 and Dcy 0.05 m.
  EXPECT_FALSE(sheet.TextsEqual(" 3.14").empty());
  EXPECT_FALSE(sheet.TextsEqual(" 0.04 m").empty());  // [BUILD] WIDTH: 2 decimals
  EXPECT_FALSE(sheet.TextsEqual("軽微").empty());
}

}  // namespace
