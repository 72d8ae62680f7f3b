// SPDX-License-Identifier: MIT
#pragma once

// The value rounded to n decimals, halves towards plus infinity, the rounding applied twice so a
// product like 0.15 * 1.2 that lands just below a half still rounds up (0.125 -> 0.13,
// -0.125 -> -0.12). 0 is returned unchanged. Every coefficient a parameter page computes is shown
// and stored through it with n = 2.
double RoundDecimals(int n, double x);
