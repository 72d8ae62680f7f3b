// SPDX-License-Identifier: MIT
#include "platform/cp932text.h"

#include <gtest/gtest.h>

namespace {

TEST(Cp932Text, LeadBytesAndKana) {
  EXPECT_TRUE(cp932::IsLeadByte(0x81));
  EXPECT_TRUE(cp932::IsLeadByte(0x9F));
  EXPECT_TRUE(cp932::IsLeadByte(0xE0));
  EXPECT_TRUE(cp932::IsLeadByte(0xFC));
  EXPECT_FALSE(cp932::IsLeadByte(0x80));
  EXPECT_FALSE(cp932::IsLeadByte(0xA0));
  EXPECT_FALSE(cp932::IsLeadByte(0xDF));  // half-width kana, single byte
  EXPECT_FALSE(cp932::IsLeadByte(0xFD));
  EXPECT_FALSE(cp932::IsLeadByte('A'));
  EXPECT_TRUE(cp932::IsHalfWidthKana(0xB1));
  EXPECT_FALSE(cp932::IsHalfWidthKana(0x81));
}

// Characters that old Shift_JIS tables reject (Ⅰ, ㎡), half-width kana, and trail bytes that look
// like '\' or '@' must all come back byte for byte.
TEST(Cp932Text, RoundTripKeepsEveryByte) {
  const std::string utf8 = "Ⅰ㎡ｼﾙﾄ表ソ能　道路";
  const std::string cp = cp932::FromUtf8(utf8);
  EXPECT_EQ(cp, "\x87\x54\x87\x75\xBC\xD9\xC4\x95\x5C\x83\x5C\x94\x5C\x81\x40\x93\xB9\x98\x48");
  EXPECT_EQ(cp932::ToUtf8(cp), utf8);
}

TEST(Cp932Text, PinnedLiterals) {
  EXPECT_EQ(cp932::FromUtf8("補正係数"), "\x95\xE2\x90\xB3\x8C\x57\x90\x94");
  EXPECT_EQ(cp932::FromUtf8("建1988"), "\x8C\x9A" "1988");
}

TEST(Cp932Text, UnconvertibleCharactersAreReplacedNotDropped) {
  EXPECT_EQ(cp932::FromUtf8("a\xF0\x9F\x98\x80z"), "a?z");  // an emoji has no cp932 form
  EXPECT_EQ(cp932::ToUtf8("a\x81"), "a\xEF\xBF\xBD");        // a lone lead byte at the end
}

TEST(Cp932Text, CutNeverSplitsADoubleByteCharacter) {
  const std::string text = "A\x93\xB9\x98\x48" "B";  // A道路B
  struct Case {
    std::size_t max;
    std::string expected;
  } cases[] = {{0, ""}, {1, "A"}, {2, "A"}, {3, "A\x93\xB9"}, {4, "A\x93\xB9"},
               {5, "A\x93\xB9\x98\x48"}, {6, text}, {100, text}};
  for (const Case& c : cases) EXPECT_EQ(cp932::Cut(text, c.max), c.expected) << "max " << c.max;
  // Half-width kana are single bytes and may be cut anywhere.
  EXPECT_EQ(cp932::Cut("\xBC\xD9\xC4", 2), "\xBC\xD9");
  // A dangling lead byte at the end is kept only as far as the limit allows.
  EXPECT_EQ(cp932::FitLength("A\x81", 2), 2u);
}

}  // namespace
