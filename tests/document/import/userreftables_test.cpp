// SPDX-License-Identifier: MIT
#include "document/import/userreftables.h"

#include <gtest/gtest.h>

#include "document/boringrecord.h"
#include "document/reftable.h"
#include "importtestutil.h"

using importtest::ImportTest;
using importtest::Sjis;
using importtest::WriteCp932;

namespace {

class UserRefTablesTest : public ImportTest {
 protected:
  void TearDown() override {
    FreeRefValueList();
    g_RefTableDir = ".";
    g_RefTableSiDir = ".";
    g_DisplayUnit = 0;
    ImportTest::TearDown();
  }
};

TEST_F(UserRefTablesTest, LengthBytesFollowTheTextsAndASecondLoadReplacesTheList) {
  std::filesystem::create_directories(Path("si"));
  g_RefTableSiDir = Path("si");
  g_DisplayUnit = 0;
  WriteCp932(Path("si/a.utl"), "\"001\" \"砂質土\" 18 19 10 5 -1 0.2 0.01 0\r\n\"12\" \"粘土\" 16 17 90 40 30 0.01 0.001 1\r\n");
  WriteCp932(Path("si/b.utl"), "; one row\r\n\"7\" \"礫\" 20 21 2 0 -1 5 1 0\r\n");
  CAsciiDB db;
  LoadUserReferenceTable(db, "a.utl");
  ASSERT_EQ(CountUserReferenceRows(), 2);
  EXPECT_EQ(g_RefValueList->codeLength, 3);
  EXPECT_EQ(g_RefValueList->nameLength, Sjis("砂質土").size());
  EXPECT_EQ(g_RefValueList->next->codeLength, 2);
  LoadUserReferenceTable(db, "b.utl");
  ASSERT_EQ(CountUserReferenceRows(), 1);
  EXPECT_EQ(std::string(g_RefValueList->name, g_RefValueList->nameLength), Sjis("礫"));
  LoadUserReferenceTable(db, nullptr);
  EXPECT_EQ(CountUserReferenceRows(), 1);
  LoadUserReferenceTable(db, "missing.utl");
  EXPECT_EQ(CountUserReferenceRows(), 0);
}

}  // namespace
