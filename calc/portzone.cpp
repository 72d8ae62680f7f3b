// SPDX-License-Identifier: MIT
#include "calc/portzone.h"

#include <cmath>
#include <cstddef>

#include "calc/portzonechart.h"

namespace {

using portzone::ChartPoint;

// 1 when the horizontal ray from (0, n) to (a, n) crosses an odd number of the polygon's sides.
template <std::size_t N>
bool InsidePolygon(const std::array<ChartPoint, N>& polygon, double a, double n) {
  int crossings = 0;
  for (std::size_t k = 0; k < N; ++k) {
    const ChartPoint& s = polygon[k];
    const ChartPoint& e = polygon[(k + 1) % N];
    crossings += SegmentsIntersect(0.0, n, a, n, s.a, s.n, e.a, e.n);
  }
  return crossings % 2 == 1;
}

// y1 in the side's y range, the start end included and the far end excluded.
bool InSideRange(double y1, double y3, double y4) {
  return y4 > y3 ? (y3 <= y1 && y1 < y4) : (y4 < y1 && y1 <= y3);
}

}  // namespace

int SegmentsIntersect(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                      double y4) {
  const double sA = std::fabs(x2 - x1) <= 1e-6 ? 0.0 : (y2 - y1) / (x2 - x1);
  if (std::fabs(x4 - x3) <= 1e-6) return (x1 <= x3 && x3 <= x2 && InSideRange(y1, y3, y4)) ? 1 : 0;
  const double sB = (y4 - y3) / (x4 - x3);
  if (std::fabs(sB) < 1e-6) return (x3 <= x2 && x1 <= x4 && std::fabs(y3 - y1) < 1e-6) ? 1 : 0;
  if (std::fabs(sA - sB) <= 1e-10) return 0;
  const double xi = ((y3 - sB * x3) - (y1 - sA * x1)) / (sA - sB);
  return (x1 <= xi && xi <= x2 && InSideRange(y1, y3, y4)) ? 1 : 0;
}

int GetPortZone(double acceleration, double nValue) {
  // At the right edge I/II and II/III coincide: zone II has no width there.
  if (acceleration >= portzone::kMaxAcceleration) {
    if (nValue <= portzone::kBoundaryI_II.back().n) return 1;
    if (nValue <= portzone::kBoundaryIII_IV.back().n) return 3;
    return 0;
  }
  if (InsidePolygon(portzone::kZoneI, acceleration, nValue)) return 1;
  if (InsidePolygon(portzone::kZoneII, acceleration, nValue)) return 2;
  if (InsidePolygon(portzone::kZoneIII, acceleration, nValue)) return 3;
  return 0;
}
