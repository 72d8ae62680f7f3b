// SPDX-License-Identifier: MIT
#include "tables/cellnumber.h"

#include <limits>

#include "platform/cnumber.h"

namespace cellnum {

std::string Format(double value) { return cnum::FormatShown(value); }

std::string FormatInt(long value) { return std::to_string(value); }

std::string FormatOrEmpty(double value) { return value < 0 ? std::string() : Format(value); }

std::optional<double> Parse(std::string_view text) { return cnum::ParseDouble(text); }

std::optional<int> ParseInt(std::string_view text) {
  const std::optional<long> value = cnum::ParseLong(text);
  if (!value || *value < std::numeric_limits<int>::min() || *value > std::numeric_limits<int>::max())
    return std::nullopt;
  return static_cast<int>(*value);
}

}  // namespace cellnum
