// SPDX-License-Identifier: MIT
#include "tables/rounddecimals.h"

#include "platform/rounding.h"

// Rounds x in place to n decimals through RoundToDecimals and returns the rounded copy.
double RoundDecimals(int n, double x) {
  RoundToDecimals(&x, n);
  return x;
}
