// SPDX-License-Identifier: MIT
// MapConv, the plane-coordinate conversion that libvrndll.so holds without exporting it; linked
// here from the library's own object.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "numlib/vrndll/MapConv.h"

namespace {

constexpr double kKmTolerance = 1e-9;  // one micrometre

double Radians(double degrees, double minutes = 0.0) {
  return (degrees + minutes / 60.0) * std::numbers::pi / 180.0;
}

struct Origin {
  int zone;
  double phiDegrees;
  double lambdaDegrees;
  double lambdaMinutes;
};

TEST(MapConv, EveryZoneOriginMapsToZero) {
  const Origin origins[] = {{1, 33, 129, 30}, {2, 33, 131, 0},  {3, 36, 132, 10}, {4, 33, 133, 30},
                            {5, 36, 134, 20}, {6, 36, 136, 0},  {7, 36, 137, 10}, {8, 36, 138, 30},
                            {9, 36, 139, 50}, {10, 40, 140, 50}, {11, 44, 140, 15}, {12, 44, 142, 15},
                            {13, 44, 144, 15}, {14, 26, 142, 0}, {15, 26, 127, 30}, {16, 26, 124, 0},
                            {17, 26, 131, 0}};
  for (const Origin& o : origins) {
    double x = -1.0, y = -1.0;
    MapConv(o.zone, Radians(o.phiDegrees), Radians(o.lambdaDegrees, o.lambdaMinutes), &x, &y);
    // The stored origins are rounded to nine decimals of a radian, a few millimetres.
    EXPECT_NEAR(x, 0.0, 1e-5) << "zone " << o.zone;
    EXPECT_NEAR(y, 0.0, 1e-5) << "zone " << o.zone;
  }
}

TEST(MapConv, CentralMeridianGivesTheScaledMeridianArc) {
  // Zone 9 at 35 N on its central meridian: no easting, northing 0.9999 S with S the meridian arc
  // from 36 N (series with its periodic terms at the origin latitude).
  double x = 0.0, y = -1.0;
  MapConv(9, Radians(35.0), 2.440552071, &x, &y);
  EXPECT_NEAR(y, 0.0, kKmTolerance);
  EXPECT_NEAR(x, 0.9999 * -110.947222168, kKmTolerance);
}

TEST(MapConv, PointOffTheMeridian) {
  // Worked out separately from the same series: zone 9, 36.5 N 140.3 E.
  double x = 0.0, y = 0.0;
  MapConv(9, Radians(36.5), Radians(140.3), &x, &y);
  EXPECT_NEAR(x, 55.569314663, kKmTolerance);
  EXPECT_NEAR(y, 41.800136637, kKmTolerance);
}

TEST(MapConv, ZonesWithoutAnOriginWriteNothing) {
  for (int zone : {0, 18, 19, 20, -1}) {
    double x = 123.0, y = 456.0;
    MapConv(zone, Radians(36.0), Radians(140.0), &x, &y);
    EXPECT_EQ(x, 123.0) << "zone " << zone;
    EXPECT_EQ(y, 456.0) << "zone " << zone;
  }
}

}  // namespace
