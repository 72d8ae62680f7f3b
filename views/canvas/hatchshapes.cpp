// SPDX-License-Identifier: MIT
#include "views/canvas/hatchshapes.h"

#include <array>
#include <initializer_list>

namespace {

// One coordinate as a sum of terms: tile units (n u), tile units times k (n k u), the small-dot
// factor (int(n f u)), fine units (n v) and plain device units (n, or n k).
struct Coord {
  // Multiplied by u, the tile length of the axis that Eval is resolving (ux for x, uy for y).
  int tile = 0;
  // Multiplied by both units.k and u, so a dot-grid coordinate shrinks in tile units when k drops
  // from 2 to 1 for printing.
  int tileK = 0;
  // Multiplied by units.f and u, then truncated to int as one whole product rather than operand by
  // operand.
  double f = 0.0;
  // Multiplied by vUnit (vx or vy), the fine length that the FineGrid shapes and shape 53's dots
  // are built from.
  int v = 0;
  // Added as plain device units, unaffected by any unit; deviceK below is multiplied by units.k
  // only.
  int device = 0;
  int deviceK = 0;
  Coord() = default;
  // Implicit so that brace lists such as {8, 0} build CPoints in tile units; K, F, V and DevK
  // build the other terms.
  Coord(int n) : tile(n) {}  // NOLINT: a plain number is tile units
  // Adds term by term, so a sum keeps every unit kind separate until Eval; V(1) + 2 is one fine
  // unit plus two tile units.
  Coord operator+(const Coord& o) const {
    Coord c = *this;
    c.tile += o.tile;
    c.tileK += o.tileK;
    c.f += o.f;
    c.v += o.v;
    c.device += o.device;
    c.deviceK += o.deviceK;
    return c;
  }
  Coord operator-(const Coord& o) const {
    Coord c = *this;
    c.tile -= o.tile;
    c.tileK -= o.tileK;
    c.f -= o.f;
    c.v -= o.v;
    c.device -= o.device;
    c.deviceK -= o.deviceK;
    return c;
  }
  // Resolves all terms against one axis. With printing units ux=2, k=1, f=1.5, F(6) gives
  // int(6*1.5*2)=18 and K(5) gives 5*1*2=10; with screen defaults (u=1, k=2, f=2) they give 12 and
  // 10.
  int Eval(int u, int vUnit, const HatchUnits& units) const {
    int value = tile * u + tileK * units.k * u + v * vUnit + device + deviceK * units.k;
    // Adding int(0 * ...) would add 0 anyway, so this check changes no result; it only skips the
    // floating-point product for plain coordinates.
    if (f != 0.0) value += static_cast<int>(f * units.f * u);
    return value;
  }
};

// n tile units times the dot-grid factor k, so on screen K(1) spans 2 tile units and when printing
// 1.
Coord K(int n) {
  Coord c;
  c.tile = 0;
  c.tileK = n;
  return c;
}
// n small-dot steps of units.f tile units each; F(1) is 2 tile units on screen and 1.5 when
// printing, truncated after scaling by u.
Coord F(double n) {
  Coord c;
  c.tile = 0;
  c.f = n;
  return c;
}
// n fine units, scaled by vx or vy instead of ux or uy.
Coord V(int n) {
  Coord c;
  c.tile = 0;
  c.v = n;
  return c;
}
// n times k device units, independent of the tile length; DotGrid uses it to pull the leading edge
// of its first row and column to just inside the anchor.
Coord DevK(int n) {
  Coord c;
  c.tile = 0;
  c.deviceK = n;
  return c;
}

// A point whose x and y are resolved separately, x with ux and vx, y with uy and vy.
struct CPoint {
  Coord x;
  Coord y;
  // Used by At to shift every point of a motif by one offset.
  CPoint operator+(const CPoint& o) const { return CPoint{x + o.x, y + o.y}; }
};

enum class PrimKind { Line, Ellipse, Triangle };

// DrawMotif reads pts[0] and pts[1] for an ellipse and closes a triangle itself, so the point
// count must match the kind.
struct Prim {
  PrimKind kind;
  std::vector<CPoint> points;  // Line: the chain; Ellipse: two corners; Triangle: three corners
};

using Motif = std::vector<Prim>;

// repeat picks the anchor pattern from HatchAnchors, black swaps in the black brush, and prims are
// drawn whole at every anchor.
struct Shape {
  HatchRepeat repeat = HatchRepeat::TileGrid;
  bool black = false;
  Motif prims;
};

// A polyline through the chain in order; a chain that returns to its first point, as in shapes 46
// and 51, draws a closed outline.
Prim L(std::initializer_list<CPoint> chain) { return Prim{PrimKind::Line, chain}; }
// An ellipse bounded by the box with corners a and b, passed to Ellipse as two device points.
Prim E(CPoint a, CPoint b) { return Prim{PrimKind::Ellipse, {a, b}}; }
// A filled triangle; DrawMotif repeats the first corner before calling Polygon.
Prim T(CPoint a, CPoint b, CPoint c) { return Prim{PrimKind::Triangle, {a, b, c}}; }

// The whole motif at the first offset, then at the next, and so on.
Motif At(const Motif& motif, std::initializer_list<CPoint> offsets) {
  // With n offsets the result holds n shifted copies of the motif, grouped by offset in the order
  // given.
  Motif out;
  for (const CPoint& o : offsets)
    for (const Prim& p : motif) {
      Prim moved{p.kind, {}};
      for (const CPoint& q : p.points) moved.points.push_back(q + o);
      out.push_back(moved);
    }
  return out;
}

// Concatenates the motifs in order, which is also the order in which DrawMotif draws them.
Motif Join(std::initializer_list<Motif> parts) {
  Motif out;
  for (const Motif& m : parts) out.insert(out.end(), m.begin(), m.end());
  return out;
}

// Offsets of the four 8 x 8 quarters of a 16 x 16 tile, for motifs drawn once per quarter.
const std::initializer_list<CPoint> kQuarters = {{0, 0}, {8, 0}, {0, 8}, {8, 8}};

// Sixteen dots in four rows; staggered rows 1 and 3 are shifted by 2k. Row 0 starts k device units
// below the anchor and the first dot of each unstaggered row k device units right of it.
Motif DotGrid(bool staggered) {
  Motif dots;
  for (int r = 0; r < 4; ++r) {
    const bool shifted = staggered && (r == 1 || r == 3);
    for (int j = 0; j < 4; ++j) {
      // An unstaggered dot j spans K(4j) to K(4j+1); a staggered row adds 2, so with k=2 and u=1
      // dot 1 runs from x 8 to 10 unshifted and from 12 to 14 shifted.
      Coord left = K(shifted ? 4 * j + 2 : 4 * j);
      Coord right = K(shifted ? 4 * j + 3 : 4 * j + 1);
      Coord top = K(4 * r);
      Coord bottom = K(4 * r + 1);
      // Only the leading edge moves, so these dots lose that part of their extent: with printing
      // units u=3, k=1, row 0 spans y 1 to 3 instead of 0 to 3.
      if (r == 0) top = DevK(1);
      if (j == 0 && !shifted) left = DevK(1);
      dots.push_back(E({left, top}, {right, bottom}));
    }
  }
  return dots;
}

// One vertical line per x, from y0 to y1, all in tile units.
Motif VerticalLines(std::initializer_list<int> xs, int y0, int y1) {
  Motif m;
  for (int x : xs) m.push_back(L({{x, y0}, {x, y1}}));
  return m;
}

// Lines spanning the full 16-unit tile width at each y.
Motif HorizontalLines(std::initializer_list<int> ys) {
  Motif m;
  for (int y : ys) m.push_back(L({{0, y}, {16, y}}));
  return m;
}

// The array has kHatchShapeCount + 1 entries so that index equals shape number; entry 0 stays
// default and IsShape keeps it from being drawn.
std::array<Shape, kHatchShapeCount + 1> BuildCatalogue() {
  using R = HatchRepeat;
  std::array<Shape, kHatchShapeCount + 1> s{};
  // Shapes 17, 18 and 19 share this motif: triangles at four offsets, with the second row shifted
  // 4 units right.
  const Motif h17 = At({T({-3, 8}, {0, 3}, {4, 8})}, {{0, 0}, {8, 0}, {4, 8}, {12, 8}});
  // Motifs 40 and 41 are built once because shapes 43 and 44 draw them again on the half-width
  // grids.
  const Motif h40 = At({L({{2, 2}, {4, 8}, {7, 2}})}, kQuarters);
  const Motif h41 =
      At({E({2, 2}, {4, 4})}, {{0, 0}, {5, 0}, {10, 0}, {0, 5}, {5, 5}, {10, 5}, {0, 10}, {5, 10}, {10, 10}});
  // Shapes 1-3 carry no primitives: DrawHatchShape sends Once shapes to DrawOnce, which draws
  // straight from the cell corners.
  s[1] = {R::Once, false, {}};
  s[2] = {R::Once, false, {}};
  s[3] = {R::Once, false, {}};
  s[4] = {R::TileGrid, false, At({E({1, 1}, {6, 7}), L({{1, 4}, {5, 4}}), L({{3, 6}, {7, 6}})}, kQuarters)};
  s[5] = {R::TileGrid, false, {E({0, 1}, {7, 6}), E({1, 9}, {6, 16}), E({8, 4}, {16, 13})}};
  s[6] = {R::TileGrid,
          false,
          {L({{0, 7}, {3, 2}}), L({{4, 2}, {7, 6}}), L({{8, 6}, {11, 2}}), L({{12, 2}, {15, 6}}),
           L({{1, 10}, {4, 14}}), L({{5, 14}, {8, 10}}), L({{9, 10}, {12, 14}}), L({{13, 14}, {16, 10}})}};
  s[7] = {R::DiagonalWalk8, false, {E({4, 0}, {8, 4}), E({0, 4}, {4, 8})}};
  // F coordinates make these black dots follow units.f: F(1) is 2 tile units on screen and 1.5
  // when printing.
  s[8] = {R::DiagonalWalk8, true, {E({F(6), 0}, {F(7), F(1)}), E({F(3), F(3)}, {F(4), F(4)})}};
  s[9] = {R::DiagonalWalk8, false, {L({{7, 0}, {4, 3}})}};
  // Each walk step moves the anchor 4u left and 4u down, so each copy of this (8,0)-(0,8) diagonal
  // continues the previous one until the walk wraps back to R.
  s[10] = {R::DiagonalWalk8, false, {L({{8, 0}, {0, 8}})}};
  s[11] = {R::TileGrid, false,
           Join({VerticalLines({0, 3, 4, 7, 8, 11, 12, 15}, 0, 3),
                 {L({{0, 4}, {4, 6}}), L({{8, 6}, {12, 4}})},
                 VerticalLines({0, 3, 4, 7, 8, 11, 12, 15}, 8, 11),
                 {L({{4, 12}, {8, 14}}), L({{12, 14}, {16, 12}})}})};
  s[12] = {R::DiagonalWalk8,
           false,
           {L({{0, 4}, {0, 7}}), L({{2, 4}, {2, 7}}), L({{4, 1}, {4, 4}}), L({{6, 1}, {6, 4}})}};
  s[13] = {
      R::TileGrid,
      false,
      {L({{0, 4}, {0, 0}, {4, 0}}), L({{12, 0}, {16, 0}, {16, 4}}), L({{0, 12}, {0, 16}, {4, 16}}),
       L({{12, 16}, {16, 16}, {16, 12}}), L({{2, 5}, {2, 7}}), L({{11, 2}, {11, 4}}), L({{3, 12}, {3, 14}}),
       L({{12, 11}, {12, 13}}), L({{7, 16}, {9, 14}}), L({{5, 8}, {13, 8}}), L({{8, 4}, {8, 12}})}};
  s[14] = {R::TileGrid, false, VerticalLines({1, 5, 9, 13}, 0, 16)};
  s[15] = {R::TileGrid, false,
           At({L({{1, 1}, {1, 6}}), L({{1, 9}, {1, 14}}), L({{5, 0}, {5, 16}})}, {{0, 0}, {8, 0}})};
  s[16] = {R::TileGrid, false,
           At({L({{1, 1}, {1, 7}})}, {{0, 0}, {4, 0}, {8, 0}, {12, 0}, {0, 8}, {4, 8}, {8, 8}, {12, 8}})};
  s[17] = {R::TileGrid, false, h17};
  s[18] = {R::TileGrid, false,
           Join({h17,
                 {L({{3, 1}, {6, 3}}), L({{10, 1}, {10, 3}}), L({{11, 1}, {11, 3}}), L({{13, 3}, {16, 1}}),
                  L({{0, 12}, {3, 10}}), L({{9, 10}, {9, 12}}), L({{10, 10}, {10, 12}}),
                  L({{13, 9}, {16, 11}})}})};
  // The triangles of shape 17 again, filled with the black brush instead of the current one.
  s[19] = {R::TileGrid, true, h17};
  s[20] = {R::TileGrid,
           false,
           {L({{0, 4}, {3, 0}}), L({{6, 1}, {9, 5}}), L({{11, 3}, {14, -1}}), L({{1, 5}, {4, 9}}),
            L({{7, 7}, {10, 9}}), L({{12, 4}, {15, 8}}), L({{-2, 14}, {1, 10}}), L({{3, 15}, {6, 11}}),
            L({{8, 12}, {11, 16}})}};
  s[21] = {R::TileGrid, false,
           Join({DotGrid(true),
                 {E({2, 12}, {5, 15}), E({7, 11}, {10, 14}), E({11, 1}, {14, 4}), E({10, 12}, {13, 15}),
                  E({2, 2}, {8, 8}), E({10, 10}, {15, 15})}})};
  s[22] = {R::DiagonalWalk16, false, {E({4, 0}, {15, 11}), E({0, 10}, {5, 15})}};
  // Three copies of the zigzag, 2 units apart vertically, at each anchor of the 16x4 walk.
  s[23] = {R::DiagonalWalk16x4, false, At({L({{4, 0}, {5, 0}, {6, 1}, {7, 0}})}, {{0, 0}, {0, 2}, {0, 4}})};
  s[24] = {R::DiagonalWalk8, false, {L({{3, 2}, {4, 2}, {5, 3}, {6, 3}, {7, 2}})}};
  // K coordinates make these black dots half as large in tile units when printing, where k is 1.
  s[25] = {R::DiagonalWalk16x4,
           true,
           {E({K(5), 0}, {K(6), K(1)}), E({K(5), K(3)}, {K(6), K(4)}), E({K(5), K(6)}, {K(6), K(7)})}};
  s[26] = {R::DiagonalWalk16x4, false, {L({{3, 0}, {0, 3}}), L({{7, 0}, {4, 3}}), L({{7, 4}, {4, 7}})}};
  // Negative coordinates reach left of and above the anchor; the cell clip trims whatever falls
  // outside.
  s[27] = {R::DiagonalWalk16x4, false, {L({{4, -1}, {-1, 4}}), L({{8, 0}, {0, 8}}), L({{8, 4}, {4, 8}})}};
  s[28] = {R::DiagonalWalk16x4,
           false,
           {L({{1, 0}, {1, 3}}), L({{3, 0}, {3, 3}}), L({{5, 4}, {5, 7}}), L({{7, 4}, {7, 7}})}};
  s[29] = {R::TileGrid, false, At({E({1, 1}, {8, 8})}, kQuarters)};
  // Black dot grids: shape 30 staggered, shape 33 aligned.
  s[30] = {R::TileGrid, true, DotGrid(true)};
  s[31] = {R::DiagonalWalk8, false, {E({3, 0}, {8, 7}), L({{3, 4}, {7, 4}}), L({{5, 7}, {8, 7}})}};
  s[32] = {R::DiagonalWalk8, false, {T({5, 0}, {3, 5}, {7, 5})}};
  s[33] = {R::TileGrid, true, DotGrid(false)};
  s[34] = {R::TileGrid, false,
           At({L({{1, 1}, {7, 1}})}, {{0, 0}, {8, 0}, {0, 4}, {8, 4}, {0, 8}, {8, 8}, {0, 12}, {8, 12}})};
  s[35] = {R::TileGrid, false, HorizontalLines({1, 5, 9, 13})};
  s[36] = {R::TileGrid, false,
           At({L({{1, 2}, {1, 6}})}, {{0, 0}, {3, 0}, {8, 0}, {11, 0}, {0, 8}, {3, 8}, {8, 8}, {11, 8}})};
  s[37] = {R::DiagonalWalk8, false, {E({3, 0}, {8, 7}), E({0, 6}, {3, 8})}};
  s[38] = {R::TileGrid, false,
           At({L({{0, 3}, {3, 0}, {7, 5}, {11, 0}, {15, 5}, {16, 4}})}, {{0, 0}, {0, 8}})};
  s[39] = {R::TileGrid,
           false,
           {L({{1, 1}, {2, 2}, {2, 7}}), L({{2, 3}, {6, 0}}), L({{8, 1}, {9, 2}, {9, 7}}),
            L({{9, 3}, {13, 0}}), L({{1, 8}, {2, 8}, {2, 15}}), L({{2, 10}, {6, 7}}),
            L({{8, 8}, {9, 8}, {9, 15}}), L({{9, 10}, {13, 7}})}};
  s[40] = {R::TileGrid, false, h40};
  s[41] = {R::TileGrid, false, h41};
  s[42] = {R::TileGrid, false, {L({{0, 8}, {8, 0}}), L({{0, 16}, {16, 0}}), L({{8, 16}, {16, 8}})}};
  // The motif of shape 40 on the grid whose columns start at (R - L) / 2.
  s[43] = {R::GridFromHalfWidth, false, h40};
  s[44] = {R::GridFromMinusHalfWidth, false, h41};
  s[45] = {R::GridFromMinusHalfWidth, false, HorizontalLines({1, 2, 5, 6, 9, 10, 13, 14})};
  s[46] = {R::TileGrid,
           false,
           {L({{0, 0}, {16, 16}}), L({{0, 16}, {16, 0}}), L({{0, 8}, {8, 0}, {16, 8}, {8, 16}, {0, 8}})}};
  s[47] = {R::TileGrid, false,
           At({L({{-1, 4}, {2, 1}, {3, 1}, {6, 4}, {7, 4}, {10, 1}, {11, 1}, {14, 4}, {15, 4}})},
              {{0, 0}, {0, 8}})};
  s[48] = {R::TileGrid,
           false,
           {L({{1, 1}, {1, 2}, {2, 3}}), L({{4, 1}, {4, 5}}), L({{6, 1}, {6, 5}}), L({{8, 4}, {11, 1}}),
            L({{13, 1}, {13, 5}}), L({{15, 1}, {15, 5}}), L({{0, 8}, {6, 6}}), L({{6, 7}, {8, 9}}),
            L({{11, 8}, {7, 14}}), L({{0, 11}, {0, 15}}), L({{2, 11}, {2, 15}}), L({{4, 14}, {6, 12}}),
            L({{9, 11}, {9, 15}}), L({{11, 11}, {11, 15}}), L({{13, 13}, {15, 15}})}};
  s[49] = {
      R::TileGrid,
      false,
      {E({2, 3}, {6, 7}), E({11, 9}, {15, 13}), E({0, 11}, {4, 15}), E({3, 8}, {9, 14}), E({7, 1}, {15, 9})}};
  // V coordinates on FineGrid32: two copies per 32v step, offset by 16v on both axes.
  s[50] = {R::FineGrid32, false,
           At({L({{V(1), V(10)}, {V(1), V(1)}, {V(10), V(1)}})}, {{0, 0}, {V(16), V(16)}})};
  s[51] = {R::FineGrid32, false,
           At({L({{V(1), V(1)}, {V(1), V(10)}, {V(10), V(10)}, {V(10), V(1)}, {V(1), V(1)}})},
              {{0, 0}, {V(16), V(16)}, {0, V(16)}, {V(16), 0}})};
  // FineGrid22 repeats every 22v, and the second copy sits at 11v, half that step.
  s[52] = {R::FineGrid22, false,
           At({L({{V(5), V(1)}, {V(1), V(10)}, {V(10), V(10)}, {V(5), V(1)}})}, {{0, 0}, {V(11), V(11)}})};
  // Both lines run from x -1 to 16, overlapping the previous tile by one unit.
  Motif h53 = {L({{-1, 6}, {16, 6}}), L({{-1, 14}, {16, 14}})};
  for (CPoint centre :
       {CPoint{2, 2}, CPoint{7, 2}, CPoint{12, 2}, CPoint{2, 10}, CPoint{7, 10}, CPoint{12, 10}})
    h53.push_back(E({centre.x - V(1), centre.y - V(1)}, {centre.x + V(1), centre.y + V(1)}));
  s[53] = {R::TileGrid, true, h53};
  return s;
}

// The function-local static is built on the first call; later calls return the same array.
const std::array<Shape, kHatchShapeCount + 1>& Catalogue() {
  static const std::array<Shape, kHatchShapeCount + 1> catalogue = BuildCatalogue();
  return catalogue;
}

bool IsShape(int shape) { return shape >= 1 && shape <= kHatchShapeCount; }

void DrawOnce(draw::Dc& dc, const draw::Rect& c, int shape) {
  auto line = [&dc](int x0, int y0, int x1, int y1) {
    const draw::Point pts[2] = {{x0, y0}, {x1, y1}};
    dc.Polyline(pts);
  };
  if (shape == 1) {
    line(c.left, c.bottom, c.right, c.top);
  } else if (shape == 2) {
    line(c.left, c.bottom - 3, c.right - 3, c.top);
    line(c.left + 3, c.bottom, c.right, c.top + 3);
    line(c.left, c.top, c.right, c.bottom);
  } else if (shape == 3) {
    line(c.left, c.bottom, c.right, c.top);
    line(c.left, c.top, c.right, c.bottom);
  }
}

// The anchor is added to x resolved with ux and vx and to y resolved with uy and vy; pts is
// cleared and refilled for each primitive.
void DrawMotif(draw::Dc& dc, const Motif& motif, draw::Point anchor, const HatchUnits& units) {
  std::vector<draw::Point> pts;
  for (const Prim& p : motif) {
    pts.clear();
    for (const CPoint& q : p.points)
      pts.push_back(draw::Point{anchor.x + q.x.Eval(units.ux, units.vx, units),
                                anchor.y + q.y.Eval(units.uy, units.vy, units)});
    switch (p.kind) {
      case PrimKind::Line:
        dc.Polyline(pts);
        break;
      case PrimKind::Ellipse:
        dc.Ellipse(pts[0].x, pts[0].y, pts[1].x, pts[1].y);
        break;
      case PrimKind::Triangle:
        pts.push_back(pts[0]);
        dc.Polygon(pts);
        break;
    }
  }
}

}  // namespace

std::vector<draw::Point> HatchAnchors(HatchRepeat repeat, const draw::Rect& cell, const HatchUnits& units) {
  std::vector<draw::Point> anchors;
  const int L = cell.left, T = cell.top, R = cell.right, B = cell.bottom;
  // Rows run from T while y < B and columns from startX while x < R; a startX left of L still adds
  // anchors, whose motifs the cell clip trims.
  auto grid = [&](int startX, int stepX, int stepY) {
    if (stepX <= 0 || stepY <= 0) return;
    for (int y = T; y < B; y += stepY)
      for (int x = startX; x < R; x += stepX) anchors.push_back({x, y});
  };
  // Moves down by stepY; x starts at R and steps left while it is above L - wrapX. With u=1, L=0
  // and R=20, DiagonalWalk8 gives x 20, 16, 12, 8, 4, 0, -4, -8, then 20 again.
  auto walk = [&](int startY, int endY, int stepX, int stepY, int wrapX) {
    if (stepX <= 0 || stepY <= 0) return;
    int x = R;
    for (int y = startY; y < endY; y += stepY) {
      anchors.push_back({x, y});
      x = (x > L - wrapX) ? x - stepX : R;
    }
  };
  switch (repeat) {
    case HatchRepeat::Once:
      // The top-left corner is added, but DrawHatchShape sends Once shapes to DrawOnce without
      // asking for anchors.
      anchors.push_back({L, T});
      break;
    case HatchRepeat::TileGrid:
      grid(L, 16 * units.ux, 16 * units.uy);
      break;
    case HatchRepeat::GridFromHalfWidth:
      // (R - L) / 2 is half the width used as an absolute x, not L plus half the width: for L=100
      // and R=180 columns start at 40, or at -40 for the next kind.
      grid((R - L) / 2, 16 * units.ux, 16 * units.uy);
      break;
    case HatchRepeat::GridFromMinusHalfWidth:
      grid((L - R) / 2, 16 * units.ux, 16 * units.uy);
      break;
    case HatchRepeat::FineGrid32:
      grid(L, 32 * units.vx, 32 * units.vy);
      break;
    case HatchRepeat::FineGrid22:
      grid(L, 22 * units.vx, 22 * units.vy);
      break;
    case HatchRepeat::DiagonalWalk8:
      // The walks start above T and run past B, so motifs anchored outside the cell still reach
      // into it.
      walk(T - 8 * units.uy, B + 8 * units.uy, 4 * units.ux, 4 * units.uy, 8 * units.ux);
      break;
    case HatchRepeat::DiagonalWalk16x4:
      walk(T - 16 * units.uy, B + 8 * units.uy, 4 * units.ux, 4 * units.uy, 8 * units.ux);
      break;
    case HatchRepeat::DiagonalWalk16:
      walk(T - 16 * units.uy, B + 16 * units.uy, 16 * units.ux, 16 * units.uy, 16 * units.ux);
      break;
  }
  return anchors;
}

void DrawHatchShape(draw::Dc& dc, const draw::Rect& cell, const HatchUnits& units, int shape) {
  if (!IsShape(shape)) return;
  // Indexed directly by shape number, which IsShape has limited to 1-53.
  const Shape& s = Catalogue()[shape];
  if (s.repeat == HatchRepeat::Once) {
    DrawOnce(dc, cell, shape);
    return;
  }
  // previous holds whatever SelectBrush returned and is put back only when the black brush was
  // selected.
  draw::Brush previous;
  if (s.black) previous = dc.SelectBrush(draw::BlackBrush());
  // HatchAnchors runs once per call, and every anchor draws the whole motif.
  for (const draw::Point& anchor : HatchAnchors(s.repeat, cell, units)) DrawMotif(dc, s.prims, anchor, units);
  if (s.black) dc.SelectBrush(previous);
}
