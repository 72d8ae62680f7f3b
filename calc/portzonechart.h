// SPDX-License-Identifier: MIT
// The zone chart of the port facility standard, which the reclaimed-land handbook uses too:
// equivalent acceleration a (gal, 0-600) across, equivalent N-value n (0-30) upward, divided into
// ranks I-IV by three boundary lines. The rank of a point (GetPortZone, portzone.h) and the lines the
// charts draw both come from these vertices, so a drawn point always lies in the zone of its rank.
#pragma once

#include <array>

namespace portzone {

struct ChartPoint {
  double a;  // gal
  double n;  // equivalent N-value
};

// Chart extent: a from 0 to kMaxAcceleration, n from 0 to kMaxN.
constexpr double kMaxAcceleration = 600.0;
constexpr double kMaxN = 30.0;

// Boundary lines from the origin to the right edge. Below I/II lies rank I, between I/II and II/III
// rank II, between II/III and III/IV rank III, above III/IV rank IV. I/II meets II/III at n = 16
// (from a = 450 on they coincide).
constexpr std::array<ChartPoint, 4> kBoundaryI_II = {{{0, 0}, {150, 7}, {450, 16}, {600, 16}}};
constexpr std::array<ChartPoint, 4> kBoundaryII_III = {{{0, 0}, {100, 7}, {300, 16}, {600, 16}}};
constexpr std::array<ChartPoint, 4> kBoundaryIII_IV = {{{0, 0}, {66, 7}, {333, 25}, {600, 25}}};

// The zones as closed polygons (the last vertex joins the first), built from the boundaries.
// Rank I: under I/II down to the a axis.
constexpr std::array<ChartPoint, 5> kZoneI = {
    {kBoundaryI_II[0], kBoundaryI_II[1], kBoundaryI_II[2], kBoundaryI_II[3], {kMaxAcceleration, 0}}};
// Rank II: along II/III to where it reaches n = 16, back along I/II.
constexpr std::array<ChartPoint, 5> kZoneII = {
    {kBoundaryII_III[0], kBoundaryII_III[1], kBoundaryII_III[2], kBoundaryI_II[2], kBoundaryI_II[1]}};
// Rank III: along III/IV to the right edge, back along II/III.
constexpr std::array<ChartPoint, 7> kZoneIII = {{kBoundaryIII_IV[0], kBoundaryIII_IV[1], kBoundaryIII_IV[2],
                                                 kBoundaryIII_IV[3], kBoundaryII_III[3], kBoundaryII_III[2],
                                                 kBoundaryII_III[1]}};

}  // namespace portzone
