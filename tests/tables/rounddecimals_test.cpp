// SPDX-License-Identifier: MIT
#include "tables/rounddecimals.h"

#include <gtest/gtest.h>

namespace {

// Halves go up, towards plus infinity, on both signs: 0.125 gives 0.13 but -0.125 gives -0.12 and
// -0.375 gives -0.37.
TEST(RoundDecimals, HalvesRoundTowardsPlusInfinity) {
  struct Case {
    double x, expected;
  } cases[] = {{0.125, 0.13},  {-0.125, -0.12}, {0.0, 0.0},   {0.124999, 0.12},
               {0.15 * 1.2, 0.18}, {1.0, 1.0},   {-0.375, -0.37}, {0.3500000000001, 0.35}};
  for (const Case& c : cases) EXPECT_NEAR(RoundDecimals(2, c.x), c.expected, 1e-12) << c.x;
}

}  // namespace
