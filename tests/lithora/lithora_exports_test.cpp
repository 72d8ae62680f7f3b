// SPDX-License-Identifier: MIT
// liblithora.so as a host binds it: exactly its 37 names, and its own functions also when
// libtabwerk.so, which exports some of the same names, is loaded in the same process.
#include <gtest/gtest.h>

#include <QTabBar>
#include <cstdio>
#include <memory>
#include <set>
#include <string>

#include "tables/tabwerk.h"
#include "tests/lithora/lithorahost.h"
#include "tests/lithora/recordimage.h"
#include "tests/platform/gui/guitestapp.h"

namespace {

using namespace lithoratest;

std::set<std::string> DefinedDynamicSymbols(const char* path) {
  std::unique_ptr<FILE, int (*)(FILE*)> nm(
      popen(("nm -D --defined-only '" + std::string(path) + "' | awk '{print $3}'").c_str(), "r"), pclose);
  std::set<std::string> names;
  char line[512];
  while (nm && std::fgets(line, sizeof line, nm.get())) {
    std::string name(line);
    while (!name.empty() && (name.back() == '\n' || name.back() == '\r')) name.pop_back();
    if (!name.empty()) names.insert(name);
  }
  return names;
}

TEST(LithoraExports, ExactlyTheThirtySevenNamesAreExported) {
  ASSERT_TRUE(Library().library.IsLoaded()) << Library().library.error();
  std::set<std::string> expected{"TransferUserTbl"};
  for (const char* stem :
       {"CreateTable", "ShowTable", "HideTable", "DestroyTable", "TransferStructTbl", "GetStructTbl"})
    for (int page = 1; page <= 6; ++page) expected.insert(stem + std::to_string(page));
  ASSERT_EQ(expected.size(), 37u);
  for (const std::string& name : expected) EXPECT_NE(Library().library.Find(name.c_str()), nullptr) << name;
  EXPECT_EQ(DefinedDynamicSymbols(LITHORA_PATH), expected);
}

TEST(LithoraExports, EachLibraryAnswersThroughItsOwnFunctionsInOneProcess) {
  GuiTestApp();
  SharedLibrary tabwerk(TABWERK_PATH);
  ASSERT_TRUE(tabwerk.IsLoaded()) << tabwerk.error();
  Lithora& lithora = Library();
  ASSERT_NE(tabwerk.Find("TransferStructTbl3"), lithora.library.Find("TransferStructTbl3"));

  Host host;
  host.resize(1100, 800);
  auto createRoad = tabwerk.FindAs<CreateTableFn>("CreateRoadTable");
  auto destroyRoad = tabwerk.FindAs<DestroyTableFn>("DestroyRoadTable");
  WindowHandle road = createRoad(&host);
  LithoraWindow bearing = lithora.CreateTable3(&host);
  ASSERT_NE(road, nullptr);
  ASSERT_NE(bearing, nullptr);
  EXPECT_EQ(WidgetOf(road)->findChild<QTabBar*>()->count(), 8);
  EXPECT_EQ(WidgetOf(bearing)->findChild<QTabBar*>()->count(), 6);

  // Lithora's Transfer and Get move a bearing-capacity section; Tabwerk's Get of the same name
  // answers for its own (absent) record.
  FullRecord source;
  Image target(0xA5);
  lithora.transfer(3)(source.image.record());
  EXPECT_EQ(lithora.get(3)(target.record()), 1);
  EXPECT_EQ(target.intAt(21560), 100);
  EXPECT_EQ(target.realAt(33364 + 8 * 99), 28);
  EXPECT_EQ(tabwerk.FindAs<int (*)(BoringRecord*)>("GetStructTbl1")(nullptr), 1);
  lithora.destroy(3)();
  destroyRoad();
}

}  // namespace
