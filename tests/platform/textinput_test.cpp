// SPDX-License-Identifier: MIT
#include "platform/textinput.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/messagebox.h"

namespace fs = std::filesystem;

namespace {

class TextInputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_folder = fs::temp_directory_path() / ("textinput_test_" + std::to_string(::getpid()));
    fs::create_directories(m_folder);
  }
  void TearDown() override { fs::remove_all(m_folder); }

  std::string Write(const std::string& bytes) {
    const std::string path = (m_folder / "file.txt").string();
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }

  fs::path m_folder;
};

TEST_F(TextInputTest, EveryKindOfLineEndEndsALine) {
  struct Case {
    const char* bytes;
    std::vector<std::string> lines;
    bool lastLineEnded;
  } cases[] = {
      {"", {}, true},
      {"a\r\nb\r\n", {"a", "b"}, true},
      {"a\nb\n", {"a", "b"}, true},
      {"a\rb\r", {"a", "b"}, true},
      {"a\r\nb\nc\rd", {"a", "b", "c", "d"}, false},
      {"a\r\r\nb", {"a", "", "b"}, false},
      {"\r\n\n\r", {"", "", ""}, true},
      {"last line without an end", {"last line without an end"}, false},
  };
  for (const Case& c : cases) {
    FileReadError error = FileReadError::kCannotOpen;
    bool lastLineEnded = !c.lastLineEnded;
    const auto lines = ReadTextLines(Write(c.bytes), &error, &lastLineEnded);
    ASSERT_TRUE(lines) << c.bytes;
    EXPECT_EQ(*lines, c.lines) << c.bytes;
    EXPECT_EQ(error, FileReadError::kNone);
    EXPECT_EQ(lastLineEnded, c.lastLineEnded) << c.bytes;
  }
}

TEST_F(TextInputTest, AFileThatCannotBeReadWholeSaysWhy) {
  FileReadError error = FileReadError::kNone;
  EXPECT_FALSE(ReadTextLines((m_folder / "missing.txt").string(), &error));
  EXPECT_EQ(error, FileReadError::kCannotOpen);

  // A sparse file one byte over the limit is refused by its size, before anything is read.
  const std::string large = Write("");
  fs::resize_file(large, kMaxInputFileBytes + 1);
  EXPECT_FALSE(ReadWholeFile(large, &error));
  EXPECT_EQ(error, FileReadError::kTooLarge);
  // Exactly at the limit is read.
  fs::resize_file(large, kMaxInputFileBytes);
  const auto whole = ReadWholeFile(large, &error);
  ASSERT_TRUE(whole);
  EXPECT_EQ(whole->size(), kMaxInputFileBytes);
  EXPECT_EQ(error, FileReadError::kNone);

  // A device without a size stops at the limit too.
  EXPECT_FALSE(ReadTextLines("/dev/zero", &error));
  EXPECT_EQ(error, FileReadError::kTooLarge);
}

TEST(FileReadErrorText, NamesTheFileAndTheReason) {
  EXPECT_EQ(FileReadErrorText(FileReadError::kCannotOpen, "/d/a.dat"),
            "ファイル[/d/a.dat]を読み込めませんでした。");
  EXPECT_EQ(FileReadErrorText(FileReadError::kTooLarge, "/d/a.dat"),
            "ファイル[/d/a.dat]は大きすぎるため読み込めません（64MBまで）。");
  EXPECT_EQ(FileReadErrorText(FileReadError::kOutOfMemory, "/d/a.dat"),
            "ファイル[/d/a.dat]を読み込むためのメモリーが足りません。");
}

// Only a file that is there and could not be read whole is told; a missing one is the callers' to
// keep silent.
TEST(ShowFileReadError, TellsTooLargeAndOutOfMemoryOnly) {
  const struct {
    FileReadError error;
    bool told;
  } cases[] = {{FileReadError::kNone, false},
               {FileReadError::kCannotOpen, false},
               {FileReadError::kTooLarge, true},
               {FileReadError::kOutOfMemory, true}};
  for (const auto& c : cases) {
    MessageBoxHook hook;
    EXPECT_EQ(ShowFileReadError(nullptr, c.error, "/d/a.tbl", "警告"), c.told) << static_cast<int>(c.error);
    ASSERT_EQ(hook.boxes().size(), c.told ? 1u : 0u) << static_cast<int>(c.error);
    if (!c.told) continue;
    EXPECT_EQ(hook.boxes()[0].text, FileReadErrorText(c.error, "/d/a.tbl"));
    EXPECT_EQ(hook.boxes()[0].caption, "警告");
    EXPECT_EQ(hook.boxes()[0].flags, mb::kOk | mb::kIconStop);
  }
}

}  // namespace
