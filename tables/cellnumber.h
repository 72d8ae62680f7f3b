// SPDX-License-Identifier: MIT
// Numbers as the grid pages show and read them: general decimal text with at most 15 significant
// digits in the "C" locale, whatever the user's locale. Only finite plain decimal numbers (with an
// optional sign, fraction and exponent, blanks around them allowed) are numbers; "nan", "inf",
// hexadecimal and values beyond the range of a double are not.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace cellnum {

std::string Format(double value);
std::string FormatInt(long value);
// Empty text for a negative value (the pages' mark of a value not given).
std::string FormatOrEmpty(double value);
std::optional<double> Parse(std::string_view text);
// Plain decimal integers only, within the range of a 32-bit int.
std::optional<int> ParseInt(std::string_view text);

}  // namespace cellnum
