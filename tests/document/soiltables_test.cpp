// SPDX-License-Identifier: MIT
// The soil class table file and the user reference tables.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "document/asciidb.h"
#include "document/boringrecord.h"
#include "document/filedb.h"
#include "document/reftable.h"
#include "platform/cp932text.h"
#include "platform/messagebox.h"
#include "platform/textinput.h"

namespace fs = std::filesystem;

namespace {

std::string J(const char* utf8) { return cp932::FromUtf8(utf8); }

class SoilTablesTest : public testing::Test {
 protected:
  void SetUp() override {
    m_dir = fs::temp_directory_path() / ("vrn_soiltables_" + std::to_string(::getpid()) + "_" +
                                         testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(m_dir);
    fs::create_directories(m_dir);
  }
  void TearDown() override {
    FreeRefValueList();
    g_RefTableDir = g_RefTableSiDir = ".";
    g_DisplayUnit = 0;
    fs::remove_all(m_dir);
  }
  void Write(const std::string& name, const std::string& bytes) {
    std::ofstream(m_dir / name, std::ios::binary) << bytes;
  }
  fs::path m_dir;
  CAsciiDB m_db;
};

TEST_F(SoilTablesTest, SoilClassLines) {
  Write("soil.tbl", J("砂,11000,16777215\r\n") + J("シルト") + "\r\n\r\n" + J("粘土,600") + "\n" +
                        J("ソ表能,12,255,9,9") + "\n" + std::string(70, 'a') + ",5,1\n" + J("砂,22000,1"));
  CFileDB(m_db, m_dir.string(), "SOIL.TBL").ReadSoilClassTable();  // the name in another case
  const auto& e = m_db.SoilClasses();
  ASSERT_EQ(e.size(), 7u);
  EXPECT_EQ(e[0].name, J("砂"));
  EXPECT_EQ(e[0].code, 11000);
  EXPECT_EQ(e[0].colour, 16777215);
  // A name without a comma, an empty line, and a line whose colour is missing.
  for (int i : {1, 2, 3}) {
    EXPECT_EQ(e[i].name, i == 3 ? J("粘土") : "") << i;
    EXPECT_EQ(e[i].code, 3) << i;
    EXPECT_EQ(e[i].colour, 16777215) << i;
  }
  EXPECT_EQ(e[4].name, J("ソ表能"));  // trail bytes 5C are no separators
  EXPECT_EQ(e[4].colour, 255);
  EXPECT_EQ(e[5].name.size(), 63u);

  int code = 7;
  m_db.SoilCodeFromName(J("砂"), &code);
  EXPECT_EQ(code, 11000);  // the first of two entries of that name
  code = 7;
  m_db.SoilCodeFromName(J("砂 "), &code);
  EXPECT_EQ(code, 7);
}

TEST_F(SoilTablesTest, MissingSoilClassFileLeavesTheTable) {
  m_db.SoilClasses().push_back({"x", 5, 0});
  CFileDB(m_db, m_dir.string(), "none.tbl").ReadSoilClassTable();
  EXPECT_EQ(m_db.SoilClasses().size(), 1u);
  Write("empty.tbl", "");
  CFileDB(m_db, m_dir.string(), "empty.tbl").ReadSoilClassTable();
  EXPECT_EQ(m_db.SoilClasses().size(), 1u);
}

TEST_F(SoilTablesTest, SampleSoilClassTable) {
  CFileDB(m_db, VRN_SOURCE_DIR "/samples", "SoilClass.Tbl").ReadSoilClassTable();
  int code = 0;
  m_db.SoilCodeFromName(J("砂"), &code);
  EXPECT_EQ(code, 300);
  m_db.SoilCodeFromName(J("砂質シルト"), &code);
  EXPECT_EQ(code, 10500);
}

TEST_F(SoilTablesTest, UserReferenceTable) {
  Write("si.utl", "  ; comment\r\n\r\n   \t\r\n\"001\" " + J("\"砂質土\"") + " 18 19 10 5 -1 0.2 0.01 0\r\n" +
                      "\"002\",\"b\",17,18,20,8,12,0.1,0.005,1\r\n\"003\" \"c\" 16 17\r\n\"" +
                      std::string(15, 'k') + "\" \"" + std::string(49, 'n') + J("砂") + "\" 1 2 3 4 5 6 7 1");
  g_RefTableSiDir = m_dir.string();
  g_DisplayUnit = 0;
  m_db.ReadUserReferenceTable("si.utl");
  std::vector<const RefValueNode*> rows;
  for (const RefValueNode* n = g_RefValueList; n != nullptr; n = n->next) rows.push_back(n);
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_STREQ(rows[0]->code, "001");
  EXPECT_EQ(std::string(rows[0]->name), J("砂質土"));
  const double expected[7] = {18, 19, 10, 5, -1, 0.2, 0.01};
  const double got[7] = {rows[0]->gammaT, rows[0]->gammaSat, rows[0]->fc, rows[0]->pc,
                         rows[0]->ip,     rows[0]->d50,      rows[0]->d10};
  for (int k = 0; k < 7; ++k) EXPECT_DOUBLE_EQ(got[k], expected[k]) << k;
  EXPECT_EQ(rows[0]->nonLiquefiable, 0);
  EXPECT_DOUBLE_EQ(rows[1]->d10, 0.005);  // commas separate as well
  EXPECT_EQ(rows[1]->nonLiquefiable, 1);
  EXPECT_DOUBLE_EQ(rows[2]->gammaSat, 17);  // fewer numbers: the rest 0
  EXPECT_DOUBLE_EQ(rows[2]->fc, 0);
  EXPECT_EQ(rows[2]->nonLiquefiable, 0);
  EXPECT_EQ(std::string(rows[3]->code), std::string(10, 'k'));
  EXPECT_EQ(std::string(rows[3]->name), std::string(49, 'n'));  // 砂 would cross byte 50

  // The CGS folder is used for the CGS display; a missing file empties the list.
  g_DisplayUnit = 1;
  m_db.ReadUserReferenceTable("si.utl");
  EXPECT_EQ(g_RefValueList, nullptr);
}

// Lines ended by a lone CR (an old Macintosh editor) are lines of their own.
TEST_F(SoilTablesTest, LoneCarriageReturnsEndLines) {
  Write("soil.tbl", J("砂,300,16777215\r粘土,600,255\rシルト,500,1\r"));
  CFileDB(m_db, m_dir.string(), "soil.tbl").ReadSoilClassTable();
  ASSERT_EQ(m_db.SoilClasses().size(), 3u);
  EXPECT_EQ(m_db.SoilClasses()[1].name, J("粘土"));
  EXPECT_EQ(m_db.SoilClasses()[2].code, 500);

  Write("cr.utl",
        "; comment\r\"001\" \"a\" 18 19 10 5 -1 0.2 0.01 0\r\"002\" \"b\" 17 18 20 8 12 0.1 0.005 1\r");
  g_RefTableSiDir = m_dir.string();
  g_DisplayUnit = 0;
  m_db.ReadUserReferenceTable("cr.utl");
  ASSERT_NE(g_RefValueList, nullptr);
  ASSERT_NE(g_RefValueList->next, nullptr);
  EXPECT_STREQ(g_RefValueList->next->code, "002");
  EXPECT_EQ(g_RefValueList->next->nonLiquefiable, 1);
  EXPECT_EQ(g_RefValueList->next->next, nullptr);
}

// A number beyond the range of its type is no number: the line that holds it is left out rather
// than read with another number (a code 4294967596 wrapped to 300, γt infinite).
TEST_F(SoilTablesTest, LinesWithNumbersBeyondTheirRangeAreLeftOut) {
  Write("soil.tbl",
        J("砂,4294967596,16777215\r\n粘土,600,99999999999\r\nシルト,500,1\r\n礫,-2147483648,0\r\n"));
  CFileDB(m_db, m_dir.string(), "soil.tbl").ReadSoilClassTable();
  ASSERT_EQ(m_db.SoilClasses().size(), 2u);
  EXPECT_EQ(m_db.SoilClasses()[0].name, J("シルト"));
  EXPECT_EQ(m_db.SoilClasses()[1].code, -2147483647 - 1);
  int code = 7;
  m_db.SoilCodeFromName(J("砂"), &code);
  EXPECT_EQ(code, 7);

  Write("range.utl",
        "\"001\" \"a\" 1e999 19 10 5 -1 0.2 0.01 0\r\n\"002\" \"b\" 17 18 20 8 12 0.1 0.005 4294967297\r\n"
        "\"003\" \"c\" 16 17 1e-999 0 0 0 0 1\r\n");
  g_RefTableSiDir = m_dir.string();
  g_DisplayUnit = 0;
  m_db.ReadUserReferenceTable("range.utl");
  ASSERT_NE(g_RefValueList, nullptr);
  EXPECT_STREQ(g_RefValueList->code, "003");
  EXPECT_DOUBLE_EQ(g_RefValueList->gammaSat, 17);
  EXPECT_EQ(g_RefValueList->next, nullptr);
}

// A table too large to read whole leaves the soil classes unchanged and is named to the user in a
// box over the owner of the table's boxes.
TEST_F(SoilTablesTest, ATableTooLargeToReadIsLeftAloneAndNamed) {
  m_db.SoilClasses().push_back({"x", 5, 0});
  Write("huge.tbl", J("砂,300,1\r\n"));
  fs::resize_file(m_dir / "huge.tbl", kMaxInputFileBytes + 1);
  int owner = 0;
  m_db.SetMessageOwner(&owner);
  MessageBoxHook hook;
  CFileDB(m_db, m_dir.string(), "huge.tbl").ReadSoilClassTable();
  ASSERT_EQ(m_db.SoilClasses().size(), 1u);
  EXPECT_EQ(m_db.SoilClasses()[0].name, "x");
  ASSERT_EQ(hook.boxes().size(), 1u);
  EXPECT_EQ(hook.boxes()[0].text, FileReadErrorText(FileReadError::kTooLarge, (m_dir / "huge.tbl").string()));
  EXPECT_EQ(hook.boxes()[0].owner, &owner);
}

}  // namespace
