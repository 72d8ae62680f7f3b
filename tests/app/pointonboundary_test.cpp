// SPDX-License-Identifier: MIT
// A test whose calculation depth lies on a layer bottom, in the running program: the building
// figure shows PL and Dcy with the point counted in the layer above the bottom, where the point is
// judged; and a borehole converted with such a test, then completed on the test page and
// calculated, finds the test in one and the same layer in every place that puts a depth in a layer.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QTabBar>
#include <QTableView>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <ostream>
#include <string>

#include "app/commandids.h"
#include "app/dialogs/calcmodeboxes.h"
#include "app/mainframe.h"
#include "app/menu.h"
#include "document/boringrecord.h"
#include "document/displayswitches.h"
#include "document/import/boreholeimport.h"
#include "document/results.h"
#include "platform/cnumber.h"
#include "platform/cp932text.h"
#include "platform/gui/windowmessage.h"
#include "platform/messagebox.h"
#include "tests/app/convertingprogram.h"
#include "tests/app/dialogs/calcmodedriver.h"
#include "tests/tables/gridinput.h"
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

// A borehole with 砂混り砂 down to a logged boundary and 粘土 (non-liquefiable in the reference
// tables) below it to 10 m, the water at 0.5 m, and one test from `start` over 30 cm, so that its
// calculation depth is start + 0.15 m. `upper`: the test belongs to the sand above the boundary.
struct BoundaryCase {
  const char* name;
  const char* boundary;
  const char* start;
  bool upper;
};
void PrintTo(const BoundaryCase& c, std::ostream* os) { *os << c.name; }

const BoundaryCase kBoundaryCases[] = {
    {"on the boundary, a hair below it in binary (4.15 + 0.15 = 4.300000000000001)", "4.30", "4.15", true},
    {"on the boundary, a hair above it in binary (1.15 + 0.15 = 1.2999999999999998)", "1.30", "1.15", true},
    {"on the boundary exactly (5.85 + 0.15 = 6.0)", "6.00", "5.85", true},
    {"1 cm above the boundary", "4.30", "4.14", true},
    {"1 cm below the boundary", "4.30", "4.16", false},
};

const std::string kSand = "砂混り砂";
const std::string kClay = "粘土";

std::string BoreholeXml(const BoundaryCase& c) {
  auto layer = [](const std::string& bottom, const std::string& name) {
    return "<岩石土区分><岩石土区分_下端深度>" + bottom + "</岩石土区分_下端深度><岩石土区分_岩石土名>" +
           name + "</岩石土区分_岩石土名></岩石土区分>\n";
  };
  return "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\n<ボーリング情報 DTD_version=\"3.00\">"
         "<標題情報><調査基本情報><調査名>境界</調査名><ボーリング名>K-1</ボーリング名></調査基本情報>"
         "</標題情報><コア情報>\n" +
         layer(c.boundary, kSand) + layer("10.00", kClay) + "<標準貫入試験><標準貫入試験_開始深度>" +
         c.start +
         "</標準貫入試験_開始深度><標準貫入試験_合計打撃回数>5</標準貫入試験_合計打撃回数>"
         "<標準貫入試験_合計貫入量>30</標準貫入試験_合計貫入量></標準貫入試験>\n"
         "<孔内水位><孔内水位_孔内水位>0.5</孔内水位_孔内水位></孔内水位></コア情報></ボーリング情報>\n";
}

class TestOnABoundary : public apptest::ConvertingProgram,
                        public ::testing::WithParamInterface<BoundaryCase> {
 protected:
  void ClickTab(TablePageIndex from, int tab) {
    auto* bar = Page(from)->findChild<QTabBar*>();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(tab).center());
  }
  QString Cell(QTableView* grid, int column, int row) const {
    return grid->model()->data(gridinput::IndexOf(grid, column, row)).toString();
  }

  // Applies the entry in `entryRow` of the user reference-value table to the layer in grid row
  // `layerRow` of the soil page, as a right click on its bottom and a double click in the table do.
  void ApplyReferenceEntry(QTableView* layers, int layerRow, int entryRow) {
    gridinput::ClickCell(layers, 1, layerRow);
    gridinput::WhenModal([entryRow](QDialog* dialog) {
      auto* grid = dialog->findChild<QTableView*>();
      if (grid->model()->rowCount() <= entryRow) {  // filled inside the modal loop
        ADD_FAILURE() << "rows " << grid->model()->rowCount();
        dialog->reject();
        return;
      }
      const QModelIndex entry = grid->model()->index(entryRow, 0);
      grid->setCurrentIndex(entry);
      QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(entry).center());
    });
    ASSERT_TRUE(gridinput::RightClickAndChoose(layers, 1, layerRow, QStringLiteral("参考値テーブル")));
  }

  // The figure of the menu command drawn into a recording context as the window draws it.
  void DrawFigure(int command, figtest::Sheet& sheet) {
    ASSERT_TRUE(Choose(command));
    auto* figure = dynamic_cast<CGraphViewWindow*>(Frame()->figureWindow());
    ASSERT_NE(figure, nullptr);
    ASSERT_TRUE(figure->isVisible());
    figure->DrawFigure(0, sheet.dc, draw::Rect{0, 0, figure->width(), figure->height()});
  }

  MessageBoxHook m_boxes;
};

// Entries of the shipped SI user table: 砂（緩いもの） (Fc 3) and 粘土（軟らかいもの） (Fc 95).
constexpr int kSandEntry = 2;
constexpr int kClayEntry = 10;
const QString kSandFc = QStringLiteral("3");
const QString kClayFc = QStringLiteral("95");

TEST_P(TestOnABoundary, EveryPlaceNamesTheSameLayer) {
  const BoundaryCase& c = GetParam();
  const std::string expected = c.upper ? kSand : kClay;
  std::map<std::string, std::string> layerAt;  // the layer each place gives the test
  auto byFc = [](const QString& fc) {
    return fc == kSandFc ? kSand : fc == kClayFc ? kClay : "Fc " + fc.toStdString();
  };

  // The conversion: the test's grain values from the reference tables of its layer's soil.
  { std::ofstream(m_folder / "boundary.xml", std::ios::binary) << cp932::FromUtf8(BoreholeXml(c)); }
  ASSERT_NO_FATAL_FAILURE(Convert(cmd::kConvertBoringData, m_folder / "boundary.xml"));
  ASSERT_NE(g_Document, nullptr);
  ASSERT_EQ(g_Document->layerCount, 2);
  ASSERT_EQ(g_Document->testCount, 1);
  ASSERT_EQ(g_Document->nonLiquefiable[1], 1);  // the clay
  const double d50 = g_Document->d50[0];
  layerAt["conversion"] = d50 == 0.25 ? kSand : d50 == 0.003 ? kClay : "D50 " + std::to_string(d50);
  m_boxes.clear();

  // The test page: a second test typed with reference use off, a reference entry applied to each
  // layer (its values go into the empty cells of the tests the layer holds), then a third test typed
  // with reference use on (its empty cells take the values of its layer's entry).
  auto* layers = Control<QTableView>(kSoilPage, "StringGridLayer");
  ASSERT_NE(layers, nullptr);
  ASSERT_TRUE(Page(kSoilPage)->isVisible());
  ClickTab(kSoilPage, kPropPage);
  auto* tests = Control<QTableView>(kPropPage, "StringGridProp");
  ASSERT_NE(tests, nullptr);
  gridinput::TypeField(Control<QLineEdit>(kPropPage, "EditMaxNValue"), "3");
  gridinput::TypeCell(tests, 1, 3, c.start);  // penetration 30, calculation depth
  gridinput::TypeCell(tests, 3, 3, "5");
  ASSERT_EQ(Cell(tests, 5, 3), "");
  ClickTab(kPropPage, kSoilPage);
  auto* files = Control<QComboBox>(kSoilPage, "ComboBoxRef");
  ASSERT_NE(files, nullptr);
  ASSERT_EQ(files->currentText(), QStringLiteral("標準土質定数_SI.utl"));
  Control<QCheckBox>(kSoilPage, "CheckBoxRef")->click();
  ASSERT_NO_FATAL_FAILURE(ApplyReferenceEntry(layers, 2, kSandEntry));
  ASSERT_NO_FATAL_FAILURE(ApplyReferenceEntry(layers, 3, kClayEntry));
  ClickTab(kSoilPage, kPropPage);
  layerAt["reference entry applied to a layer"] = byFc(Cell(tests, 5, 3));
  gridinput::TypeCell(tests, 1, 4, c.start);
  gridinput::TypeCell(tests, 3, 4, "5");
  layerAt["reference fill of a typed start depth"] = byFc(Cell(tests, 5, 4));
  ASSERT_TRUE(m_boxes.boxes().empty()) << m_boxes.boxes()[0].text;

  // The calculation: the layer whose flag the FL judgement takes (the clay is non-liquefiable).
  DriveCalcModeDialog({calcbox::kFireStage1, calcbox::kFireNew});
  ASSERT_TRUE(Choose(cmd::kCalculate));
  ASSERT_TRUE(m_boxes.boxes().empty()) << m_boxes.boxes()[0].text;
  ASSERT_EQ(g_Document->testCount, 3);
  ASSERT_NE(g_ResultStore.stress, nullptr);
  ASSERT_NE(g_ResultStore.fireNew, nullptr);
  for (int i = 0; i < 3; ++i) {
    const std::string test = " (test " + std::to_string(i + 1) + ")";
    layerAt["calculation" + test] = g_ResultStore.stress->notTarget[i] == 0 ? kSand : kClay;
    layerAt["fire-service new standard's judgement" + test] =
        g_ResultStore.fireNew->notTarget[i] == 0 ? kSand : kClay;
  }

  // The fire-service new standard's check sheet: the soil name printed in the test's rows.
  {
    figtest::Sheet sheet;
    ASSERT_NO_FATAL_FAILURE(DrawFigure(cmd::kFigureFireNewSheet, sheet));
    const std::size_t sand = sheet.TextsEqual(kSand).size(), clay = sheet.TextsEqual(kClay).size();
    layerAt["check sheet"] = sand == 3 && clay == 0 ? kSand
                             : clay == 3 && sand == 0
                                 ? kClay
                                 : std::to_string(sand) + " sand and " + std::to_string(clay) + " clay rows";
  }
  // The first-stage figure: a point in the liquefiable sand is plotted with its depth, one in the
  // clay is left off.
  {
    figtest::Sheet sheet;
    ASSERT_NO_FATAL_FAILURE(DrawFigure(cmd::kFigureFireStage1Figure, sheet));
    const std::size_t plotted = sheet.TextsEqual(cnum::Format("%4.1f", g_Document->calcDepth[0])).size();
    layerAt["first-stage figure"] = plotted == 3   ? kSand
                                    : plotted == 0 ? kClay
                                                   : std::to_string(plotted) + " points";
  }

  for (const auto& [place, layer] : layerAt) EXPECT_EQ(layer, expected) << place;
}

INSTANTIATE_TEST_SUITE_P(Boreholes, TestOnABoundary, ::testing::ValuesIn(kBoundaryCases),
                         [](const ::testing::TestParamInfo<BoundaryCase>& info) {
                           return "case" + std::to_string(info.index);
                         });

}  // namespace
