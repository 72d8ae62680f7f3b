// SPDX-License-Identifier: MIT
#include "document/calcmode.h"

#include <gtest/gtest.h>

#include "document/asciidb.h"
#include "platform/cp932text.h"

namespace {

struct Flags {
  std::uint32_t mask;
  int h8, h14, h24, h29, gas, plant;
};

Flags Current() {
  return {CalcModeMask, RoadH8TypeFlags, RoadH14LevelFlags, RoadH24LevelFlags, RoadH29LevelFlags,
          GasLevelFlags, PlantLevelFlags};
}

void SetAll(const Flags& f) {
  CalcModeMask = f.mask;
  RoadH8TypeFlags = f.h8;
  RoadH14LevelFlags = f.h14;
  RoadH24LevelFlags = f.h24;
  RoadH29LevelFlags = f.h29;
  GasLevelFlags = f.gas;
  PlantLevelFlags = f.plant;
}

void ExpectFlags(const Flags& actual, const Flags& expected) {
  EXPECT_EQ(actual.mask, expected.mask);
  EXPECT_EQ(actual.h8, expected.h8);
  EXPECT_EQ(actual.h14, expected.h14);
  EXPECT_EQ(actual.h24, expected.h24);
  EXPECT_EQ(actual.h29, expected.h29);
  EXPECT_EQ(actual.gas, expected.gas);
  EXPECT_EQ(actual.plant, expected.plant);
}

// A mode line from UTF-8, as it stands in a cp932 file (the line end included).
std::string Line(const char* utf8) { return cp932::FromUtf8(utf8) + "\r\n"; }

struct ParseCase {
  const char* line;  // UTF-8
  Flags expected;    // starting from mask 0, H14 flags 7 and every other set 3
};

TEST(ParseCalcModeLine, DecodesCodesIntoMaskAndFlagSets) {
  const ParseCase cases[] = {
      {"\"道路 建2001 道24L2 \"", {0x2 | 0x2000 | 0x800, 0, 7, 2, 0, 0, 0}},
      {"\"消防 \"", {0x1, 0, 7, 0, 0, 0, 0}},
      {"\"道路 \"", {0x2, 0, 7, 0, 0, 0, 0}},
      {"\"東京 \"", {0x8, 0, 7, 0, 0, 0, 0}},
      {"\"神奈川 \"", {0x10, 0, 7, 0, 0, 0, 0}},
      {"\"港湾 \"", {0x20, 0, 7, 0, 0, 0, 0}},
      {"\"消防２ \"", {0x40, 0, 7, 0, 0, 0, 0}},
      {"\"高圧L1 \"", {0x80, 0, 7, 0, 0, 1, 0}},
      {"\"高圧L2 \"", {0x80, 0, 7, 0, 0, 2, 0}},
      {"\"道08T1 \"", {0x100, 1, 7, 0, 0, 0, 0}},
      {"\"道08T2 \"", {0x100, 2, 7, 0, 0, 0, 0}},
      {"\"埋立地 \"", {0x200, 0, 7, 0, 0, 0, 0}},
      {"\"道14L2 \"", {0x400, 0, 2, 0, 0, 0, 0}},
      {"\"道24L1 \"", {0x800, 0, 7, 1, 0, 0, 0}},
      {"\"道24L2 \"", {0x800, 0, 7, 2, 0, 0, 0}},
      {"\"建1988 \"", {0x1000, 0, 7, 0, 0, 0, 0}},
      {"\"建2001 \"", {0x2000, 0, 7, 0, 0, 0, 0}},
      {"\"道29L1 \"", {0x4000, 0, 7, 0, 1, 0, 0}},
      {"\"道29L2 \"", {0x4000, 0, 7, 0, 2, 0, 0}},
      {"\"建2019 \"", {0x8000, 0, 7, 0, 0, 0, 0}},
      {"\"設備L1 \"", {0x10000, 0, 7, 0, 0, 0, 1}},
      {"\"設備L2 \"", {0x10000, 0, 7, 0, 0, 0, 2}},
      // Read-only codes.
      {"\"建築 \"", {0x3000, 0, 7, 0, 0, 0, 0}},
      {"\"道路新\"", {0x100, 3, 7, 0, 0, 0, 0}},
      // A 4-byte code against the closing quote is a 6-byte token that matches nothing.
      {"\"港湾\"", {0, 0, 7, 0, 0, 0, 0}},
      // An unknown code is skipped without affecting the codes after it.
      {"\"道99L1 港湾 高圧L2 \"", {0x20 | 0x80, 0, 7, 0, 0, 2, 0}},
      // No double quote: nothing but the cleared flag sets.
      {"道路 港湾 ", {0, 0, 7, 0, 0, 0, 0}},
      {"\"\"", {0, 0, 7, 0, 0, 0, 0}},
      // A code cut by the end of the line is never read past it.
      {"\"道2", {0, 0, 7, 0, 0, 0, 0}},
  };
  for (const ParseCase& c : cases) {
    SCOPED_TRACE(c.line);
    SetAll({0, 3, 7, 3, 3, 3, 3});
    CAsciiDB::ParseCalcModeLine(Line(c.line));
    ExpectFlags(Current(), c.expected);
  }
}

// Whether the line reads as the writers write it: another text in its place selects nothing.
TEST(ParseCalcModeLine, TellsWhetherTheLineReadsAsWritten) {
  const std::pair<const char*, bool> cases[] = {
      {"\"道路 建2001 道24L2 \"", true},
      {"\"\"", true},
      {"\"道路新\"", true},                   // a 6-byte code against the closing quote
      {"\"道99L1 港湾 \"", true},             // a code no writer of today writes
      {"\"港湾\"", false},                    // the 4-byte code takes in the closing quote
      {"\"B-1\"", false},                     // a boring number in its place
      {"\"湾岸地区液状化検討業務\"", false},  // a title in its place
      {"\"道路  建2001\tx\"", false},
      {"\"道路 ", false},  // no closing quote
      {"", false},
  };
  for (const auto& [line, asWritten] : cases) {
    SCOPED_TRACE(line);
    EXPECT_EQ(CAsciiDB::ParseCalcModeLine(Line(line)), asWritten);
  }
}

TEST(ParseCalcModeLine, OrsIntoTheMaskItFinds) {
  SetAll({0x20, 3, 2, 3, 3, 3, 3});
  CAsciiDB::ParseCalcModeLine(Line("\"道路 \""));
  EXPECT_EQ(CalcModeMask, 0x22u);
}

TEST(FormatCalcModeLine, WritesEveryCodeInItsFixedOrder) {
  SetAll({0x1FFFF, 3, 2, 3, 3, 3, 3});
  EXPECT_EQ(CAsciiDB::FormatCalcModeLine(),
            cp932::FromUtf8("\"道路 建1988 建2001 建2019 東京 神奈川 港湾 消防 消防２ 高圧L1 高圧L2 "
                            "道08T1 道08T2 埋立地 道14L2 道24L1 道24L2 道29L1 道29L2 設備L1 設備L2 \""));

  SetAll({0, 3, 2, 3, 3, 3, 3});
  EXPECT_EQ(CAsciiDB::FormatCalcModeLine(), "\"\"");
}

TEST(FormatCalcModeLine, ReadOnlyBuildCodeIsWrittenAsBothEditions) {
  SetAll({0, 3, 2, 3, 3, 3, 3});
  CAsciiDB::ParseCalcModeLine(Line("\"建築 \""));
  EXPECT_EQ(CAsciiDB::FormatCalcModeLine(), cp932::FromUtf8("\"建1988 建2001 \""));
}

TEST(FormatCalcModeLine, EmptyFlagSetDropsTheStandard) {
  SetAll({0x800 | 0x2, 3, 2, 0, 3, 3, 3});
  const std::string line = CAsciiDB::FormatCalcModeLine();
  EXPECT_EQ(line, cp932::FromUtf8("\"道路 \""));
  SetAll({0, 3, 2, 3, 3, 3, 3});
  CAsciiDB::ParseCalcModeLine(line);
  EXPECT_EQ(CalcModeMask & 0x800, 0u);
}

TEST(CalcModeLine, EverySelectionSurvivesWriteAndRead) {
  // Each multi-level standard with each non-empty flag set, combined with all single-code bits.
  const std::uint32_t singles = 0x1 | 0x2 | 0x8 | 0x10 | 0x20 | 0x40 | 0x200 | 0x1000 | 0x2000 | 0x8000;
  for (int levels = 1; levels <= 3; ++levels) {
    const Flags written{singles | 0x80 | 0x100 | 0x400 | 0x800 | 0x4000 | 0x10000,
                        levels, 2, levels, levels, levels, levels};
    SetAll(written);
    const std::string line = CAsciiDB::FormatCalcModeLine();
    SetAll({0, 0, 0, 0, 0, 0, 0});
    CAsciiDB::ParseCalcModeLine(line + "\r\n");
    SCOPED_TRACE(levels);
    ExpectFlags(Current(), written);
  }
}

}  // namespace
