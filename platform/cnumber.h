// SPDX-License-Identifier: MIT
// Numbers in files, INI values and cells are always read and written in the "C" locale, whatever
// locale the process runs in (Qt switches the process to the user's locale).
#pragma once

#include <cstdarg>
#include <optional>
#include <string>
#include <string_view>

namespace cnum {

// atof/atol semantics: leading blanks skipped, the longest valid prefix used, 0 when there is none.
// A number beyond the range of double is no number either (0); one that underflows stays a number.
double ToDouble(std::string_view text);
long ToLong(std::string_view text);

// The leading number as ToDouble reads it, or as atoi reads an int (0 when there is none); empty
// when that number is beyond the range of the type, so that a reader can refuse it.
std::optional<double> LeadingDouble(std::string_view text);
std::optional<int> LeadingInt(std::string_view text);

// A whole field that is a decimal number (blanks around it allowed); nan, inf, hexadecimal and a
// number beyond the range of the type are not numbers. Empty optional otherwise.
std::optional<double> ParseDouble(std::string_view text);
std::optional<long> ParseLong(std::string_view text);

// A number as the table pages show it in their cells and edits: general decimal text with at most
// 15 significant digits ("%.15g"). What a page gives back for a value it shows is ParseDouble of
// this text (nothing for nan, inf, or a value that rounds beyond the range of a double).
std::string FormatShown(double value);

// printf-style formatting in the "C" locale.
std::string Format(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string FormatV(const char* format, va_list args) __attribute__((format(printf, 1, 0)));

}  // namespace cnum
