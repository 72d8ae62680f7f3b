// SPDX-License-Identifier: MIT
#include "calc/portformulas.h"

#include <algorithm>

#include "document/seismicrules.h"
#include "platform/checkedmath.h"

namespace port {

double EquivalentN65(double n, double sigmaKn) {
  // At 65 kN/m2 N is unchanged. For example, N 10 at 165 gives 8.1/1.41 = 5.74; a negative result
  // is floored at 0.
  const double n65 = (n - 0.019 * (sigmaKn - 65.0)) / (0.0041 * (sigmaKn - 65.0) + 1.0);
  return n65 < 0.0 ? 0.0 : n65;
}

// Fc up to 5 is class 0, and Fc below 15 is class 1 whatever Ip is. From Fc 15 up, Ip decides:
// below 10 is class 1, 10 to under 20 is class 2, and 20 or more is class 3.
int SoilClass(double fc, double ip) {
  if (fc <= 5.0) return 0;
  if (fc < 15.0) return 1;
  if (ip < 10.0) return 1;
  if (ip < 20.0) return 2;
  return 3;
}

// Fc 5 gives 1.0 and Fc 10 gives 0.75; from Fc 15 on, the factor is held at 0.5.
double FinesFactor(double fc) { return fc < 15.0 ? 1.0 - 0.05 * (fc - 5.0) : 0.5; }

double PlasticityCorrectedN(double n, double ip) { return n + 8.0 + 0.4 * (ip - 10.0); }

double RelativeDensity(double n, double sigmaKn) {
  return 0.16 * checked::sqrt(170.0 * n / (sigmaKn + 70.0));
}

// Classes 2 and 3 take -0.3 and leave dr untouched. Otherwise dr below 2/7 gives 0; above that, d1
// falls from 0 at 2/7 to -0.5 at dr 1.
double WaveCountExponent(int soilClass, double* dr) {
  if (soilClass >= 2) return -0.3;
  if (*dr < 2.0 / 7.0) return 0.0;
  *dr = std::min(*dr, 1.0);
  return 0.2 - 0.7 * *dr;
}

// Multiplying nef^d1 by 5^-d1 gives (nef/5)^d1, which is 1 at nef 5 whatever d1 is.
double WaveCountCorrection(double nef, double d1) { return checked::pow(nef, d1) * checked::pow(5.0, -d1); }

// With equal zones, that zone is the rank, and the case is 2 when the second N is no larger.
// Otherwise the second zone decides: 1 or 2 is kept (case 2); 3 becomes 0 when the first zone is
// 0, else 3. Any other second zone gives rank 3, case 1 if the first zone is 3 and case 3 if not.
RankCase Class2RankCase(int a, int b, double nFirst, double nSecond) {
  if (a == b) return {b, nSecond <= nFirst ? 2 : 1};
  if (b == 1 || b == 2) return {b, 2};
  if (b == 3) return a == 0 ? RankCase{0, 1} : RankCase{3, 2};
  return {3, a == 3 ? 1 : 3};
}

}  // namespace port

namespace reclaim {

double EstimatedAcceleration(double f, double base, int waveKind) {
  // The same lines as the reclaimed-land page; only the base outside 200 and 250 counts as 300 here.
  const double item = base == 200.0 || base == 250.0 ? base : 300.0;
  return seismicrule::EstimatedAcceleration(f, item, waveKind);
}

// At z 10 the factor is 0.81 for wave 0 and 0.74 for any other wave.
double DepthFactor(double z, int waveKind) { return waveKind == 0 ? 1.0 - 0.019 * z : 1.0 - 0.026 * z; }

double EquivalentN(double n, double sigmaKgf) {
  // At 0.66 kgf/cm2 N' equals N; the result is not floored here, but ChartN floors it.
  return (n - 1.828 * (sigmaKgf - 0.66)) / (0.399 * (sigmaKgf - 0.66) + 1.0);
}

// The retest class is tried first, so its Fc-and-Ip test wins over the Fc rows. Fc exactly 5 takes
// the division row, where 1.25 − 0.25 = 1 gives N' unchanged; Fc 10 divides by 0.75.
double ChartN(double n, double nPrime, double fc, double ip, bool* retest) {
  *retest = false;
  double neq;
  if (fc >= 15.0 && ip >= 10.0 && ip < 20.0) {
    neq = n + 8.0 + 0.4 * (ip - 10.0);
    *retest = true;
  } else if (fc < 5.0) {
    neq = nPrime;
  } else if (fc < 15.0) {
    neq = nPrime / (1.25 - 0.05 * fc);
  } else if (ip >= 20.0) {
    neq = n + 8.0 + 0.4 * (ip - 10.0);
  } else {
    neq = nPrime / 0.5;
  }
  return neq < 0.0 ? 0.0 : neq;
}

}  // namespace reclaim
