// SPDX-License-Identifier: MIT
// One value of a unit weight or a stress converted between the unit systems, as a document is
// converted (CAsciiDB::ConvertUnits) and as the calculation derives its gravitational bounds.
#pragma once

#include "platform/rounding.h"

// direction 0: CGS → SI (× convertRate); otherwise SI → CGS (÷ convertRate). Rounded to 3 decimals.
inline double ConvertedUnitValue(double value, int direction, double convertRate) {
  double converted = direction == 0 ? value * convertRate : value / convertRate;
  RoundToDecimals(&converted, 3);
  return converted;
}
