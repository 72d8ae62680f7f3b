// SPDX-License-Identifier: MIT
#pragma once

// Rounds *value in place to `decimals` decimals (0 or more). A fraction of exactly one half rounds
// toward plus infinity, for negative values too (-1.25 -> -1.2, -2.5 -> -2); 0 stays 0. Rounding a
// value already rounded to the same decimals leaves it unchanged.
void RoundToDecimals(double* value, int decimals);
