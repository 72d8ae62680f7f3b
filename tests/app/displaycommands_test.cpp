// SPDX-License-Identifier: MIT
// The display commands against a host that records every call: the order of showing a figure or a
// list, the reclaimed-land variants, the unit switch (nothing when unchanged; pages taken first),
// the display switches and the status hints.
#include "app/displaycommands.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "document/boringrecord.h"
#include "document/displayswitches.h"
#include "document/seismiccoef.h"

namespace {

using View = DisplayHost::View;

// This gives the word used in the recorded call strings, so expected sequences read like "show
// figure".
std::string Name(View view) { return view == View::Figure ? "figure" : "list"; }

// Each host call the commands make is recorded in `calls` as a string, in order. The host keeps
// only the state the commands read back (visibility, kinds, variants). SetViewVariant and
// IsViewVisible record nothing, so their effect is checked through the fields.
class RecordingHost : public DisplayHost {
 public:
  std::vector<std::string> calls;
  bool figureVisible = false;
  bool listVisible = false;
  // PullPages returns this value. The unit-switch test sets it to 0 to act as a page rejecting a
  // cell.
  int pullResult = 1;
  bool dialogOk = true;
  bool resultsOnOffer = false;
  double rateChosen = 9.81;  // what the conversion factor's dialog stores on OK
  // The starting kinds (1 and 0) and variants (-1) differ from what the commands set, so each
  // command's effect shows as a change.
  FigureKind figureKind = 1, listKind = 0;
  VariantKind figureVariant = -1, listVariant = -1;

  void SetViewKind(View v, FigureKind k) override {
    (v == View::Figure ? figureKind : listKind) = k;
    calls.push_back("kind " + Name(v) + " " + std::to_string(k));
  }
  void SetViewVariant(View v, VariantKind k) override {
    (v == View::Figure ? figureVariant : listVariant) = k;
  }
  void ResetView(View v) override { calls.push_back("reset " + Name(v)); }
  void MoveView(View v, int x, int y, int w, int h) override {
    calls.push_back("move " + Name(v) + " " + std::to_string(x) + "," + std::to_string(y) + "," +
                    std::to_string(w) + "," + std::to_string(h));
  }
  bool IsViewVisible(View v) override { return v == View::Figure ? figureVisible : listVisible; }
  bool ResultsOnOffer() override { return resultsOnOffer; }
  void HideView(View v) override {
    (v == View::Figure ? figureVisible : listVisible) = false;
    calls.push_back("hide " + Name(v));
  }
  void InvalidateView(View v) override { calls.push_back("invalidate " + Name(v)); }
  void ShowAndFocusView(View v) override {
    (v == View::Figure ? figureVisible : listVisible) = true;
    calls.push_back("show " + Name(v));
  }
  void ShowSoilPage() override { calls.push_back("show soil page"); }
  // These sizes produce the figure placement "0,28,1000,650": the height 650 is 700 − 28 − 22 (the
  // status bar).
  int ClientWidth() override { return 1000; }
  int ClientHeight() override { return 700; }
  int StatusBarHeight() override { return 22; }
  void HideOtherTables() override { calls.push_back("hide tables"); }
  void ShowFrame() override { calls.push_back("show frame"); }
  void UpdateTitle(int w) override { calls.push_back("title " + std::to_string(w)); }
  void UpdateMenuState(int s) override { calls.push_back("menu " + std::to_string(s)); }
  void SetStatusText(const std::string& t) override { calls.push_back("status [" + t + "]"); }
  WindowHandle GetMessageOwner() override { return nullptr; }
  int PullPages() override {
    calls.push_back("pull");
    return pullResult;
  }
  void ConvertDocumentUnits(int toCgs) override { calls.push_back("convert " + std::to_string(toCgs)); }
  void PushUnitPages() override { calls.push_back("push"); }
  void SetTableUnitMode(int si) override { calls.push_back("unit mode " + std::to_string(si)); }
  // The dialog records no call and only stores rateChosen when OK is pressed, so the factor test's
  // expected calls show only what the command does after the dialog.
  bool RunConversionFactorDialog() override {
    if (dialogOk) g_ConvertRate = rateChosen;
    return dialogOk;
  }
  void RunReductionFactorDialog() override { calls.push_back("rd dialog"); }
  void RunAboutDialog() override { calls.push_back("about"); }
  bool OpenWithShell(const std::string& target) override {
    calls.push_back("open " + target);
    return true;
  }
  // This folder holds no manual, and the ini path does not exist. The help command therefore
  // reports a missing manual, and the download command falls back to its default server page.
  std::string ProgramFolder() override { return "/opt/vrn"; }
  std::string IniPath() override { return "/nonexistent/VRN24.INI"; }
};

class DisplayCommandsTest : public testing::Test {
 protected:
  void SetUp() override {
    m_boxes.clear();
    // Every box is answered Yes. Its caption and text are kept, and "box" is also added to the
    // host calls, so the tests can check where a box comes relative to the frame calls.
    SetMessageBoxPresenter([this](const MessageBoxRequest& box) {
      m_boxes.push_back(box.caption + ": " + box.text);
      host.calls.push_back("box");
      return mb::kIdYes;
    });
    // The commands change this global, so it is reset to 0 both before and after each test.
    g_DisplayUnit = 0;
  }
  void TearDown() override {
    SetMessageBoxPresenter({});
    // The tests point the global document at a record they own, so it is cleared before that
    // record is destroyed.
    g_Document = nullptr;
    g_DisplayUnit = 0;
  }
  RecordingHost host;
  // Declared after `host` so that the host already exists when the commands take it.
  CDisplayCommands commands{host};
  std::vector<std::string> m_boxes;
};

TEST_F(DisplayCommandsTest, FigureCommandFitsPlacesAndShowsTheFigureWindow) {
  host.listVisible = true;
  // Command 40079 chooses kind 22. It resets the figure, places it on the client area, hides the
  // tables and the visible list, shows the frame and the figure, and sets title 1.
  ASSERT_TRUE(commands.OnCommand(40079));
  const std::vector<std::string> expected = {"kind figure 22", "reset figure", "move figure 0,28,1000,650",
                                             "hide tables",    "hide list",    "show frame",
                                             "show figure",    "title 1"};
  EXPECT_EQ(host.calls, expected);
  // Shown again with another kind: the visible window is redrawn whole.
  host.calls.clear();
  // 40058 chooses kind 13. The figure is already visible, so it is invalidated to be redrawn
  // whole.
  ASSERT_TRUE(commands.OnCommand(40058));
  EXPECT_EQ(host.figureKind, 13);
  EXPECT_NE(std::find(host.calls.begin(), host.calls.end(), "invalidate figure"), host.calls.end());
}

TEST_F(DisplayCommandsTest, ListCommandSelectsTheListWindow) {
  host.figureVisible = true;
  ASSERT_TRUE(commands.OnCommand(40084));
  EXPECT_EQ(host.listKind, 23);
  // Showing the list hides the visible figure.
  EXPECT_FALSE(host.figureVisible);
  EXPECT_TRUE(host.listVisible);
  EXPECT_EQ(host.calls.front(), "kind list 23");
}

TEST_F(DisplayCommandsTest, CommandTableAndReclaimedLandVariants) {
  const struct {
    int command;
    bool figure;
    FigureKind kind;
    VariantKind variant;
  } rows[] = {{40060, true, 14, -1}, {40062, true, 15, -1},  {40071, true, 17, -1}, {40086, true, 24, -1},
              {40088, true, 26, -1}, {40016, true, 12, -1},  {40039, true, 10, 0},  {40041, true, 10, 2},
              {40042, true, 10, 3},  {40051, true, 11, 0},   {40054, true, 11, 3},  {40047, false, 10, 0},
              {40050, false, 10, 3}, {40091, false, 24, -1}, {40061, false, 14, -1}};
  // A variant of -1 marks a command that does not set a variant. The rows show that the same kind
  // (10 or 11) is reached through different variants.
  for (const auto& row : rows) {
    SCOPED_TRACE(row.command);
    const DisplayTarget target =
        row.figure ? FigureCommandTarget(row.command) : ListCommandTarget(row.command);
    EXPECT_EQ(target.kind, row.kind);
    EXPECT_EQ(target.variant, row.variant);
  }
  // A command missing from a table gives kind -1: 40043 has no figure entry, and 40060 has no list
  // entry.
  EXPECT_EQ(FigureCommandTarget(40043).kind, -1);
  EXPECT_EQ(ListCommandTarget(40060).kind, -1);
  host.figureVariant = 0;
  // 40053 is not among the rows above, yet it sets figure variant 2.
  commands.OnCommand(40053);
  EXPECT_EQ(host.figureVariant, 2);
  commands.OnCommand(40060);  // other commands leave the variant
  EXPECT_EQ(host.figureVariant, 2);
}

// The record and the display are both in SI (unit 0) here, so switching to SI makes no host call
// and raises no box.
TEST_F(DisplayCommandsTest, SameUnitDoesNothingAtAll) {
  auto doc = std::make_unique<BoringRecord>();
  g_Document = doc.get();
  EXPECT_TRUE(commands.OnCommand(displaycmd::kUnitSi));
  EXPECT_TRUE(host.calls.empty());
  EXPECT_TRUE(m_boxes.empty());
}

TEST_F(DisplayCommandsTest, UnitSwitchTakesThePagesConvertsAndTells) {
  auto doc = std::make_unique<BoringRecord>();
  g_Document = doc.get();
  host.figureVisible = true;
  commands.OnCommand(displaycmd::kUnitCgs);
  // The pages take the new unit and the results (in the old one) are put away until the next
  // calculation, before the user is told.
  const std::vector<std::string> expected = {"pull",        "convert 1",      "push",   "unit mode 0",
                                             "hide figure", "show soil page", "menu 2", "title 0",
                                             "box",         "menu 5"};
  EXPECT_EQ(host.calls, expected);
  EXPECT_EQ(g_DisplayUnit, 1);
  EXPECT_EQ(doc->unitSystem, 1);
  ASSERT_EQ(m_boxes.size(), 1u);
  EXPECT_EQ(m_boxes[0], "単位系変更: 単位系がＣＧＳ系に変換されたので、液状化計算をしなおして下さい。");

  // A page that rejects a cell keeps everything as it was.
  host.calls.clear();
  // When the pull fails, the switch stops right after it: no conversion is made, and both the
  // display unit and the record keep CGS.
  host.pullResult = 0;
  commands.OnCommand(displaycmd::kUnitSi);
  EXPECT_EQ(host.calls, std::vector<std::string>{"pull"});
  EXPECT_EQ(g_DisplayUnit, 1);
  EXPECT_EQ(doc->unitSystem, 1);
}

TEST_F(DisplayCommandsTest, AChangedConversionFactorPutsOnlyResultsOnOfferAway) {
  const struct {
    double rate;
    bool figureVisible;
    bool resultsOnOffer;
    std::vector<std::string> calls;
  } cases[] = {
      {9.81, true, true, {"box", "invalidate figure"}},  // unchanged
      {9.8, true, true, {"hide figure", "show soil page", "menu 2", "title 0", "box"}},
      {9.8, false, true, {"menu 2", "title 0", "box"}},  // a page shown: it stays
      {9.8, false, false, {"box"}},  // nothing calculated, or the project closed: the menu stays
  };
  // Each case starts from factor 9.81 and lets the dialog store the case's rate. Only a changed
  // rate hides a visible figure and resets the menu and title, and only when results are on offer.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.rate);
    g_ConvertRate = 9.81;
    host.calls.clear();
    host.rateChosen = c.rate;
    host.figureVisible = c.figureVisible;
    host.resultsOnOffer = c.resultsOnOffer;
    commands.OnCommand(displaycmd::kConversionFactor);
    EXPECT_EQ(host.calls, c.calls);
  }
  g_ConvertRate = 9.81;
}

TEST_F(DisplayCommandsTest, UnitSwitchWithoutDocumentChangesOnlyTheDisplayUnit) {
  commands.OnCommand(displaycmd::kUnitCgs);
  // With no document there is nothing to pull or convert, so only the table unit mode and menu
  // state 5 follow the switch.
  EXPECT_EQ(host.calls, (std::vector<std::string>{"unit mode 0", "menu 5"}));
  EXPECT_EQ(g_DisplayUnit, 1);
  EXPECT_TRUE(m_boxes.empty());
}

TEST_F(DisplayCommandsTest, DisplaySwitchesFlipAndRepaint) {
  g_ShowBuildingPL = 0;
  g_ShowRoadSettlement = 1;
  host.listVisible = true;
  commands.OnCommand(displaycmd::kToggleBuildingPL);
  commands.OnCommand(displaycmd::kToggleRoadSettlement);
  EXPECT_EQ(g_ShowBuildingPL, 1);
  EXPECT_EQ(g_ShowRoadSettlement, 0);
  // Each toggle invalidates the visible list and then updates its own menu state: 7 for the
  // building switch and 6 for the road switch.
  EXPECT_EQ(host.calls, (std::vector<std::string>{"invalidate list", "menu 7", "invalidate list", "menu 6"}));
}

TEST_F(DisplayCommandsTest, HelpCommandsAndHints) {
  // The manual is missing, so the only box is this one, and no "open" call is made for it.
  commands.OnCommand(displaycmd::kHelpManual);  // no manual in /opt/vrn: said, nothing opened
  commands.OnCommand(displaycmd::kDownload);
  EXPECT_EQ(m_boxes, std::vector<std::string>{
                         "操作マニュアル表示: 操作マニュアルが見つかりません。\n/opt/vrn/Vrn_Manual.PDF"});
  std::vector<std::string> opened;
  std::copy_if(host.calls.begin(), host.calls.end(), std::back_inserter(opened),
               [](const std::string& call) { return call.rfind("open ", 0) == 0; });
  // Without [UPDATE] SERVER: the page of the default update server.
  EXPECT_EQ(opened, std::vector<std::string>{"open http://varnet24.example.jp/download.html"});
  host.calls.clear();
  // Selecting 40004 puts its hint in the status bar. 40060 has no hint, so the status text is
  // cleared.
  commands.OnMenuSelect(40004);
  commands.OnMenuSelect(40060);
  EXPECT_EQ(host.calls, (std::vector<std::string>{"status [データファイルの上書き保存]", "status []"}));
  EXPECT_EQ(StatusHint(40015), "道路橋指示方書結果グラフの描画");
  // 40001 is not a display command, and returning false tells the caller it was not handled.
  EXPECT_FALSE(commands.OnCommand(40001));
}

}  // namespace
