// SPDX-License-Identifier: MIT
// The program-wide scratch buffer into which a label is formatted or copied just before it is drawn,
// and the fixed-width number format of the figures. Not reentrant: a routine draws the text it put
// into the buffer before it formats the next one, and calls nothing else that uses the buffer in
// between (DigitFromRight of the soil patterns does).
#pragma once

#include <cstddef>
#include <string>

constexpr std::size_t kTextBufferSize = 10242;  // bytes, terminator included
// cp932 or UTF-8 text as the caller put it, NUL-terminated; initially all zero.
extern char g_TextBuffer[kTextBufferSize];

// A printf format for one double that fills `width` characters (width 3 or more): decimals
// width - c - 2 for a value with leading-digit exponent c (at least 0, at most width - 2); width - 2
// decimals for a value <= 0, NaN or infinity. A value of 10^width or more gets the finished text in
// exponent form instead ("%2.0fE+%d" of mantissa and exponent for width 5: 123456 -> " 1E+5"),
// which contains no conversion any more. With bracket the result is enclosed in "[" and "]".
// Meant for FormatToBuffer with the same value.
std::string FormatFixedWidth(double value, int width, bool bracket);

// Formats the arguments with `format` into buffer (kTextBufferSize bytes, always g_TextBuffer);
// a longer text is cut and stays NUL-terminated. Returns the length the complete text has.
int FormatToBuffer(char* buffer, const char* format, ...);
