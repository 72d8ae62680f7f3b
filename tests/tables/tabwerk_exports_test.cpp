// SPDX-License-Identifier: MIT
// The built library, loaded as the program loads it.
#include <gtest/gtest.h>

#include <QTabBar>
#include <cstdio>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/gui/usermessages.h"
#include "platform/gui/windowmessage.h"
#include "tables/tabwerk.h"
#include "tests/platform/gui/guitestapp.h"
#include "tests/tables/loadedtabwerk.h"
#include "tests/tables/messagehost.h"

namespace {

using tablestest::Host;
using tablestest::Tabwerk;

// Each listed name must resolve, and the list must hold 55 distinct names. The library's defined
// dynamic symbols must then equal the list exactly, with nothing extra exported.
TEST(TabwerkExports, ExactlyTheFiftyFiveNamesAreExported) {
  ASSERT_TRUE(Tabwerk().IsLoaded()) << Tabwerk().error();
  std::set<std::string> expected;
  for (const char* name : kTabwerkExportNames) {
    EXPECT_NE(Tabwerk().Find(name), nullptr) << name;
    expected.insert(name);
  }
  EXPECT_EQ(expected.size(), 55u);
  // nm prints address, type and name for each defined dynamic symbol, and awk keeps the third
  // field. pclose is the deleter, so the pipe is closed on every return path.
  std::unique_ptr<FILE, int (*)(FILE*)> nm(
      popen("nm -D --defined-only '" TABWERK_PATH "' | awk '{print $3}'", "r"), pclose);
  ASSERT_TRUE(nm);
  std::set<std::string> exported;
  char line[512];
  while (std::fgets(line, sizeof line, nm.get())) {
    std::string name(line);
    while (!name.empty() && (name.back() == '\n' || name.back() == '\r')) name.pop_back();
    if (!name.empty()) exported.insert(name);
  }
  EXPECT_EQ(exported, expected);
}

TEST(TabwerkExports, PagesAreCreatedHiddenPlacedShownAndDestroyed) {
  GuiTestApp();
  ASSERT_TRUE(Tabwerk().IsLoaded());
  auto createSoil = Tabwerk().FindAs<CreateSoilTableFn>("CreateSoilTable");
  auto createRoad = Tabwerk().FindAs<CreateTableFn>("CreateRoadTable");
  auto showSoil = Tabwerk().FindAs<ShowTableFn>("ShowSoilTable");
  auto showRoad = Tabwerk().FindAs<ShowTableFn>("ShowRoadTable");
  auto hideSoil = Tabwerk().FindAs<HideTableFn>("HideSoilTable");
  auto destroySoil = Tabwerk().FindAs<DestroyTableFn>("DestroySoilTable");
  auto destroyRoad = Tabwerk().FindAs<DestroyTableFn>("DestroyRoadTable");
  auto getGas = Tabwerk().FindAs<GetBoringFn>("GetStructTbl9");

  Host host;
  host.resize(1024, 768);
  host.show();
  // A created page is hidden and parented to the host until a show call places it.
  WindowHandle soil = createSoil(&host, "./土質区分.name", ".", ".");
  WindowHandle road = createRoad(&host);
  ASSERT_NE(soil, nullptr);
  ASSERT_NE(road, nullptr);
  EXPECT_FALSE(WidgetOf(soil)->isVisible());
  EXPECT_EQ(WidgetOf(soil)->parentWidget(), &host);

  const TablePlacement placement{0, 28, 1016, 652};
  // Show returns the page's handle and applies the placement rectangle as its geometry.
  EXPECT_EQ(showRoad(&host, &placement), road);
  EXPECT_TRUE(WidgetOf(road)->isVisible());
  EXPECT_EQ(WidgetOf(road)->geometry(), QRect(0, 28, 1016, 652));
  EXPECT_EQ(WidgetOf(road)->findChild<QTabBar*>()->currentIndex(), kRoadPage);
  EXPECT_TRUE(host.messages.empty());  // showing selects the tab without a message

  // Only the user's choice of a tab posts a message. Showing soil afterwards leaves road visible,
  // because hiding the other page is the host's job.
  WidgetOf(road)->findChild<QTabBar*>()->setCurrentIndex(kSoilPage);  // the user picks the soil tab
  EXPECT_EQ(host.messages, std::vector<unsigned>{UM_SHOW_SOIL_TABLE});
  EXPECT_EQ(showSoil(&host, &placement), soil);  // the page itself hides nothing
  EXPECT_TRUE(WidgetOf(road)->isVisible());
  hideSoil();
  EXPECT_FALSE(WidgetOf(soil)->isVisible());

  // GetStructTbl9 with a null record returns 1.
  EXPECT_EQ(getGas(nullptr), 1);  // nothing to read: accepted
  destroySoil();
  destroyRoad();
  // After both destroy calls, no tab bar is left under the host.
  EXPECT_TRUE(host.findChildren<QTabBar*>().isEmpty());
}

}  // namespace
