// SPDX-License-Identifier: MIT
// Volumetric strain after liquefaction from FL and the relative density Dr: seven strain curves
// (Dr 30, 40, ... 90 %), each a fifth-degree polynomial in FL per FL band, interpolated linearly in
// Dr. Coefficients and band edges are single-precision values widened to double, as the strain
// tables have always been stored; FL is compared in double.
#pragma once

namespace numlib {

constexpr int kStrainCurveCount = 7;  // Dr 30, 40, ... 90 %
constexpr int kStrainBandCount = 6;   // band 1 is FL >= 2 (no strain) on every curve
constexpr int kStrainCoefficientCount = 6;

enum class StrainCurveEdition {
  kCurrent,
  // The older build: powers of FL by general exponentiation, and the Dr 40 curve cut at the band
  // edges of the Dr 50 curve (0.89 instead of 0.94).
  kOlder,
};

// Meyerhof's relative density in percent, 21 sqrt(n / (sigma + 0.7)), clamped to 0 ... 100.
// n is the SPT N as the caller's edition rounds it; sigma is the effective stress in kgf/cm2.
// Not a number when n / (sigma + 0.7) is negative or undefined.
double RelativeDensity(double n, double sigma);

// Strain in percent, never negative; 0 when fl or dr is not a number. A negative FL takes the
// lowest band of each curve.
double VolumetricStrain(double fl, double dr, StrainCurveEdition edition);

// Coefficient ck of curve (1 = Dr 30 ... 7 = Dr 90) and band (1 ... 6); 0 where a curve has no
// such band or term.
double StrainCoefficient(int curve, int band, int k);

}  // namespace numlib
