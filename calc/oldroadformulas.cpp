// SPDX-License-Identifier: MIT
#include "calc/oldroadformulas.h"

#include "calc/depthbands.h"
#include "document/seismicrules.h"
#include "numlib/layermembership.h"
#include "platform/checkedmath.h"

namespace oldroad {

double StressKgfPerCm2(double sigmaEff, int displayUnit, double convertRate) {
  // Both units divide by 10; in unit 0 the value is divided by the conversion rate first. For
  // example, a stored 100 in a non-zero unit gives 10.
  return displayUnit == 0 ? sigmaEff / convertRate / 10.0 : sigmaEff / 10.0;
}

double StrengthR1(double n, double sigmaKgf) { return 0.0882 * checked::sqrt(n / (sigmaKgf + 0.7)); }

double StrengthR2(double d50) {
  // A D50 at or below 0.05, including a missing one below 0, takes 0.19. For example, a D50 of
  // 0.35 gives 0.225·log10(1) = 0, and above 0.6 the fixed −0.05 applies.
  if (d50 <= 0.05) return 0.19;
  if (d50 <= 0.6) return 0.225 * checked::log10(0.35 / d50);
  return -0.05;
}

// For example, Fc 50 gives 0.004·50 − 0.16 = 0.04, and Fc 40 or less gives 0.
double StrengthR3(double fc) { return fc > 40.0 ? 0.004 * fc - 0.16 : 0.0; }

double SeismicLoad(double z, double ks, double sigmaV, double sigmaEff) {
  // For example, z = 10 gives rd = 0.85.
  const double rd = 1.0 - 0.015 * z;
  return rd * ks * sigmaV / sigmaEff;
}

double EffectiveSeismicCoef(double computed, double direct) {
  return seismicrule::DirectKsInForce(direct) ? direct : computed;
}

double ReductionFactor(double fl, double z, double depthLimit) {
  int column;
  if (depthband::InShallowBand(z))
    column = 0;
  else if (numlib::DepthAtOrAbove(z, depthLimit))
    column = 1;
  else
    return 1.0;
  static constexpr double kTable[3][2] = {
      {0.0, 1.0 / 3.0},        // FL <= 0.6
      {1.0 / 3.0, 2.0 / 3.0},  // 0.6 < FL <= 0.8
      {2.0 / 3.0, 1.0},        // 0.8 < FL <= 1.0
  };
  if (fl <= 0.6) return kTable[0][column];
  if (fl <= 0.8) return kTable[1][column];
  if (fl <= 1.0) return kTable[2][column];
  return 1.0;
}

}  // namespace oldroad
