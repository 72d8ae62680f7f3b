// SPDX-License-Identifier: MIT
#include "numlib/vrndll/MapConv.h"

#include <cmath>

namespace {

struct ZoneOrigin {
  double phi0;     // radians
  double lambda0;  // radians
};

// Origins of zones 1 ... 17, in radians rounded to nine decimals as they have always been stored.
constexpr ZoneOrigin kZoneOrigins[] = {
    {0.575958653, 2.260201381},  // 1: 33 N, 129 30 E
    {0.575958653, 2.286381320},  // 2: 33 N, 131 00 E
    {0.628318531, 2.306743495},  // 3: 36 N, 132 10 E
    {0.575958653, 2.330014551},  // 4: 33 N, 133 30 E
    {0.628318531, 2.344558962},  // 5: 36 N, 134 20 E
    {0.628318531, 2.373647783},  // 6: 36 N, 136 00 E
    {0.628318531, 2.394009957},  // 7: 36 N, 137 10 E
    {0.628318531, 2.417281014},  // 8: 36 N, 138 30 E
    {0.628318531, 2.440552071},  // 9: 36 N, 139 50 E
    {0.698131701, 2.458005363},  // 10: 40 N, 140 50 E
    {0.767944871, 2.447824276},  // 11: 44 N, 140 15 E
    {0.767944871, 2.482730861},  // 12: 44 N, 142 15 E
    {0.767944871, 2.517637446},  // 13: 44 N, 144 15 E
    {0.453785606, 2.478367538},  // 14: 26 N, 142 00 E
    {0.453785606, 2.225294796},  // 15: 26 N, 127 30 E
    {0.453785606, 2.164208272},  // 16: 26 N, 124 00 E
    {0.453785606, 2.286381320},  // 17: 26 N, 131 00 E
};
constexpr int kZoneCount = static_cast<int>(sizeof(kZoneOrigins) / sizeof(kZoneOrigins[0]));

// Bessel ellipsoid, lengths in km.
constexpr double kSemiMajorAxis = 6377.39715;
constexpr double kEccentricitySquared = 0.00667437155;
constexpr double kSecondEccentricity = 0.08197083;
constexpr double kMeridianRadiusFactor = 6334.832031898989;  // a (1 - e^2)
// Meridian-arc series coefficients.
constexpr double kArcA = 1.005037306;
constexpr double kArcB = 0.0050478492;
constexpr double kArcC = 5.2819e-06;
constexpr double kArcD = 2.06e-08;
constexpr double kScaleFactor = 0.9999;

}  // namespace

void MapConv(std::int32_t zone, double phi, double lambda, double* x, double* y) {
  if (zone < 1 || zone > kZoneCount) return;
  const ZoneOrigin& origin = kZoneOrigins[zone - 1];
  const double dLambda = lambda - origin.lambda0;
  const double dPhi = phi - origin.phi0;

  const double t = std::tan(phi);
  const double eta = kSecondEccentricity * std::cos(phi);
  const double sinPhi = std::sin(phi);
  const double cosPhi = std::cos(phi);
  const double n = kSemiMajorAxis / std::sqrt(1.0 - kEccentricitySquared * sinPhi * sinPhi);

  const double s = kMeridianRadiusFactor *
                   (kArcA * dPhi - kArcB * std::cos(2.0 * origin.phi0) * std::sin(dPhi) +
                    kArcC * std::cos(4.0 * origin.phi0) * std::sin(2.0 * dPhi) -
                    (kArcD / 3.0) * std::cos(6.0 * origin.phi0) * std::sin(3.0 * dPhi));

  const double t2 = t * t;
  const double t4 = t2 * t2;
  const double eta2 = eta * eta;
  const double cos3 = cosPhi * cosPhi * cosPhi;
  const double cos5 = cos3 * cosPhi * cosPhi;
  const double l2 = dLambda * dLambda;
  const double l3 = l2 * dLambda;
  const double l4 = l2 * l2;
  const double l5 = l4 * dLambda;
  const double l6 = l4 * l2;

  const double northing = s + n * sinPhi * cosPhi * l2 / 2.0 +
                          n * sinPhi * cos3 * l4 * (5.0 - t2 + 9.0 * eta2 + 4.0 * eta2 * eta2) / 24.0 +
                          n * sinPhi * cos5 * l6 * (61.0 - 58.0 * t2 + t4) / 720.0;
  const double easting = n * cosPhi * dLambda + n * cos3 * l3 * (1.0 - t2 + eta2) / 6.0 +
                         n * cos5 * l5 * (5.0 - 18.0 * t2 + t4) / 120.0;

  *x = northing * kScaleFactor;
  *y = easting * kScaleFactor;
}
