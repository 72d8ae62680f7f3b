// SPDX-License-Identifier: MIT
// Latitude and longitude to plane rectangular coordinates of a zone of the Japanese plane
// rectangular coordinate system (Tokyo datum, Bessel ellipsoid; Gauss-Krueger series). Part of
// libvrndll.so but not exported: nothing calls it from outside.
#pragma once

#include <cstdint>

// zone 1 ... 17; phi and lambda in radians. Writes x (northing) and y (easting) in km from the
// zone's origin, scaled by 0.9999. The meridian arc takes its periodic terms at the origin
// latitude, which is close near the origin and drifts by tens of metres a degree or more away.
// Zones without a tabulated origin (18, 19 and anything outside 1 ... 17) write nothing.
void MapConv(std::int32_t zone, double phi, double lambda, double* x, double* y);
