// SPDX-License-Identifier: MIT
#include "app/menu.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <set>

#include "app/commandtable.h"
#include "app/mainframe.h"
#include "app/menustate.h"
#include "app/shellstate.h"
#include "document/boringrecord.h"
#include "document/calcmode.h"
#include "document/results.h"
#include "document/seismiccoef.h"
#include "tests/platform/gui/guitestapp.h"

namespace {

// The ids of a popup's items in order, 0 for a separator, -1 for a sub-popup.
std::vector<int> IdsOf(const MainMenu& menu, QMenu* popup) {
  std::vector<int> ids;
  for (QAction* action : popup->actions()) {
    if (action->isSeparator()) {
      ids.push_back(0);
    } else if (action->menu()) {
      ids.push_back(-1);
    } else {
      int found = -2;
      for (int id = 40001; id <= 40091; ++id)
        if (menu.action(id) == action) found = id;
      ids.push_back(found);
    }
  }
  return ids;
}

class MenuTest : public ::testing::Test {
 protected:
  void SetUp() override {
    GuiTestApp();
    m_bar = new QMenuBar;
    m_menu = new MainMenu(m_bar);
    g_ResultStore = ResultStore();
    CalcModeMask = 0;
    RoadH24LevelFlags = RoadH29LevelFlags = GasLevelFlags = PlantLevelFlags = 3;
    g_DisplayUnit = 0;
    g_ShowRoadSettlement = 1;
    g_ShowBuildingPL = 0;
  }
  void TearDown() override {
    g_ResultStore = ResultStore();
    delete m_bar;
  }
  // A record pointer that is only compared with null.
  template <typename T>
  static T* Present() {
    return reinterpret_cast<T*>(alignof(T) * 16);
  }
  std::set<int> Enabled(std::span<const CommandKindEntry> table) const {
    std::set<int> ids;
    for (const CommandKindEntry& row : table)
      if (!m_menu->isGreyed(row.command)) ids.insert(row.command);
    return ids;
  }
  std::set<int> EnabledFiguresAndLists() const {
    EXPECT_EQ(kFigureCommandTable.size(), 32u);
    EXPECT_EQ(kListCommandTable.size(), 22u);
    std::set<int> ids = Enabled(kFigureCommandTable);
    for (int id : Enabled(kListCommandTable)) ids.insert(id);
    return ids;
  }
  QMenuBar* m_bar;
  MainMenu* m_menu;
};

TEST_F(MenuTest, PopupsHoldTheCommandsInOrder) {
  ASSERT_EQ(m_bar->actions().size(), 4);  // the figure and list popups sit in "実行(&A)"
  EXPECT_EQ(m_bar->actions()[0]->text(), QStringLiteral("ファイル(&F)"));
  EXPECT_EQ(IdsOf(*m_menu, m_menu->popup("ファイル(&F)")),
            (std::vector<int>{40001, 0, 40002, 40020, 0, 40003, 40073, 0, 40076, 0, 40004, 40005, 0, 40006}));
  EXPECT_EQ(IdsOf(*m_menu, m_menu->popup("実行(&A)")), (std::vector<int>{40011, 0, -1, 0, -1, -1}));
  EXPECT_EQ(IdsOf(*m_menu, m_menu->popup("ﾂｰﾙ(&T)")),
            (std::vector<int>{40057, 40056, 0, 40055, 0, 40072, 40085}));
  EXPECT_EQ(IdsOf(*m_menu, m_menu->popup("ヘルプ(&H)")), (std::vector<int>{40082, 40021, 40075}));
  EXPECT_EQ(IdsOf(*m_menu, m_menu->popup("作図表示(印刷)")).size(), 33u);  // 24 items, 2 popups, 7 separators
  EXPECT_EQ(m_menu->text(40055), "( CGS->SI )\u3000変換係数設定");
  EXPECT_EQ(m_menu->text(40086), "製造設備等耐震設計指針 レベル１・レベル２（2014）");
  EXPECT_EQ(m_menu->text(40091), "製造設備等耐震設計指針 レベル1・レベル2（2014）");
  EXPECT_EQ(m_menu->text(40029), "港湾の施設の技術上の基準（平成30年）");
  EXPECT_FALSE(m_menu->contains(40016));  // the blank sheet is on no menu

  // Every command of the two tables is on the menu, and the menu has no other display command.
  for (const CommandKindEntry& row : kFigureCommandTable) EXPECT_TRUE(m_menu->contains(row.command)) << row.command;
  for (const CommandKindEntry& row : kListCommandTable) EXPECT_TRUE(m_menu->contains(row.command)) << row.command;
  int commands = 0;
  for (int id = 40001; id <= 40091; ++id) commands += m_menu->contains(id) ? 1 : 0;
  EXPECT_EQ(commands, 73);  // with 40016, which is on no menu, the 74 commands
}

TEST_F(MenuTest, ItemsReportTheirCommandIds) {
  std::vector<int> triggered;
  QObject::connect(m_menu, &MainMenu::commandTriggered, [&](int id) { triggered.push_back(id); });
  m_menu->action(40011)->trigger();
  m_menu->action(40041)->trigger();
  EXPECT_EQ(triggered, (std::vector<int>{40011, 40041}));
}

TEST_F(MenuTest, StateZeroDeletesTheOldRoadItemsAndGreysTheDocumentCommands) {
  ASSERT_TRUE(ApplyMenuState(*m_menu, 0, 0));
  for (int id : {40015, 40017, 40018, 40019}) EXPECT_FALSE(m_menu->contains(id)) << id;
  for (int id : {40020, 40004, 40005, 40011}) EXPECT_TRUE(m_menu->isGreyed(id)) << id;
  EXPECT_TRUE(EnabledFiguresAndLists().empty());
  EXPECT_FALSE(m_menu->isGreyed(40003));
  EXPECT_FALSE(m_menu->isGreyed(40001));
  EXPECT_TRUE(m_menu->isChecked(40057));
  EXPECT_FALSE(m_menu->isChecked(40056));
  EXPECT_TRUE(m_menu->isChecked(40072));
  EXPECT_FALSE(m_menu->isChecked(40085));
  ASSERT_TRUE(ApplyMenuState(*m_menu, 0, 0));  // deleting again changes nothing
  ASSERT_TRUE(ApplyMenuState(*m_menu, 4, 0));
  EXPECT_TRUE(m_menu->isGreyed(40003));
  EXPECT_FALSE(ApplyMenuState(*m_menu, 8, 0));
}

TEST_F(MenuTest, StateThreeEnablesWhatWasCalculated) {
  ApplyMenuState(*m_menu, 0, 0);
  struct Case {
    const char* what;
    std::function<void()> setUp;
    int tauMaxGiven;
    std::set<int> enabled;
  } cases[] = {
      {"road H29 level 1", [] { g_ResultStore.roadH29 = Present<RoadResultTable>(); RoadH29LevelFlags = 1; },
       0, {40078, 40080}},
      {"gas level 1", [] { g_ResultStore.gas = Present<RoadResultTable>(); GasLevelFlags = 1; }, 0, {40064, 40068}},
      {"plant both", [] { g_ResultStore.plant = Present<RoadResultTable>(); }, 0,
       {40086, 40087, 40088, 40091, 40089, 40090}},
      {"reclaimed land without tau", [] { g_ResultStore.reclaim = Present<ReclaimResult>(); }, 0,
       {40040, 40041, 40042, 40052, 40053, 40054, 40048, 40049, 40050}},
      {"reclaimed land with tau", [] { g_ResultStore.reclaim = Present<ReclaimResult>(); }, 1,
       {40039, 40040, 40041, 40042, 40051, 40052, 40053, 40054, 40047, 40048, 40049, 40050}},
      {"fire stage 1 has no record", [] { CalcModeMask = calcmode::kFireStage1; }, 0, {40026, 40035, 40033}},
      {"building 2001", [] { g_ResultStore.build = Present<BuildResult>(); CalcModeMask = calcmode::kBuild2001; },
       0, {40058, 40059}},  // 40074 is deleted without [ZENTRIX] MODE=1
      {"road H8 result is unreachable", [] { g_ResultStore.roadH8 = Present<RoadResultTable>(); }, 0, {}},
      {"port", [] { g_ResultStore.port = Present<PortResult>(); }, 0, {40025, 40032, 40029}},
  };
  m_menu->remove(40074);
  for (const Case& c : cases) {
    SetUp();
    delete m_bar;
    m_bar = new QMenuBar;
    m_menu = new MainMenu(m_bar);
    m_menu->remove(40074);
    ApplyMenuState(*m_menu, 0, 0);
    c.setUp();
    ASSERT_TRUE(ApplyMenuState(*m_menu, 3, c.tauMaxGiven));
    EXPECT_EQ(EnabledFiguresAndLists(), c.enabled) << c.what;
    EXPECT_FALSE(m_menu->isGreyed(40011)) << c.what;
    ApplyMenuState(*m_menu, 1, 0);
    EXPECT_TRUE(EnabledFiguresAndLists().empty()) << c.what;
  }
}

TEST_F(MenuTest, CommandFinderLooksUpAndBrowses) {
  ApplyMenuState(*m_menu, 0, 0);
  const CommandFinder finder(*m_menu);
  EXPECT_EQ(finder.FindFigureCommand(0, 10, 2), 40041);  // whatever its state
  EXPECT_EQ(finder.FindFigureCommand(0, 12, -1), -1);    // the blank sheet has no row
  EXPECT_EQ(finder.FindListCommand(0, 3, -1), 40029);
  EXPECT_EQ(finder.FindFigureCommand(1, -1, -1), -1);  // nothing enabled

  // Building 2001 only: the compact figure's row comes first while its item exists.
  g_ResultStore.build = Present<BuildResult>();
  CalcModeMask = calcmode::kBuild2001;
  ApplyMenuState(*m_menu, 3, 0);
  EXPECT_EQ(finder.FindFigureCommand(1, -1, -1), 40074);
  m_menu->remove(40074);
  EXPECT_EQ(finder.FindFigureCommand(1, -1, -1), 40058);

  // Road H14 only: browsing wraps round in both directions and never returns the start row.
  g_ResultStore = ResultStore();
  CalcModeMask = 0;
  g_ResultStore.roadH14 = Present<RoadResultTable>();
  ApplyMenuState(*m_menu, 3, 0);
  EXPECT_EQ(finder.FindFigureCommand(1, 26, -1), 40060);
  EXPECT_EQ(finder.FindFigureCommand(-1, 0, -1), 40060);
  EXPECT_EQ(finder.FindFigureCommand(1, 14, -1), -1);
  EXPECT_EQ(finder.FindListCommand(-1, -1, -1), 40061);
}

TEST(WindowTitle, FileNameInBracketsAndTheShownCommand) {
  EXPECT_EQ(FormatWindowTitle("b1.dat", "港湾の施設の技術上の基準（平成30年）"),
            "液状化判定プログラム（ＺＥＶ-Ｖｒｎ）[b1.dat] 港湾の施設の技術上の基準（平成30年）");
  EXPECT_EQ(FormatWindowTitle("", ""), "液状化判定プログラム（ＺＥＶ-Ｖｒｎ）[] ");
}

TEST(TablePlacement, AreaBelowTheToolbarAboveTheStatusBar) {
  const TablePlacement p = MakeTablePlacement(8, 50, 1016, 700, 20);
  EXPECT_EQ(p.left, 8);
  EXPECT_EQ(p.top, 78);
  EXPECT_EQ(p.width, 1016);
  EXPECT_EQ(p.height, 652);
}

}  // namespace
