// SPDX-License-Identifier: MIT
#pragma once

// The value rounded to n decimals with the program's RoundToDecimals (halves towards plus infinity:
// 0.125 -> 0.13, -0.125 -> -0.12; 0 unchanged), as a value for the pages' expressions. Every
// coefficient a parameter page computes is shown and stored through it with n = 2.
double RoundDecimals(int n, double x);
