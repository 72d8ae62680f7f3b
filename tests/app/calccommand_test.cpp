// SPDX-License-Identifier: MIT
#include "app/calccommand.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QTimer>
#include <regex>
#include <set>

#include "app/dialogs/calcmodeboxes.h"
#include "app/dialogs/calcmodedialog.h"
#include "app/filecommands.h"
#include "calc/calcpreparation.h"
#include "document/asciidb.h"
#include "document/calcmode.h"
#include "tests/app/commandtestenv.h"
#include "tests/app/dialogs/calcmodedriver.h"
#include "tests/app/sampleproject.h"

namespace {

using namespace calcbox;
using ResultDump = std::map<std::string, double>;

// Every value of the result store that a list or figure reads, by name.
ResultDump DumpResults() {
  // Keys name the standard, level and test, e.g. "h29.L1.FL2" for FL of test 2 at level 1 of the
  // H29 road table.
  ResultDump out;
  // Every per-test array is read at indices 0..testCount-1.
  const int n = g_Document->testCount;
  const ResultStore& s = g_ResultStore;
  auto put = [&](const std::string& key, double v) { out[key] = v; };
  // A table that was not calculated, or a level left null, puts no keys at all, so two dumps with
  // the same key set ran the same standards and levels.
  auto road = [&](const char* name, const RoadResultTable* t) {
    if (!t) return;
    for (int k = 0; k < 3; ++k) {
      if (!t->level[k]) continue;
      const std::string base = std::string(name) + ".L" + std::to_string(k);
      put(base + ".PL", t->level[k]->PL);
      put(base + ".S", t->level[k]->settlement);
      for (int i = 0; i < n; ++i) {
        put(base + ".FL" + std::to_string(i), t->level[k]->FL[i]);
        put(base + ".L" + std::to_string(i), t->level[k]->L[i]);
        put(base + ".R" + std::to_string(i), t->level[k]->R[i]);
      }
    }
  };
  // Building results have one set of values, with no levels.
  auto build = [&](const char* name, const BuildResult* r) {
    if (!r) return;
    put(std::string(name) + ".PL", r->PL);
    put(std::string(name) + ".Dcy", r->Dcy);
    for (int i = 0; i < n; ++i) put(std::string(name) + ".FL" + std::to_string(i), r->FL[i]);
  };
  road("h14", s.roadH14);
  road("h24", s.roadH24);
  road("h29", s.roadH29);
  road("gas", s.gas);
  road("plant", s.plant);
  build("build", s.build);
  build("build2019", s.build2019);
  // The fire result is read only when present; its keys start with "fire.".
  if (s.fireNew) {
    put("fire.PL", s.fireNew->PL);
    for (int i = 0; i < n; ++i) put("fire.FL" + std::to_string(i), s.fireNew->FL[i]);
  }
  // The effective stress is read without a null check, so the dump needs a finished calculation.
  for (int i = 0; i < n; ++i) put("sv" + std::to_string(i), s.stress->GetEffectiveStress(i));
  return out;
}

// What a windowless run of the written copy gives (the calc_dump way).
ResultDump ReferenceRun(const std::string& path) {
  // This replaces the global document and result store, so the command's results must be dumped
  // before it is called.
  InitNewDocument();
  CAsciiDB db;
  // ReadProjectFile gives 1 for a file it read; the post-load fixups then run as after an open.
  EXPECT_EQ(db.ReadProjectFile(path), 1);
  db.ApplyPostLoadFixups();
  // The copy must prepare without stopping; AllocResultStore then gives the calculator fresh
  // records to fill.
  EXPECT_EQ(PrepareCalculation(db, nullptr), PreparationOutcome::kReady);
  AllocResultStore();
  CCaliculate calculator(&db);
  // Both the parameter check and the run give 1 when they go through.
  EXPECT_EQ(calculator.CheckCalcParameters(), 1);
  EXPECT_EQ(calculator.RunCalculation(), 1);
  return DumpResults();
}

class CalcCommandTest : public CommandTest {
 protected:
  // Writes the sample with the given mode codes, names it as the data file and opens it with the
  // open command, as a user would.
  void OpenSample(const std::string& modeCodes) {
    WriteSampleProject(In("sample.dat"), modeCodes);
    host->SetDataFile(In("sample.dat"), "sample.dat");
    ASSERT_TRUE(CFileCommands(*host).OpenDataFile().opened);
  }
};

TEST_F(CalcCommandTest, CalculatesTheStandardsChosenInTheDialogAsAWindowlessRunDoes) {
  // Each case ticks boxes in the mode dialog and gives the mode mask that the ticks must set.
  const struct {
    const char* name;
    std::set<int> ticked;
    std::uint32_t mask;
  } cases[] = {
      {"road H29 both levels, building 2001",
       {kRoadH29, kRoadH29Level1, kRoadH29Level2, kBuild2001},
       calcmode::kRoadH29 | calcmode::kBuild2001},
      {"road H24 level 1, gas, fire new",
       {kRoadH24, kRoadH24Level1, kGas, kGasLevel1, kGasLevel2, kFireNew},
       calcmode::kRoadH24 | calcmode::kGas | calcmode::kFireNew},
      {"road H14, building 2019, manufacturing level 2",
       {kRoadH14, kBuild2019, kPlant, kPlantLevel2},
       calcmode::kRoadH14 | calcmode::kBuild2019 | calcmode::kPlant},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Reopened per case, so no results or mask carry over from the case before.
    OpenSample("");
    // Cleared so that only the commands of this run are compared.
    host->commands.clear();
    DriveCalcModeDialog(c.ticked);
    CCalcCommand(*host).OnCalculate();
    EXPECT_EQ(CalcModeMask, c.mask);
    ASSERT_EQ(host->menuStates.back(), menustate::kCalculated);
    // The run sends exactly one command: the first figure's.
    ASSERT_EQ(host->commands, std::vector<int>{host->firstFigure});
    const ResultDump computed = DumpResults();
    EXPECT_GT(computed.size(), 20u);
    bool someFLBelowTwo = false;
    for (const auto& [key, value] : computed)
      if (key.find(".FL") != std::string::npos && value > 0.0 && value < 2.0) someFLBelowTwo = true;
    EXPECT_TRUE(someFLBelowTwo);

    // Dumped before this call, since ReferenceRun replaces the globals it reads; it calculates the
    // _datafile.tmp copy the command wrote.
    const ResultDump reference = ReferenceRun(In("_datafile.tmp"));
    ASSERT_EQ(computed.size(), reference.size());
    for (const auto& [key, value] : reference)
      EXPECT_NEAR(computed.at(key), value, 1e-9 * (1.0 + std::abs(value))) << key;
  }
  // No case showed any box.
  EXPECT_TRUE(boxes.boxes().empty());
}

TEST_F(CalcCommandTest, CancelInTheDialogRunsNothing) {
  OpenSample("道29L1 ");
  // The port box is ticked and the dialog cancelled, so the mask keeps the road H29 of the file.
  DriveCalcModeDialog({kPort}, dlgid::kCancel);
  CCalcCommand(*host).OnCalculate();
  EXPECT_EQ(CalcModeMask, calcmode::kRoadH29);
  EXPECT_EQ(host->pulls, 0);
  EXPECT_EQ(g_ResultStore.stress, nullptr);
  // No copy is written when the dialog is cancelled.
  EXPECT_FALSE(std::filesystem::exists(In("_datafile.tmp")));
}

TEST_F(CalcCommandTest, AnExecStartCalculatesTheFileSelectionWithoutTheDialog) {
  WriteSampleProject(In("sample.dat"), "道29L1 道29L2 建2001 ");
  // As the start-up hands it over: the path after "EXEC=", relative to the program folder.
  host->SetDataFile("sample.dat", "sample.dat");
  // The watch records any modal dialog opened before Stop; none may open on this path.
  ModalDialogWatch watch;
  CFileCommands files(*host);
  CCalcCommand calc(*host);
  files.OnOpenDataFile();
  calc.OnRunCalculation();
  // Events posted by the run are handled while the watch still looks.
  QApplication::processEvents();
  watch.Stop();
  EXPECT_FALSE(watch.Seen());
  EXPECT_EQ(host->name, "sample.dat");
  EXPECT_EQ(host->menuStates.back(), menustate::kCalculated);
  ASSERT_NE(g_ResultStore.roadH29, nullptr);
  ASSERT_NE(g_ResultStore.build, nullptr);
  EXPECT_EQ(g_ResultStore.roadH24, nullptr);
  EXPECT_EQ(g_ResultStore.port, nullptr);
  EXPECT_GT(g_ResultStore.roadH29->level[0]->L[2], 0.0);
  EXPECT_GT(g_ResultStore.build->FL[2], 0.0);
  // tauMaxGiven stays 0.
  EXPECT_EQ(host->tauMaxGiven, 0);  // the sample gives no τmax
  EXPECT_EQ(host->commands, std::vector<int>{host->firstFigure});
  EXPECT_TRUE(std::filesystem::exists(In("_datafile.tmp")));
}

TEST_F(CalcCommandTest, AStoppedRunLeavesNoResultOnOffer) {
  OpenSample("道29L1 ");
  CCalcCommand calc(*host);
  calc.OnRunCalculation();
  ASSERT_EQ(host->menuStates.back(), menustate::kCalculated);
  ASSERT_TRUE(host->resultViewVisible);
  // The port standard needs τmax and Nef at every test, which the sample lacks.
  CalcModeMask = calcmode::kPort;
  host->commands.clear();
  calc.OnRunCalculation();
  EXPECT_FALSE(boxes.boxes().empty());
  // The stop takes the menus back to the opened state and brings up the soil page once.
  EXPECT_EQ(host->menuStates.back(), menustate::kOpened);
  EXPECT_TRUE(host->commands.empty());
  EXPECT_FALSE(host->resultViewVisible);
  EXPECT_EQ(host->soilPageShown, 1);
  // The records the stopped run allocated are gone: nothing can show or export them.
  EXPECT_EQ(g_ResultStore.stress, nullptr);
  EXPECT_EQ(g_ResultStore.port, nullptr);
}

TEST_F(CalcCommandTest, ARejectedCellEndsTheRunBeforeAnythingChanges) {
  OpenSample("道29L1 ");
  CCalcCommand calc(*host);
  calc.OnRunCalculation();
  // The pointer is kept to show that a rejected run leaves the same records in place.
  RoadResultTable* const results = g_ResultStore.roadH29;
  const std::size_t states = host->menuStates.size();
  host->rejectCell = true;
  // Removed first, so its absence afterwards shows the rejected run wrote no copy.
  std::filesystem::remove(In("_datafile.tmp"));
  calc.OnRunCalculation();
  EXPECT_EQ(g_ResultStore.roadH29, results);
  EXPECT_EQ(host->menuStates.size(), states);
  EXPECT_FALSE(std::filesystem::exists(In("_datafile.tmp")));
  // The wait cursor is never left set after the early end.
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(CalcCommandTest, NoBlankSheetUnlessNoFigureIsEnabled) {
  OpenSample("道29L1 ");
  // With no figure enabled the run sends the blank sheet command instead.
  host->firstFigure = -1;
  CCalcCommand(*host).OnRunCalculation();
  EXPECT_EQ(host->commands, std::vector<int>{CCalcCommand::kBlankSheetCommand});
}

// The run prepares the document as every calculation does before it copies it (a document without
// the Fc setting calculates with its Fc, a shallow last layer is deepened with the box over the frame),
// and names the tests it left out for a missing D50 after the figure.
TEST_F(CalcCommandTest, TheRunPreparesTheDocumentAndNamesTestsWithoutD50) {
  std::string text = SampleProjectUtf8("道29L1 ");
  // Drops the FC setting, lifts a layer bottom from 12 m to 10 m, and empties a test's D50 to -1.
  text = std::regex_replace(text, std::regex("\"FC設定\"\r\n1\r\n"), "");
  text = std::regex_replace(text, std::regex("12\\.00,18,19\\.5,"), "10.00,18,19.5,");
  text = std::regex_replace(text, std::regex("0\\.30,0,6,3,-1"), "-1,0,6,3,-1");
  WriteFileBytes(In("sample.dat"), cp932::FromUtf8(text));
  host->SetDataFile(In("sample.dat"), "sample.dat");
  ASSERT_TRUE(CFileCommands(*host).OpenDataFile().opened);
  // A read never leaves the new document's -1 any more; a document typed from a new one holds it.
  ASSERT_EQ(g_Document->fcSetting, 1);
  // The open reads the setting as 1; it is set back to -1 by hand to mimic a document typed from a
  // new one.
  g_Document->fcSetting = -1;
  // The notice follows the figure.
  std::size_t boxesBeforeFigure = 0;
  // Records how many boxes exist when the figure command goes out: 1 means only the deepening box
  // came before it.
  host->onSendCommand = [&] { boxesBeforeFigure = boxes.boxes().size(); };

  CCalcCommand(*host).OnRunCalculation();
  ASSERT_EQ(host->menuStates.back(), menustate::kCalculated);
  EXPECT_EQ(g_Document->fcSetting, 1);
  // The 10 m bottom becomes the 11.45 m calculation depth named in the first box.
  EXPECT_NEAR(g_Document->layerBottom[2], 11.45, 1e-9);
  EXPECT_EQ(g_Document->fc[2], 9.0);
  ASSERT_EQ(boxes.boxes().size(), 2u);
  EXPECT_EQ(boxesBeforeFigure, 1u);
  EXPECT_EQ(boxes.boxes()[0].text,
            "地盤データの深度が不足しています。\n\n地盤データの最下端の深度（10.00m）を\n"
            "地層データの最下端の計算深度（11.45m）に変更しました\n");
  EXPECT_EQ(boxes.boxes()[1].text, "地層データの3行目：Ｄ５０が入力されていないため判定の対象外としました。");
  for (const MessageBoxRequest& box : boxes.boxes()) {
    EXPECT_EQ(box.caption, "計算実行");
    EXPECT_EQ(box.flags, mb::kOk | mb::kIconInformation);
    // Both notices are information boxes owned by the frame.
    EXPECT_EQ(box.owner, static_cast<WindowHandle>(host->FrameWidget()));
  }
  // The copy is the prepared document: calculated again without windows, it gives the same.
  const ResultDump computed = DumpResults();
  // The copy is read back and calculated without windows; matching values show the copy is the
  // prepared document.
  const ResultDump reference = ReferenceRun(In("_datafile.tmp"));
  for (const auto& [key, value] : reference)
    EXPECT_NEAR(computed.at(key), value, 1e-9 * (1.0 + std::abs(value))) << key;
}

}  // namespace
