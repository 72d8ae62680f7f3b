// SPDX-License-Identifier: MIT
#include "document/ascii.h"

#include <gtest/gtest.h>

#include "platform/cp932text.h"

namespace {

std::string J(const char* utf8) { return cp932::FromUtf8(utf8); }

TEST(CAsciiNumbers, ReadIntAndReadRealStopOnTheFirstOtherCharacter) {
  int pos = 0;
  EXPECT_EQ(CAscii::ReadInt("3.75", pos), 3);
  EXPECT_EQ(pos, 1);

  pos = 0;
  EXPECT_NEAR(CAscii::ReadReal("1.5e-3,7", pos), 0.0015, 1e-15);
  EXPECT_EQ(pos, 6);

  pos = 0;
  EXPECT_EQ(CAscii::ReadInt("abc", pos), 0);  // empty token
  EXPECT_EQ(pos, 0);

  // A token longer than 79 characters keeps its first 79 and consumes the rest.
  const std::string longToken = std::string(79, '1') + "99999,";
  pos = 0;
  EXPECT_NEAR(CAscii::ReadReal(longToken, pos), 1.1111111111111111e78, 1e63);
  EXPECT_EQ(pos, 84);

  EXPECT_EQ(CAscii::SkipToNumber(J("γt = -1.5"), 0), 6);
  EXPECT_EQ(CAscii::SkipToNumber("abc", 0), 3);
  EXPECT_EQ(CAscii::SkipBlanks(" \t x", 0), 3);
}

TEST(CAsciiNumbers, NextNumbersOfALineOfValues) {
  const std::string line = J("\"砂\"  1.8, γ=2.25\t-3 x");
  int pos = 0;
  EXPECT_NEAR(CAscii::NextReal(line, pos), 1.8, 1e-12);
  EXPECT_NEAR(CAscii::NextReal(line, pos), 2.25, 1e-12);
  EXPECT_EQ(CAscii::NextInt(line, pos), -3);
  EXPECT_EQ(CAscii::NextInt(line, pos), 0);  // no number left
  EXPECT_EQ(pos, CAscii::LineEnd(line));
}

struct FieldCase {
  std::string line;
  bool token;  // ReadToken instead of ReadField
  std::string text;
  int next;
};

TEST(CAsciiFields, SeparatorsAndDoubleByteCharacters) {
  const FieldCase cases[] = {
      {"ab@cd", false, "ab", 4},            // the byte after "@" is skipped
      {"a b,c", false, "a b", 4},           // ReadField copies blanks
      {"a b,c", true, "a", 2},              // ReadToken stops at the blank
      {"abc\n", false, "abc", 3},           // the newline ends the line
      {"ab@", false, "ab", 3},              // never beyond the end
      {J("全　角,x"), false, J("全　角"), 7},  // "　" is 81 40: its "@" trail byte is no separator
      {J("ソ表,x"), true, J("ソ表"), 5},       // trail byte 5C
      {J("ｼﾙﾄ混り砂 x"), true, J("ｼﾙﾄ混り砂"), 10},  // half-width kana are printable
      {std::string("ab\x81"), false, "ab", 3},  // a lone lead byte at the end is not read past
  };
  for (const FieldCase& c : cases) {
    SCOPED_TRACE(cp932::ToUtf8(c.line));
    std::string out;
    const int next = c.token ? CAscii::ReadToken(c.line, 0, out) : CAscii::ReadField(c.line, 0, out);
    EXPECT_EQ(out, c.text);
    EXPECT_EQ(next, c.next);
  }
  EXPECT_TRUE(CAscii::IsAbsentField(" @ 3", 1));
  EXPECT_FALSE(CAscii::IsAbsentField(" @ 3", 0));
  EXPECT_FALSE(CAscii::IsAbsentField(std::string("a\0@", 3), 2));  // beyond the end of the line
}

TEST(CAsciiQuoted, OpenAndClosingQuotes) {
  std::string out = "x";
  EXPECT_EQ(CAscii::ReadQuoted("no quote\n", 0, out), 8);
  EXPECT_EQ(out, "");
  EXPECT_EQ(CAscii::ReadQuoted("\"open only\n", 0, out), 10);
  EXPECT_EQ(out, "open only");
  const std::string line = "  \"" + J("砂") + "\",\"b\"";
  EXPECT_EQ(CAscii::ReadQuoted(line, 0, out), 6);
  EXPECT_EQ(out, J("砂"));
  EXPECT_EQ(CAscii::ReadQuoted(line, 6, out), 10);
  EXPECT_EQ(out, "b");
}

TEST(CAsciiWord, LettersAndDoubleByteCharacters) {
  std::string out;
  const std::string line = "Sand" + J("砂") + "1";
  EXPECT_EQ(CAscii::ReadWord(line, 0, out), 6);
  EXPECT_EQ(out, "Sand" + J("砂"));
}

TEST(CAsciiContains, MarkerSearch) {
  EXPECT_EQ(CAscii::ContainsText("(UNIT=SI)\r\n", "(UNIT=SI)"), 1);
  EXPECT_EQ(CAscii::ContainsText("x (UNIT=SI)", "(UNIT=SI)"), 1);
  EXPECT_EQ(CAscii::ContainsText("(UNIT=CGS)", "(UNIT=SI)"), 0);
  EXPECT_EQ(CAscii::ContainsText("anything", ""), 0);
  EXPECT_EQ(CAscii::ContainsText("\"(UNIT=SI)\"\n(UNIT", "(UNIT=SI)"), 1);
  EXPECT_EQ(CAscii::ContainsText("text\n(UNIT=SI)", "(UNIT=SI)"), 0);  // past the line end
}

}  // namespace
