// SPDX-License-Identifier: MIT
#include "numlib/straincurves.h"

#include <cmath>
#include <limits>

namespace numlib {
namespace {

// One FL band of a strain curve: the strain is c0 + c1·FL + … + c5·FL^5, and each coefficient is
// widened from float when it is used.
struct StrainBand {
  float lower;  // the band holds lower <= FL < the next higher band's lower edge (2 for band 2)
  float c[kStrainCoefficientCount];
};

// Bands are stored from the highest lower edge down. The entry at bandCount - 1 is the lowest
// band, and it is taken without testing its edge, so its `lower` value (kNoLowerEdge or 0.0) is
// never compared.
struct StrainCurve {
  int bandCount;                               // bands below FL 2, that is bands 2 ... bandCount + 1
  // Five slots. Only Dr 30 fills all of them; the other curves leave zero-initialised entries past
  // bandCount, and nothing reads those.
  StrainBand bands[kStrainBandCount - 1];      // band 2 first
};

// Marks the lowest band of Dr 30 only. CurveStrain falls through to the lowest band without
// comparing its edge, so this value has no effect on the result.
constexpr float kNoLowerEdge = -std::numeric_limits<float>::infinity();

// Curves in order Dr 30, 40, ... 90. The lowest band of each curve also takes a negative FL.
constexpr StrainCurve kCurves[kStrainCurveCount] = {
    // Dr 30
    {5,
     {{1.4f, {1.47f, -0.86833f, -0.1f, 0.083333f, 0.0f, 0.0f}},
      {1.0f, {330.99f, -1044.17f, 1311.92f, -819.001f, 253.854f, -31.25f}},
      {0.98f, {154.13f, -151.8f, 0.0f, 0.0f, 0.0f, 0.0f}},
      {0.96f, {9.446f, -4.15f, 0.0f, 0.0f, 0.0f, 0.0f}},
      {kNoLowerEdge, {5.462f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f}}}},
    // Dr 40
    {4,
     {{1.4f, {1.47f, -0.86833f, -0.1f, 0.083333f, 0.0f, 0.0f}},
      {1.0f, {59.038f, -124.26f, 87.6f, -20.583f, 0.0f, 0.0f}},
      {0.94f, {-3149.97f, 9360.94f, -9191.73f, 2982.31f, 0.0f, 0.0f}},
      {0.0f, {4.584f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f}}}},
    // Dr 50
    {4,
     {{1.4f, {1.055f, -0.17333f, -0.53125f, 0.17708f, 0.0f, 0.0f}},
      {1.0f, {42.299f, -88.381f, 62.037f, -14.542f, 0.0f, 0.0f}},
      {0.89f, {-6507.64f, 25946.5f, -38556.3f, 25322.5f, -6203.7f, 0.0f}},
      {0.0f, {3.537f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f}}}},
    // Dr 60
    {4,
     {{1.6f, {0.52f, -0.26f, 0.0f, 0.0f, 0.0f, 0.0f}},
      {0.9f, {60.069f, -158.17f, 157.07f, -69.286f, 11.414f, 0.0f}},
      {0.8f, {1715.55f, -8687.96f, 16455.9f, -13789.7f, 4311.7f, 0.0f}},
      {0.0f, {2.784f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f}}}},
    // Dr 70
    {4,
     {{1.6f, {0.5f, -0.25f, 0.0f, 0.0f, 0.0f, 0.0f}},
      {0.9f, {15.239f, -29.712f, 19.752f, -4.4349f, 0.0f, 0.0f}},
      {0.65f, {-30.631f, 127.91f, -161.96f, 65.754f, 0.0f, 0.0f}},
      {0.0f, {2.14f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f}}}},
    // Dr 80
    {3,
     {{1.6f, {0.356f, -0.178f, 0.0f, 0.0f, 0.0f, 0.0f}},
      {0.45f, {-1.6267f, 18.623f, -34.456f, 24.64f, -7.129f, 0.56299f}},
      {0.0f, {1.74f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f}}}},
    // Dr 90
    {3,
     {{1.6f, {0.26f, -0.13f, 0.0f, 0.0f, 0.0f, 0.0f}},
      {0.4f, {0.23122f, 7.7837f, -18.025f, 15.495f, -5.8592f, 0.80511f}},
      {0.0f, {1.311f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f}}}},
};

constexpr int kDr40Curve = 1;
constexpr int kDr40OlderBand = 2;  // index into bands[] of the band the older build cuts at 0.89
constexpr float kDr40OlderEdge = 0.89f;

// CurveStrain tests this edge before any band, so FL of 2 or more gives 0 on every curve.
constexpr float kBandOneEdge = 2.0f;  // FL at or above it gives no strain on any curve

// Sums c0 plus ck·FL^k in double. The older edition uses std::pow for each term, and the current
// one builds the powers by repeated multiplication, so the two can differ in the last bits.
// Example: Dr 90, top band, FL 1.0 gives 0.26 - 0.13 = 0.13.
double Polynomial(const StrainBand& band, double fl, StrainCurveEdition edition) {
  double sum = static_cast<double>(band.c[0]);
  if (edition == StrainCurveEdition::kOlder) {
    for (int k = 1; k < kStrainCoefficientCount; ++k) {
      sum += static_cast<double>(band.c[k]) * std::pow(fl, static_cast<double>(k));
    }
  } else {
    // power holds FL^k for term k and is multiplied by FL after each term.
    double power = fl;
    for (int k = 1; k < kStrainCoefficientCount; ++k) {
      sum += static_cast<double>(band.c[k]) * power;
      power *= fl;
    }
  }
  return sum;
}

// P_x(FL) of curve index (0 = Dr 30 ... 6 = Dr 90).
double CurveStrain(int curve, double fl, StrainCurveEdition edition) {
  if (fl >= static_cast<double>(kBandOneEdge)) return 0.0;
  const StrainCurve& shape = kCurves[curve];
  // Scans the upper bands from the highest edge down, and the first edge that FL reaches wins.
  // Example: Dr 30 with FL 0.99 fails 1.4 and 1.0, meets 0.98, and gives 154.13 - 151.8 × 0.99 ≈
  // 3.848.
  const int lowest = shape.bandCount - 1;
  for (int b = 0; b < lowest; ++b) {
    float edge = shape.bands[b].lower;
    if (edition == StrainCurveEdition::kOlder && curve == kDr40Curve && b == kDr40OlderBand) {
      edge = kDr40OlderEdge;
    }
    if (fl >= static_cast<double>(edge)) return Polynomial(shape.bands[b], fl, edition);
  }
  // Reached for FL below every tested edge, including a negative FL.
  return Polynomial(shape.bands[lowest], fl, edition);
}

}  // namespace

double RelativeDensity(double n, double sigma) {
  // 0.7 is the float value widened to double, so the sum differs slightly from sigma + 0.7
  // computed in double. Example: n 9 with sigma about 0.3 gives about 21 × 3 = 63.
  double dr = 21.0 * std::sqrt(n / (sigma + static_cast<double>(0.7f)));
  if (dr > 100.0) dr = 100.0;
  // A NaN from sqrt fails both comparisons and is returned unchanged.
  if (dr <= 0.0) dr = 0.0;
  return dr;
}

double VolumetricStrain(double fl, double dr, StrainCurveEdition edition) {
  if (std::isnan(fl) || std::isnan(dr)) return 0.0;
  double strain = 0.0;
  // Below Dr 30 the Dr 30 curve is used as it is, with no extrapolation.
  if (dr < 30.0) {
    strain = CurveStrain(0, fl, edition);
  } else if (dr < 90.0) {
    int curve = 0;  // the curve at the multiple of 10 at or below Dr
    while (dr >= 40.0 + 10.0 * curve) ++curve;
    const double x = 30.0 + 10.0 * curve;
    const double below = CurveStrain(curve, fl, edition);
    const double above = CurveStrain(curve + 1, fl, edition);
    strain = below + (dr - x) * (above - below) / 10.0;
  } else {
    const double top = CurveStrain(kStrainCurveCount - 1, fl, edition);
    // Falls linearly from the Dr 90 strain to zero at Dr 100. Dr 95 gives half the Dr 90 value,
    // and beyond 100 the result turns negative and is clamped below.
    strain = top + (dr - 90.0) * (0.0 - top) / 10.0;
  }
  // Written as a negated test so that NaN, as well as a negative polynomial value, becomes 0.
  if (!(strain > 0.0)) strain = 0.0;
  return strain;
}

// curve and band are 1-based. Band 1 (FL ≥ 2) has no stored coefficients, so band b reads bands[b
// - 2]. Example: curve 2, band 5 reads the Dr 40 constant band, while band 6 fails the bandCount
// test and returns 0.
double StrainCoefficient(int curve, int band, int k) {
  if (curve < 1 || curve > kStrainCurveCount || band < 2 || k < 0 || k >= kStrainCoefficientCount) {
    return 0.0;
  }
  const StrainCurve& shape = kCurves[curve - 1];
  if (band - 2 >= shape.bandCount) return 0.0;
  return static_cast<double>(shape.bands[band - 2].c[k]);
}

}  // namespace numlib
