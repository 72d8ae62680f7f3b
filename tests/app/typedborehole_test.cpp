// SPDX-License-Identifier: MIT
// A borehole typed into the table pages of the running program, as a user does it: File > New,
// the layers and tests typed with keys and clicks, the analysis-type dialog, calculation, saving
// and reopening; the saved file calculated without windows gives what the program showed.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QTabBar>
#include <QTableView>
#include <array>
#include <filesystem>

#include "app/mainframe.h"
#include "app/menu.h"
#include "app/shellstate.h"
#include "app/varnet24.h"
#include "calc/calcpreparation.h"
#include "calc/caliculate.h"
#include "document/asciidb.h"
#include "document/boringrecord.h"
#include "document/calcmode.h"
#include "document/newdocument.h"
#include "document/results.h"
#include "platform/cp932text.h"
#include "platform/gui/filedialog.h"
#include "platform/gui/windowmessage.h"
#include "platform/messagebox.h"
#include "tests/app/dialogs/calcmodedriver.h"
#include "tests/app/runningprogram.h"
#include "tests/platform/gui/guitestapp.h"
#include "tests/tables/gridinput.h"

namespace {

namespace fs = std::filesystem;
using namespace calcbox;
using namespace gridinput;

// One row of the soil page's layer grid, kept as the text that is typed: the bottom in column 1,
// the name in column 2, and gammaT and gammaSat in columns 3 and 4.
struct Layer {
  const char* bottom;
  const char* name;
  const char* gammaT;
  const char* gammaSat;
};
// Three layers, which matches the "3" typed into EditMaxLayer. They go in grid rows 2 to 4.
const Layer kLayers[] = {
    {"3", "埋土", "18", "19"}, {"7.5", "細砂", "17.5", "19.5"}, {"12", "粘土", "16", "17"}};
// One row of the test grid: the start in column 1, n in column 3 and fc in column 5.
struct Test {
  const char* start;
  const char* n;
  const char* fc;
};
// Five tests, which matches the "5" typed into EditMaxNValue. They go in grid rows 2 to 6.
const Test kTests[] = {
    {"1", "4", "12"}, {"3", "6", "8"}, {"5", "10", "15"}, {"7", "3", "25"}, {"9", "18", "5"}};

// FL per test and PL for road H29 level 1 and for the building guideline. A result the store lacks
// leaves its vector empty and its PL at 0.
struct Results {
  std::vector<double> roadFL, buildFL;
  double roadPL = 0, buildPL = 0;
};

// Reads the first `tests` entries of FL from level[0] of roadH29 and from the building table. This
// is used both after the on-screen calculation and after the windowless one, so the two runs can
// be compared field by field.
Results CurrentResults(int tests) {
  Results r;
  const LevelResult* road = g_ResultStore.roadH29 ? g_ResultStore.roadH29->level[0] : nullptr;
  for (int i = 0; i < tests; ++i) {
    if (road) r.roadFL.push_back(road->FL[i]);
    if (g_ResultStore.build) r.buildFL.push_back(g_ResultStore.build->FL[i]);
  }
  if (road) r.roadPL = road->PL;
  if (g_ResultStore.build) r.buildPL = g_ResultStore.build->PL;
  return r;
}

// Runs the whole program in a scratch folder named with the process id, so simultaneous runs in
// separate processes do not share files.
class TypedBorehole : public ::testing::Test {
 protected:
  // The steps run in order: the GUI application first, then the folder is prepared, then made
  // current, and only after that is the program started, so relative paths the program opens
  // resolve inside the scratch folder.
  void SetUp() override {
    GuiTestApp();
    m_previous = fs::current_path();
    m_folder = fs::temp_directory_path() / ("typedborehole_" + std::to_string(::getpid()));
    fs::remove_all(m_folder);
    fs::create_directories(m_folder);
    runningprogram::PrepareFolder(m_folder);
    fs::current_path(m_folder);
    ::unsetenv("SET_VRN24_INI");
    m_program = runningprogram::Start("", std::make_pair(1920, 1080));
    ASSERT_NE(m_program, nullptr);
  }
  // The program is stopped before the working directory is restored and the folder is removed.
  void TearDown() override {
    runningprogram::Stop(m_program);
    fs::current_path(m_previous);
    fs::remove_all(m_folder);
  }
  CMainFrameWindow* Frame() const { return m_program->frame(); }
  // A missing or greyed-out menu item fails here instead of doing nothing. A fatal assertion
  // returns only from this helper, not from the calling test.
  void Menu(int id) {
    QAction* action = Frame()->menu().action(id);
    ASSERT_NE(action, nullptr) << id;
    ASSERT_TRUE(action->isEnabled()) << id;
    action->trigger();
  }
  // The hook answers every file dialog with `path`, but only while Menu runs.
  void MenuWithFile(int id, const fs::path& path) {
    FileDialogHook files([path](const FileDialogRequest&) { return path.string(); });
    Menu(id);
  }
  QWidget* Page(TablePageIndex index) const { return WidgetOf(Frame()->tablePage(index)); }
  template <typename W>
  W* Control(TablePageIndex index, const char* name) const {
    // Returns nullptr when the page is missing, so the callers' ASSERT_NE catches it.
    return Page(index) ? Page(index)->findChild<W*>(QString::fromLatin1(name)) : nullptr;
  }
  // Clicks the centre of tab `tab` on the tab bar found inside page `from`.
  void ClickTab(TablePageIndex from, int tab) {
    auto* bar = Page(from)->findChild<QTabBar*>();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(tab).center());
  }

  // File > New, then the layers and the tests typed in; the D50 column of test i gets d50[i] ("" leaves
  // it empty).
  void TypeBorehole(const std::array<const char*, 5>& d50) {
    // File > New.
    Menu(40001);  // File > New
    ASSERT_NE(g_Document, nullptr);
    ASSERT_TRUE(Page(kSoilPage) && Page(kSoilPage)->isVisible());

    TypeField(Control<QLineEdit>(kSoilPage, "EditTitle"), QStringLiteral("入力試験"));
    TypeField(Control<QLineEdit>(kSoilPage, "EditBoring"), QStringLiteral("B-1"));
    TypeField(Control<QLineEdit>(kSoilPage, "EditHeight"), "10");
    TypeField(Control<QLineEdit>(kSoilPage, "EditWaterLevel"), "1.5");
    TypeField(Control<QLineEdit>(kSoilPage, "EditMaxLayer"), "3");
    auto* layers = Control<QTableView>(kSoilPage, "StringGridLayer");
    ASSERT_NE(layers, nullptr);
    for (int k = 0; k < 3; ++k) {
      // The first layer is typed into grid row 2.
      const int row = k + 2;
      TypeCell(layers, 1, row, kLayers[k].bottom);  // Enter marks the layer for liquefaction
      TypeCell(layers, 2, row, QString::fromUtf8(kLayers[k].name));
      TypeCell(layers, 3, row, kLayers[k].gammaT);
      TypeCell(layers, 4, row, kLayers[k].gammaSat);
      // Column 6 gets "0". After reopening, the test expects nonLiquefiable of each layer to be 0.
      TypeCell(layers, 6, row, "0");
    }

    // The tab bar is looked up on the soil page, and the tab index is the page index.
    ClickTab(kSoilPage, kPropPage);
    ASSERT_TRUE(Page(kPropPage)->isVisible());
    ASSERT_FALSE(Page(kSoilPage)->isVisible());
    TypeField(Control<QLineEdit>(kPropPage, "EditMaxNValue"), "5");
    auto* tests = Control<QTableView>(kPropPage, "StringGridProp");
    ASSERT_NE(tests, nullptr);
    for (int i = 0; i < 5; ++i) {
      const int row = i + 2;
      TypeCell(tests, 1, row, kTests[i].start);  // Enter: penetration 30, calculation depth
      TypeCell(tests, 3, row, kTests[i].n);
      TypeCell(tests, 5, row, kTests[i].fc);
      // An empty entry leaves the D50 cell untouched, which the second test relies on.
      if (*d50[i]) TypeCell(tests, 8, row, d50[i]);  // Enter: formula kind S
    }
  }

  fs::path m_previous;
  fs::path m_folder;
  std::unique_ptr<CVarnet24> m_program;
  MessageBoxHook m_boxes;
};

TEST_F(TypedBorehole, TypeCalculateSaveReopenAndCalculateWithoutWindows) {
  ASSERT_NO_FATAL_FAILURE(TypeBorehole({"0.2", "0.2", "0.2", "0.2", "0.2"}));
  auto* layers = Control<QTableView>(kSoilPage, "StringGridLayer");
  auto* tests = Control<QTableView>(kPropPage, "StringGridProp");
  // Pressing Enter filled in penetration 30, so the calculation depth is 1 + 0.30 / 2 = 1.15.
  EXPECT_EQ(tests->model()->data(IndexOf(tests, 4, 2)).toString(), "1.15");
  // Typing D50 filled column 12 with formula kind "S".
  EXPECT_EQ(tests->model()->data(IndexOf(tests, 12, 2)).toString(), "S");

  // The dialog answers are set up before 40011 opens the dialog.
  DriveCalcModeDialog({kRoadH29, kRoadH29Level1, kBuild2001});
  Menu(40011);
  ASSERT_TRUE(m_boxes.boxes().empty()) << m_boxes.boxes()[0].text;
  ASSERT_NE(g_ResultStore.roadH29, nullptr);
  ASSERT_NE(g_ResultStore.build, nullptr);
  const Results shown = CurrentResults(5);
  ASSERT_EQ(shown.roadFL.size(), 5u);
  EXPECT_GT(shown.roadFL[0], 0);
  EXPECT_GT(shown.roadPL, 0);

  const fs::path saved = m_folder / "typed.dat";
  // Menu 40005 saves the document, with the file dialog answered with `saved`.
  MenuWithFile(40005, saved);
  ASSERT_TRUE(fs::exists(saved));

  // Reopened: the pages show what was typed.
  Menu(40001);
  // File > New runs first, so the grids then hold only what the file brings back.
  MenuWithFile(40002, saved);
  ASSERT_NE(g_Document, nullptr);
  EXPECT_EQ(g_Document->layerCount, 3);
  EXPECT_EQ(g_Document->testCount, 5);
  EXPECT_EQ(g_Document->title.Str(), cp932::FromUtf8("入力試験"));
  EXPECT_EQ(g_Document->groundwaterDepth, 1.5);
  layers = Control<QTableView>(kSoilPage, "StringGridLayer");
  tests = Control<QTableView>(kPropPage, "StringGridProp");
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(layers->model()->data(IndexOf(layers, 1, k + 2)).toString(), kLayers[k].bottom);
    EXPECT_EQ(layers->model()->data(IndexOf(layers, 2, k + 2)).toString(),
              QString::fromUtf8(kLayers[k].name));
    EXPECT_EQ(layers->model()->data(IndexOf(layers, 4, k + 2)).toString(), kLayers[k].gammaSat);
    EXPECT_EQ(g_Document->nonLiquefiable[k], 0);
  }
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(tests->model()->data(IndexOf(tests, 3, i + 2)).toString(), kTests[i].n);
    EXPECT_EQ(tests->model()->data(IndexOf(tests, 5, i + 2)).toString(), kTests[i].fc);
    EXPECT_EQ(g_Document->penetration[i], 30);
  }

  // The saved file calculated without any window.
  m_program.reset();
  // Handles the events left queued by the program's teardown before the windowless run.
  QCoreApplication::processEvents();
  // A fresh document, then the saved file read, the display unit taken from it, the fixups
  // applied, the calculation prepared, the results allocated, and the parameters checked and the
  // calculation run.
  InitNewDocument();
  CAsciiDB db;
  ASSERT_TRUE(db.ReadProjectFile(saved.string()));
  g_DisplayUnit = g_Document->unitSystem;
  db.ApplyPostLoadFixups();
  ASSERT_EQ(PrepareCalculation(db, nullptr), PreparationOutcome::kReady);
  AllocResultStore();
  CCaliculate calc(&db);
  ASSERT_TRUE(calc.CheckCalcParameters() && calc.RunCalculation());
  const Results windowless = CurrentResults(5);
  // Exact equality: the same input through the same calculation is expected to give identical
  // doubles.
  EXPECT_EQ(windowless.roadFL, shown.roadFL);
  EXPECT_EQ(windowless.buildFL, shown.buildFL);
  EXPECT_EQ(windowless.roadPL, shown.roadPL);
  EXPECT_EQ(windowless.buildPL, shown.buildPL);
}

// D50 typed for tests 1, 2 and 4 only: 計算実行 leaves tests 3 and 5 out of the road standard's
// judgement, as before, and says so once after the figure; the building standard judges them.
TEST_F(TypedBorehole, TestsWithoutD50AreNamedAfterTheCalculation) {
  // The empty entries at indices 2 and 4 are rows 3 and 5 in the message, which counts from 1.
  ASSERT_NO_FATAL_FAILURE(TypeBorehole({"0.2", "0.2", "", "0.2", ""}));
  DriveCalcModeDialog({kRoadH29, kRoadH29Level1, kBuild2001});
  Menu(40011);
  ASSERT_NE(g_ResultStore.roadH29, nullptr);
  EXPECT_TRUE(Frame()->figureWindow()->isVisible());
  ASSERT_EQ(m_boxes.boxes().size(), 1u);
  EXPECT_EQ(m_boxes.boxes()[0].text,
            "地層データの3、5行目：Ｄ５０が入力されていないため判定の対象外としました。");
  EXPECT_EQ(m_boxes.boxes()[0].caption, "計算実行");
  EXPECT_EQ(m_boxes.boxes()[0].flags, mb::kOk | mb::kIconInformation);
  const RoadResultTable& road = *g_ResultStore.roadH29;
  // Indices 2 and 4 are tests 3 and 5, the ones without D50.
  EXPECT_EQ(road.notTarget[2], 1);
  EXPECT_EQ(road.notTarget[4], 1);
  // A test left out of the judgement carries an FL of exactly 2.0.
  EXPECT_EQ(road.level[0]->FL[2], 2.0);
  EXPECT_EQ(road.notTarget[1], 0);
  // The building guideline still judges test 3 even though it has no D50.
  EXPECT_EQ(g_ResultStore.build->notApplicable[2], 0);
}

}  // namespace
