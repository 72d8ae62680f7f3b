// SPDX-License-Identifier: MIT
// The 53 hatch shapes H1-H53 that the soil patterns draw over a layer cell: each a repetition kind
// across the cell, a black flag and primitives in tile units. DrawHatchShape walks the repetition
// and draws the primitives with the context's current pen and brush; the caller has set the clip
// to the cell. All coordinates are device units.
#pragma once

#include <vector>

#include "platform/drawing/dc.h"

// Device lengths of one call, from the device (see PaintSoilPattern). A tile is 16ux x 16uy.
struct HatchUnits {
  int ux = 1;  // device units per tile unit
  int uy = 1;
  int vx = 1;  // the smaller length of the fine shapes
  int vy = 1;
  int k = 2;       // factor of the dot grids
  double f = 2.0;  // factor of the small dots
};

enum class HatchRepeat {
  Once,                    // primitives in cell coordinates
  TileGrid,                // rows from T, columns from L, step 16u
  GridFromHalfWidth,       // as TileGrid, columns from the absolute x (R - L) / 2
  GridFromMinusHalfWidth,  // as TileGrid, columns from the absolute x (L - R) / 2
  FineGrid32,              // as TileGrid, step 32v
  FineGrid22,              // as TileGrid, step 22v
  DiagonalWalk8,           // from (R, T - 8uy) down-left by 4u, wrapping to R past L - 8ux
  DiagonalWalk16x4,        // the same from T - 16uy
  DiagonalWalk16,          // from (R, T - 16uy) down-left by 16u, wrapping to R past L - 16ux
};

constexpr int kHatchShapeCount = 53;

// The anchors at which one shape of the kind is drawn in the cell, in drawing order. A step that
// would not advance (a unit of 0) yields no anchors instead of an endless walk.
std::vector<draw::Point> HatchAnchors(HatchRepeat repeat, const draw::Rect& cell, const HatchUnits& units);

// Draws every repetition of shape 1-53 (other numbers draw nothing). A black shape selects the black
// brush for its repetitions and the brush that was selected before it afterwards.
void DrawHatchShape(draw::Dc& dc, const draw::Rect& cell, const HatchUnits& units, int shape);
