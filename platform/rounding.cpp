// SPDX-License-Identifier: MIT
#include "platform/rounding.h"

#include <cmath>

void RoundToDecimals(double* value, int decimals) {
  if (*value == 0.0) return;
  double scale = std::pow(10.0, decimals < 0 ? 0 : decimals);
  double t = scale * *value;
  double f = std::floor(t);
  *value = (t - f >= 0.5 ? std::ceil(t) : f) / scale;
}
