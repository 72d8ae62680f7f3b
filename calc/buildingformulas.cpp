// SPDX-License-Identifier: MIT
#include "calc/buildingformulas.h"

#include <algorithm>
#include <cmath>

#include "calc/depthbands.h"
#include "numlib/layermembership.h"
#include "platform/checkedmath.h"

namespace building {

// Linear interpolation in the table: the loop stops at the first tabulated Fc not below fc, and k
// reaches 5 at most because fc is below 100 by then; fc 15 stops at k 3 and gives 6 + (8 − 6)·5/10
// = 7.
double FinesCorrection(double fc) {
  static constexpr double kFc[] = {0.0, 5.0, 10.0, 20.0, 50.0, 100.0};
  static constexpr double kDn[] = {0.0, 0.0, 6.0, 8.0, 11.0, 11.0};
  // A missing Fc gets no fines correction; above the table the curve stays flat.
  if (fc <= 0.0) return 0.0;
  if (fc >= 100.0) return 11.0;
  int k = 1;
  while (fc > kFc[k]) ++k;
  return kDn[k - 1] + (kDn[k] - kDn[k - 1]) * (fc - kFc[k - 1]) / (kFc[k] - kFc[k - 1]);
}

// The 2019 formula takes the stress in kN/m2, so a gravitational value is multiplied by
// convertRate first; the earlier editions divide 98 kN/m2 or 10 tf/m2 directly.
double StressCorrection(double sigmaEff, int kind, int displayUnit, double convertRate) {
  if (kind == kKind2019)
    return displayUnit == 0 ? checked::sqrt(100.0 / sigmaEff)
                            : checked::sqrt(100.0 / (sigmaEff * convertRate));
  return displayUnit == 0 ? checked::sqrt(98.0 / sigmaEff) : checked::sqrt(10.0 / sigmaEff);
}

double ResistanceRatio(double na) {
  const double root = checked::sqrt(na);
  const double ratio = 16.0 * root / (94.0 - 19.0 * std::log10(5.0));
  double power = 1.0;
  // The 14th power is built by 14 repeated products of the constant-denominator ratio.
  for (int i = 0; i < 14; ++i) power *= ratio;  // integer exponent, as the guideline writes it
  return 0.2565 * (16.0 * root / 100.0 + power);
}

double Beta1988(double fl, double z, double na, double stays) {
  if (fl > 1.0) return 1.0;
  int band;
  if (depthband::InShallowBand(z))
    band = 0;
  else if (numlib::DepthBelow(z, depthband::kShallowBottom) && numlib::DepthAtOrAbove(z, 20.0))
    band = 1;
  else
    return stays;
  // FL exactly 1 passes the first check and reads the last row; e.g. FL 0.6, z 12 m, Na 10 gives
  // row 1, band 1, column 1, so 0.1.
  const int flRow = fl <= 0.5 ? 0 : (fl <= 0.75 ? 1 : 2);
  const int naCol = na <= 8.0 ? 0 : (na <= 14.0 ? 1 : (na <= 20.0 ? 2 : 3));
  static constexpr double kTable[3][2][4] = {
      {{0.0, 0.0, 0.05, 0.1}, {0.0, 0.05, 0.1, 0.2}},
      {{0.0, 0.05, 0.1, 0.2}, {0.05, 0.1, 0.2, 0.5}},
      {{0.05, 0.1, 0.2, 0.5}, {0.1, 0.2, 0.5, 1.0}},
  };
  return kTable[flRow][band][naCol];
}

double BetaFromNa(double fl, double z, double na, int kind, double depthLimit) {
  if (fl >= 1.0 || numlib::DepthAbove(z, 0.0)) return 1.0;
  // A depth on 10 m takes the deeper polynomial, as 10 m itself does.
  if (numlib::DepthAbove(z, depthband::kShallowBottom)) {
    if (na > 25.0) return 1.0;
    const double n2 = na * na, n3 = n2 * na, n4 = n3 * na, n5 = n4 * na, n6 = n5 * na;
    return 0.00195763908 * na + 0.00290635296 * n2 - 0.000561904962 * n3 + 5.37053381e-5 * n4 -
           2.33643389e-6 * n5 + 3.94679513e-8 * n6;
  }
  // Only the editions before 2019 return 1 below the judgement limit; the 2019 polynomial applies
  // at any depth from 10 m down.
  if (kind < kKind2019 && numlib::DepthBelow(z, depthLimit)) return 1.0;
  if (na > 20.0) return 1.0;
  const double n2 = na * na, n3 = n2 * na, n4 = n3 * na, n5 = n4 * na;
  return 0.0186121927 * na - 0.00420356773 * n2 + 0.000901193865 * n3 - 6.28715867e-5 * n4 +
         1.60966185e-6 * n5;
}

double CyclicShearStrain(double fl, double l, double na) {
  // Written as a negation so that a FL that is no number also gives 0.
  if (!(fl < 1.0)) return 0.0;
  static constexpr double kStrain[5] = {0.5, 1.0, 2.0, 4.0, 8.0};
  // Na on each strain curve as a polynomial in t, highest power first.
  static constexpr double kCurve[5][6] = {
      {-2161.0, 2782.2, -969.64, -177.34, 186.51, -8.7004},
      {-3071.7, 3963.9, -1445.7, -113.55, 172.98, -8.2093},
      {2555.5, -4502.8, 3233.4, -1232.7, 261.81, -10.337},
      {4211.1, -7063.5, 4676.0, -1545.2, 259.78, -9.5875},
      {5011.4, -8102.7, 5070.9, -1537.1, 226.96, -8.0018},
  };
  const double t = std::min(l, 0.5);
  double curveNa[5];
  for (int k = 0; k < 5; ++k) {
    double v = 0.0;
    // Horner evaluation of curve k at t, which caps L at 0.5.
    for (double c : kCurve[k]) v = v * t + c;
    curveNa[k] = v;
  }
  double strain = kLargestCyclicStrain;
  // The first curve, from 1 % upwards, whose Na lies below na is interpolated with the curve above
  // it; when none does, the strain stays at 8 %.
  for (int k = 1; k <= 4; ++k) {
    if (curveNa[k] < na) {
      strain = kStrain[k] + (na - curveNa[k]) / (curveNa[k - 1] - curveNa[k]) * (kStrain[k - 1] - kStrain[k]);
      break;
    }
  }
  // An Na far above the 0.5 % curve extrapolates below 0, which is cut to 0.
  return strain < 0.0 ? 0.0 : strain;
}

}  // namespace building
