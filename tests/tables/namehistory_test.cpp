// SPDX-License-Identifier: MIT
#include "tables/namehistory.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

namespace fs = std::filesystem;

class NameHistory : public ::testing::Test {
 protected:
  void SetUp() override {
    m_dir = fs::temp_directory_path() / ("namehistory_" + std::to_string(::getpid()));
    fs::create_directories(m_dir);
  }
  void TearDown() override { fs::remove_all(m_dir); }
  std::string Path(const char* name) const { return (m_dir / name).string(); }
  // Splits the file at LF, expects every line to end in CR and strips that CR; a missing file
  // gives no lines.
  static std::vector<std::string> Lines(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
      EXPECT_TRUE(!line.empty() && line.back() == '\r') << "CR LF line ends";
      line.pop_back();
      lines.push_back(line);
    }
    return lines;
  }
  fs::path m_dir;
};

std::vector<std::string> Titles(int count) {
  std::vector<std::string> titles;
  for (int i = 1; i <= count; ++i) titles.push_back("title" + std::to_string(i));
  return titles;
}

TEST_F(NameHistory, KeepsTheLastTwentyAndAppendsANewEntry) {
  const std::string path = Path(history::kTitleFile);
  ASSERT_TRUE(history::SaveFile(path, Titles(25), "new title"));
  std::vector<std::string> lines = Lines(path);
  ASSERT_EQ(lines.size(), 21u);
  EXPECT_EQ(lines.front(), "title6");
  EXPECT_EQ(lines[19], "title25");
  EXPECT_EQ(lines.back(), "new title");

  // A title already among those kept is not appended again, so 20 lines remain.
  ASSERT_TRUE(history::SaveFile(path, Titles(25), "title10"));  // already among the last 20
  EXPECT_EQ(Lines(path).size(), 20u);
  ASSERT_TRUE(history::SaveFile(path, Titles(3), ""));  // nothing typed: nothing appended
  EXPECT_EQ(Lines(path), Titles(3));
}

TEST_F(NameHistory, LoadCutsLongLinesAtACharacterBoundary) {
  const std::string path = Path(history::kBoringFile);
  std::string longLine(99, 'a');
  longLine += "\x88\x9f";  // a double-byte character across bytes 100 and 101
  longLine += std::string(49, 'b');
  {
    std::ofstream out(path, std::ios::binary);
    // The lines end in CR LF, in a lone LF, and in nothing at all.
    out << std::string(150, 'x') << "\r\n" << longLine << "\nlast";
  }
  // Loading replaces the list rather than extending it: "kept?" is gone.
  std::vector<std::string> entries{"kept?"};
  history::LoadFile(path, &entries);
  ASSERT_EQ(entries.size(), 3u);
  // The 150-byte line is cut to 100 bytes.
  EXPECT_EQ(entries[0], std::string(100, 'x'));
  // The cut falls before the character that would straddle bytes 100 and 101, leaving 99 bytes.
  EXPECT_EQ(entries[1], std::string(99, 'a'));
  EXPECT_EQ(entries[2], "last");
}

TEST_F(NameHistory, MissingOrUnwritableFilesChangeNothing) {
  std::vector<std::string> entries{"one", "two"};
  history::LoadFile(Path("absent.ini"), &entries);
  EXPECT_EQ(entries, (std::vector<std::string>{"one", "two"}));
  // Saving fails because the folders on the path do not exist.
  EXPECT_FALSE(history::SaveFile((m_dir / "no" / "such" / "Title.ini").string(), entries, "x"));
}

}  // namespace
