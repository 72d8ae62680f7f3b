// SPDX-License-Identifier: MIT
#include "platform/inifile.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "platform/textinput.h"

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

TEST_F(IniFileTest, LoneCarriageReturnsEndLines) {
  Write("[ROAD]\rSINK=0\r[BUILD]\rWIDTH=3\r");
  EXPECT_EQ(ini::ReadInt("BUILD", "WIDTH", 2, m_path), 3);
  EXPECT_EQ(ini::ReadInt("ROAD", "SINK", 1, m_path), 0);
  ASSERT_TRUE(ini::WriteString("ROAD", "SINK", "1", m_path));
  ASSERT_TRUE(ini::WriteString("BUILD", "PL", "1", m_path));
  EXPECT_EQ(Read(), "[ROAD]\rSINK=1\r[BUILD]\rWIDTH=3\rPL=1\r");
}

// An integer that does not fit an int is no number: the key's default, never a wrapped value.
TEST_F(IniFileTest, IntegersBeyondTheRangeOfIntTakeTheDefault) {
  const struct {
    const char* value;
    int expected;
  } cases[] = {{"4294967298", 7},
               {"-4294967296", 7},
               {"99999999999999999999", 7},
               {"2147483647", 2147483647},
               {"-2147483648", -2147483647 - 1},
               {" 12abc", 12},
               {"abc", 0}};
  for (const auto& c : cases) {
    Write(std::string("[BUILD]\r\nWIDTH=") + c.value + "\r\n");
    EXPECT_EQ(ini::ReadInt("BUILD", "WIDTH", 7, m_path), c.expected) << c.value;
  }
}

// The file is replaced as the project files are: written beside it under a name of its own, synced,
// renamed over it; through a link to the file it names; with the file's own permissions.
TEST_F(IniFileTest, WriteReplacesTheFileALinkNamesAndKeepsItsMode) {
  const fs::path real = m_dir / "settings" / "VRN24.INI";
  fs::create_directories(real.parent_path());
  std::ofstream(real, std::ios::binary) << "[ROAD]\r\nSINK=0\r\n";
  fs::permissions(real, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  fs::create_symlink(real, m_path);
  // A file of the user's that happens to bear the name of a fixed temporary file is not touched.
  std::ofstream(m_path + ".tmp", std::ios::binary) << "the user's";

  ASSERT_TRUE(ini::WriteString("ROAD", "SINK", "1", m_path));
  EXPECT_TRUE(fs::is_symlink(m_path));
  EXPECT_EQ(Read(), "[ROAD]\r\nSINK=1\r\n");
  EXPECT_EQ(fs::status(real).permissions(),
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  std::ifstream other(m_path + ".tmp", std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(other), {}), "the user's");
  std::vector<std::string> left;
  for (const auto& entry : fs::directory_iterator(real.parent_path()))
    left.push_back(entry.path().filename());
  EXPECT_EQ(left, std::vector<std::string>{"VRN24.INI"});
}

// A settings file too large to read whole reads as a missing one, and is never replaced by a file
// of one key.
TEST_F(IniFileTest, AFileTooLargeToReadGivesTheDefaultsAndIsKept) {
  Write("[ROAD]\r\nSINK=0\r\n");
  fs::resize_file(m_path, kMaxInputFileBytes + 1);
  EXPECT_EQ(ini::ReadInt("ROAD", "SINK", 1, m_path), 1);
  EXPECT_EQ(ini::ReadString("ROAD", "SINK", "d", 16, m_path), "d");
  EXPECT_FALSE(ini::WriteString("ROAD", "SINK", "1", m_path));
  EXPECT_EQ(fs::file_size(m_path), kMaxInputFileBytes + 1);
  std::ifstream in(m_path, std::ios::binary);
  std::string head(16, '\0');
  in.read(head.data(), 16);
  EXPECT_EQ(head, "[ROAD]\r\nSINK=0\r\n");
}

// A write that fails half-way (here the process may write no file beyond 4 KiB, as a full disk
// stops it) leaves the folder as it was: the settings file unchanged or still missing, and no part
// of the new file beside it.
TEST_F(IniFileTest, FailedWriteLeavesNothingBehind) {
  const std::string original = "[SI]\r\nCONVERT_RATE=9.81\r\n";
  for (const bool exists : {true, false}) {
    SCOPED_TRACE(exists ? "the file exists" : "a new file");
    fs::remove_all(m_dir);
    fs::create_directories(m_dir);
    if (exists) Write(original);
    const std::string longValue(8192, 'x');
    struct rlimit previous;
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &previous), 0);
    struct rlimit small = previous;
    small.rlim_cur = 4096;
    const sighandler_t previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    const bool written = ini::WriteString("SI", "CONVERT_RATE", longValue, m_path);
    ::setrlimit(RLIMIT_FSIZE, &previous);
    std::signal(SIGXFSZ, previousHandler);
    EXPECT_FALSE(written);
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(m_dir)) names.push_back(entry.path().filename().string());
    EXPECT_EQ(names, exists ? std::vector<std::string>{"VRN24.INI"} : std::vector<std::string>{});
    if (exists) {
      EXPECT_EQ(Read(), original);
    }
  }
  EXPECT_FALSE(ini::WriteString("A", "B", "C", (m_dir / "no-such-folder" / "x.ini").string()));
  EXPECT_FALSE(fs::exists(m_dir / "no-such-folder"));
}

}  // namespace
