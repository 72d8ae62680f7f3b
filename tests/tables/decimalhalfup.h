// SPDX-License-Identifier: MIT
// Exact decimal products and decimal half-up rounding, the independent reference the coefficient
// tests compare the pages' rounding with.
#pragma once

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace decimaltest {

// An exact decimal: mantissa · 10^-scale.
struct Decimal {
  std::int64_t mantissa;
  int scale;
};

inline Decimal D(const char* text) {
  Decimal d{0, 0};
  bool fraction = false;
  for (const char* p = text; *p; ++p) {
    if (*p == '.') {
      fraction = true;
      continue;
    }
    d.mantissa = d.mantissa * 10 + (*p - '0');
    if (fraction) ++d.scale;
  }
  return d;
}

inline Decimal operator*(Decimal a, Decimal b) { return {a.mantissa * b.mantissa, a.scale + b.scale}; }
inline bool operator<=(Decimal a, Decimal b) {
  while (a.scale < b.scale) a = a * Decimal{10, 1};
  while (b.scale < a.scale) b = b * Decimal{10, 1};
  return a.mantissa <= b.mantissa;
}

// Decimal half-up to two places, as a double.
inline double HalfUp2(Decimal d) {
  std::int64_t m = d.mantissa;
  int scale = d.scale;
  for (; scale < 2; ++scale) m *= 10;
  std::int64_t divisor = 1;
  for (; scale > 2; --scale) divisor *= 10;
  const std::int64_t rounded = (m + divisor / 2) / divisor;
  return std::strtod(
      (std::to_string(rounded / 100) + "." + std::to_string(100 + rounded % 100).substr(1)).c_str(), nullptr);
}

inline double Value(Decimal d) { return static_cast<double>(d.mantissa) / std::pow(10.0, d.scale); }

}  // namespace decimaltest
