// SPDX-License-Identifier: MIT
#include "numlib/ostracalc.h"
#include "numlib/settlement.h"
#include "numlib/straincurves.h"

extern "C" __attribute__((visibility("default"))) void setev(
    std::int32_t* nCurves, std::int32_t* nBands, double* c0, double* c1, double* c2, double* c3,
    double* c4, double* c5, std::int32_t* n, double* FL, double* N, double* sigma,
    double* strain) {
  using numlib::kStrainBandCount;
  using numlib::kStrainCurveCount;
  const int curves = *nCurves;
  const int bands = *nBands;
  double* const tables[] = {c0, c1, c2, c3, c4, c5};
  // All six tables are zeroed over curves × bands entries, but only when both sizes are positive.
  if (curves >= 1 && bands >= 1) {
    for (double* table : tables) {
      for (int k = 0; k < curves * bands; ++k) table[k] = 0.0;
    }
  }
  // Tables too small for the curves would be written past their end: give no strain instead.
  if (curves < kStrainCurveCount || bands < kStrainBandCount) {
    // The n strain outputs are set to 0 and the tables stay zeroed.
    for (int j = 0; j < *n; ++j) strain[j] = 0.0;
    return;
  }
  for (int k = 0; k < numlib::kStrainCoefficientCount; ++k) {
    for (int curve = 1; curve <= kStrainCurveCount; ++curve) {
      for (int band = 1; band <= kStrainBandCount; ++band) {
        // The layout is band-major: index (band - 1) × curves + (curve - 1). With curves = 8,
        // curve 2 in band 3 sits at 2 × 8 + 1 = 17.
        tables[k][(band - 1) * curves + (curve - 1)] = numlib::StrainCoefficient(curve, band, k);
      }
    }
  }
  // The strains are filled with the current curve edition.
  numlib::FillStrains(*n, FL, N, sigma, strain, numlib::StrainCurveEdition::kCurrent);
}
