// SPDX-License-Identifier: MIT
#include "views/canvas/textbuffer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>

namespace {

// Formats the value with the format chosen for width 5 into the shared text buffer and returns
// what the buffer then holds.
std::string Shown(double value, bool bracket) {
  FormatToBuffer(g_TextBuffer, FormatFixedWidth(value, 5, bracket).c_str(), value);
  return g_TextBuffer;
}

TEST(FormatFixedWidthTest, WidthFiveFormats) {
  struct Case {
    double value;
    const char* format;
    const char* shown;
  };
  // The decimals shrink as the integer part grows; from 123456 up the format is a fixed exponent
  // text with no conversion, so the value is not printed. The format is chosen before rounding, so
  // 9.9996 prints as "10.000", six characters.
  const Case cases[] = {
      {0.0, "%5.3f", "0.000"},      {0.75, "%5.3f", "0.750"},     {12.5, "%5.2f", "12.50"},
      {250.0, "%5.1f", "250.0"},    {1234.0, "%5.0f", " 1234"},   {99999.0, "%5.0f", "99999"},
      {123456.0, " 1E+5", " 1E+5"}, {960000.0, "10E+5", "10E+5"}, {1e10, " 1E+10", " 1E+10"},
      {9.9996, "%5.3f", "10.000"},  {99.996, "%5.2f", "100.00"},  {0.00004, "%5.3f", "0.000"},
      {-1.5, "%5.3f", "-1.500"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FormatFixedWidth(c.value, 5, false), c.format) << c.value;
    EXPECT_EQ(Shown(c.value, false), c.shown) << c.value;
    EXPECT_EQ(FormatFixedWidth(c.value, 5, true), std::string("[") + c.format + "]") << c.value;
    EXPECT_EQ(Shown(c.value, true), std::string("[") + c.shown + "]") << c.value;
  }
}

TEST(FormatFixedWidthTest, NotANumberAndInfinityTakeTheNonPositiveFormat) {
  // A value that is neither finite nor positive falls to the three-decimal format, as -1.5 does
  // above.
  EXPECT_EQ(FormatFixedWidth(std::nan(""), 5, false), "%5.3f");
  EXPECT_EQ(FormatFixedWidth(std::numeric_limits<double>::infinity(), 5, false), "%5.3f");
  EXPECT_EQ(FormatFixedWidth(2.0, 7, false), "%7.5f");
  EXPECT_EQ(FormatFixedWidth(1234567.0, 7, false), "%7.0f");
}

TEST(FormatToBufferTest, LongTextIsCutAndTerminated) {
  const std::string longText(20000, 'x');
  const int length = FormatToBuffer(g_TextBuffer, "%s", longText.c_str());
  // The return value is the full formatted length, while the buffer keeps kTextBufferSize − 1
  // characters and its terminator.
  EXPECT_EQ(length, 20000);
  EXPECT_EQ(std::strlen(g_TextBuffer), kTextBufferSize - 1);
}

}  // namespace
