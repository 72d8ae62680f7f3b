// SPDX-License-Identifier: MIT
#include "platform/inifile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

namespace fs = std::filesystem;

class IniFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_dir = fs::temp_directory_path() / ("ini-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                          "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(m_dir);
    m_path = (m_dir / "VRN24.INI").string();
  }
  void TearDown() override { fs::remove_all(m_dir); }

  void Write(const std::string& content) {
    std::ofstream(m_path, std::ios::binary) << content;
  }
  std::string Read() const {
    std::ifstream in(m_path, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }

  fs::path m_dir;
  std::string m_path;
};

TEST_F(IniFileTest, ReadsWithoutRegardToCaseAndTrims) {
  Write("; comment\r\n[DB_TABLE]\r\nMODE = FILE \r\n[si]\r\nconvert_rate=\"9.80665\"\r\n[ROAD]\r\nSINK=3\r\n");
  EXPECT_EQ(ini::ReadString("db_table", "mode", "", 256, m_path), "FILE");
  EXPECT_EQ(ini::ReadString("SI", "CONVERT_RATE", "9.81", 256, m_path), "9.80665");
  EXPECT_EQ(ini::ReadString("SI", "MISSING", "9.81", 256, m_path), "9.81");
  EXPECT_EQ(ini::ReadString("NOPE", "MODE", "dflt", 256, m_path), "dflt");
  EXPECT_EQ(ini::ReadInt("road", "sink", 0, m_path), 3);
  EXPECT_EQ(ini::ReadInt("road", "none", 17, m_path), 17);
  EXPECT_EQ(ini::ReadInt("DB_TABLE", "MODE", 17, m_path), 0);  // present but not a number
  EXPECT_EQ(ini::ReadString("X", "Y", "d", 256, (m_dir / "absent.ini").string()), "d");
}

TEST_F(IniFileTest, DoubleByteNamesMatchOnlyThemselves) {
  // "ア" (83 41) and "ヂ" (83 61) differ only in a second byte that looks like 'A' / 'a'.
  Write("[\x83\x41]\r\nK=1\r\n[\x83\x61]\r\nK=2\r\n");
  EXPECT_EQ(ini::ReadInt("\x83\x61", "k", 0, m_path), 2);
  EXPECT_EQ(ini::ReadInt("\x83\x41", "k", 0, m_path), 1);
}

TEST_F(IniFileTest, ReadCutsToTheBufferWithoutSplittingACharacter) {
  Write("[TITLE]\nNAME=A\x93\xB9\x98\x48\n");  // A道路
  EXPECT_EQ(ini::ReadString("TITLE", "NAME", "", 6, m_path), "A\x93\xB9\x98\x48");
  EXPECT_EQ(ini::ReadString("TITLE", "NAME", "", 5, m_path), "A\x93\xB9");
  EXPECT_EQ(ini::ReadString("TITLE", "NAME", "", 3, m_path), "A");
}

TEST_F(IniFileTest, WriteReplacesInPlaceAndKeepsEveryOtherLine) {
  const std::string before =
      "; settings\r\n[ROAD]\r\nSINK=0\r\nOTHER = x \r\n\r\n[BUILD]\nPL=5\n   \n[UPDATE]\r\nCHECK_VER=\r\n";
  Write(before);
  ASSERT_TRUE(ini::WriteString("road", "sink", "1", m_path));
  ASSERT_TRUE(ini::WriteString("BUILD", "WIDTH", "2.5", m_path));
  ASSERT_TRUE(ini::WriteString("NEW", "KEY", "\x95\x5C", m_path));
  EXPECT_EQ(Read(),
            "; settings\r\n[ROAD]\r\nsink=1\r\nOTHER = x \r\n\r\n[BUILD]\nPL=5\nWIDTH=2.5\r\n   \n"
            "[UPDATE]\r\nCHECK_VER=\r\n[NEW]\r\nKEY=\x95\x5C\r\n");
  EXPECT_EQ(ini::ReadString("NEW", "KEY", "", 64, m_path), "\x95\x5C");
}

TEST_F(IniFileTest, WriteCreatesAMissingFile) {
  ASSERT_TRUE(ini::WriteString("ROAD", "SINK", "1", m_path));
  EXPECT_EQ(Read(), "[ROAD]\r\nSINK=1\r\n");
}

TEST_F(IniFileTest, WriteAfterAnUnterminatedLastLine) {
  Write("[A]\r\nX=1");
  ASSERT_TRUE(ini::WriteString("A", "Y", "2", m_path));
  EXPECT_EQ(Read(), "[A]\r\nX=1\r\nY=2\r\n");
}

TEST_F(IniFileTest, FailedWriteLeavesNothingBehind) {
  EXPECT_FALSE(ini::WriteString("A", "B", "C", (m_dir / "no-such-folder" / "x.ini").string()));
}

}  // namespace
