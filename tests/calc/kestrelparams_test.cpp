// SPDX-License-Identifier: MIT
#include "calc/kestrelparams.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/textinput.h"

namespace {

TEST(KestrelParams, ParsesKeysAndNumbersOnFollowingLines) {
  struct Case {
    const char* name;
    std::string text;
    bool hasA, hasB;
    double a, b;
  } cases[] = {
      {"plain", "[parameterA]\n0.3\n[parameterB]\n-0.05\n", true, true, 0.3, -0.05},
      {"crlf", "[parameterA]\r\n0.3\r\n[parameterB]\r\n-0.05\r\n", true, true, 0.3, -0.05},
      {"lone cr", "[parameterA]\r0.3\r[parameterB]\r-0.05\r", true, true, 0.3, -0.05},
      {"a number beyond the range of double", "[parameterA]\n1e999\n[parameterB]\n0.1\n", false, true, 0,
       0.1},
      {"blank lines before the number", "[parameterB]\n\n  \n +1.5e-1\n", false, true, 0, 0.15},
      // A number on the key's own line is not the value: the next line's number is.
      {"number on the key line", "[parameterA] 9\n0.25\n", true, false, 0.25, 0},
      {"last one wins", "[parameterA]\n1\n[parameterA]\n2\n", true, false, 2, 0},
      {"no number after the key", "[parameterA]\nabc\n", false, false, 0, 0},
      {"indented key is not a key", " [parameterA]\n1\n", false, false, 0, 0},
      {"missing last line end", "[parameterA]\n0.3\n[parameterB]\n0.01", true, true, 0.3, 0.01},
  };
  for (const Case& c : cases) {
    KestrelParameters p = ParseKestrelParameters(c.text);
    EXPECT_EQ(p.parameterA.has_value(), c.hasA) << c.name;
    EXPECT_EQ(p.parameterB.has_value(), c.hasB) << c.name;
    if (c.hasA && p.parameterA) {
      EXPECT_DOUBLE_EQ(*p.parameterA, c.a) << c.name;
    }
    if (c.hasB && p.parameterB) {
      EXPECT_DOUBLE_EQ(*p.parameterB, c.b) << c.name;
    }
    EXPECT_EQ(p.Complete(), c.hasA && c.hasB) << c.name;
  }
}

TEST(KestrelParams, LongLinesAreReadInPieces) {
  // The key at the start of the second 99-character piece of a long line still counts.
  std::string text = std::string(99, 'x') + "[parameterA]\n0.7\n";
  EXPECT_DOUBLE_EQ(ParseKestrelParameters(text).parameterA.value_or(-1), 0.7);
  // At any other position inside a line it does not.
  text = std::string(50, 'x') + "[parameterA]\n0.7\n";
  EXPECT_FALSE(ParseKestrelParameters(text).parameterA.has_value());
}

TEST(KestrelParams, MissingFileIsEmpty) {
  EXPECT_FALSE(ReadKestrelFile("/nonexistent-folder/kestrel.txt").has_value());
}

// A file too large to read whole gives no parameters and says why, so that the calculation can tell
// it from a missing file.
TEST(KestrelParams, AFileTooLargeToReadGivesNothingAndSaysWhy) {
  const std::filesystem::path path =
      std::filesystem::temp_directory_path() / ("kestrel_" + std::to_string(::getpid()) + ".txt");
  std::ofstream(path, std::ios::binary) << "[parameterA]\n0.3\n[parameterB]\n0.1\n";
  std::filesystem::resize_file(path, kMaxInputFileBytes + 1);
  FileReadError error = FileReadError::kNone;
  EXPECT_FALSE(ReadKestrelFile(path.string(), &error).has_value());
  EXPECT_EQ(error, FileReadError::kTooLarge);
  std::filesystem::resize_file(path, 32);
  EXPECT_TRUE(ReadKestrelFile(path.string(), &error).has_value());
  EXPECT_EQ(error, FileReadError::kNone);
  std::filesystem::remove(path);
}

}  // namespace
