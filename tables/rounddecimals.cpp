// SPDX-License-Identifier: MIT
#include "tables/rounddecimals.h"

#include <cmath>

namespace {
double RoundOnce(int n, double x) {
  const double scale = std::pow(10.0, n);
  const double y = x * scale;
  return (y - std::floor(y) >= 0.5 ? std::ceil(y) : std::floor(y)) / scale;
}
}  // namespace

double RoundDecimals(int n, double x) {
  if (x == 0.0) return x;
  return RoundOnce(n, RoundOnce(n, x));
}
