// SPDX-License-Identifier: MIT
#include "calc/roadformulas.h"

#include "calc/depthbands.h"
#include "platform/checkedmath.h"

namespace roadfl {

double NormalisedN(double n, double sigmaEff, int standard, int displayUnit) {
  // In the other display unit, σ'/10 is used; gas in kN/m2 uses σ'/98. For example, N 10 at 100
  // kN/m2 gives 1700/170 = 10.
  if (displayUnit != 0) return 1.7 * n / (sigmaEff / 10.0 + 0.7);
  if (standard == kRoadFamilyGas) return 1.7 * n / (sigmaEff / 98.0 + 0.7);
  return 170.0 * n / (sigmaEff + 70.0);
}

FinesCoefficients SandFinesCoefficients(double fc) {
  // A missing Fc must not pick the high-fines row: judge it as clean sand (the lower strength).
  if (fc < 10.0) return {1.0, 0.0};
  // The rows meet at Fc 10 (c1 1, c2 0) and at Fc 60 (c1 2).
  if (fc < 60.0) return {(fc + 40.0) / 50.0, (fc - 10.0) / 18.0};
  return {fc / 20.0 - 1.0, (fc - 10.0) / 18.0};
}

double H29FinesFactor(double fc) {
  if (fc < 10.0) return 1.0;
  // Continuous at the row edges: Fc 10 gives 1, and Fc 40 gives 2 from either row.
  if (fc < 40.0) return (fc + 20.0) / 30.0;
  return (fc - 16.0) / 12.0;
}

// A factor of 1 returns N1 unchanged.
double H29CorrectedN(double n1, double cfc) { return cfc * (n1 + 2.47) - 2.47; }

// D50 2 leaves N1 unchanged; D50 20 scales it by 0.64.
double GravelCorrectedN(double n1, double d50) { return (1.0 - 0.36 * checked::log10(d50 / 2.0)) * n1; }

bool IsGravel(int standard, int formulaKind, double d50) {
  // D50 of 2 or more is gravel under every standard, H29 included.
  if (d50 >= 2.0) return true;
  // Without a measured D50 the gravel formula has nothing to work with; such a test is sand.
  return standard != kRoadFamilyH29 && formulaKind == 1 && d50 > 0.0;
}

double RoadRL(double na) {
  double rl = 0.0882 * checked::sqrt(na / 1.7);
  // The extra term starts at Na 14, so RL keeps rising faster above it.
  if (na >= 14.0) rl += 1.6e-6 * checked::pow(na - 14.0, 4.5);
  return rl;
}

double H29RL(double na) {
  if (na >= 14.0) return RoadRL(na);
  // At Na 14 both branches give 0.0882·√(14/1.7), so H29 joins RoadRL without a step.
  return 0.0882 * checked::sqrt((0.85 * na + 2.1) / 1.7);
}

double StrengthRatioRL(int standard, double na) {
  return standard == kRoadFamilyH29 ? H29RL(na) : RoadRL(na);
}

double TypeIICorrection(double rl) {
  // 1.0 up to RL 0.1, rising linearly to 1.99 at 0.4, then 2.0 above.
  if (rl <= 0.1) return 1.0;
  if (rl <= 0.4) return 3.3 * rl + 0.67;
  return 2.0;
}

double ReductionFactor(double fl, double r, double z, bool deepAllowed) {
  int column;
  // The shallow band picks its column by R at 0.3; deeper points use column 2 only when allowed
  // and otherwise get 1.0.
  if (depthband::InShallowBand(z))
    column = r <= 0.3 ? 0 : 1;
  else if (deepAllowed)
    column = 2;
  else
    return 1.0;
  static constexpr double kTable[3][3] = {
      {0.0, 1.0 / 6.0, 1.0 / 3.0},        // FL <= 1/3
      {1.0 / 3.0, 2.0 / 3.0, 2.0 / 3.0},  // 1/3 < FL <= 2/3
      {2.0 / 3.0, 1.0, 1.0},              // 2/3 < FL <= 1
  };
  // For example, FL 0.5 with R 0.35 in the shallow band gives 2/3; FL above 1 gives 1.0.
  if (fl <= 1.0 / 3.0) return kTable[0][column];
  if (fl <= 2.0 / 3.0) return kTable[1][column];
  if (fl <= 1.0) return kTable[2][column];
  return 1.0;
}

}  // namespace roadfl
