// SPDX-License-Identifier: MIT
// Sorting of the caller's points and layers, and collection of the points that lie in liquefiable
// layers: the first steps shared by the PL, Dcy and settlement integrations. Arrays count from 1.
#pragma once

#include <cstdint>
#include <utility>

#include "numlib/layermembership.h"
#include "numlib/onebased.h"

namespace numlib {

// Exchange sort of key[1..n] ascending; every array in moved... is permuted along with it. Not
// stable: points of equal depth may change order, as callers of the old routines have seen.
template <typename... Moved>
void ExchangeSort(int n, OneBased<double> key, OneBased<Moved>... moved) {
  for (int i = 1; i <= n - 1; ++i) {
    for (int j = i + 1; j <= n; ++j) {
      if (!(key[j] >= key[i])) {
        std::swap(key[i], key[j]);
        (std::swap(moved[i], moved[j]), ...);
      }
    }
  }
}

struct Collection {
  int count = 0;      // collected points
  int lastLayer = 0;  // 1-based layer of the last collected point, 0 when none
};

// Walks the liquefiable layers (flag < 1) in order and, in each, the points in caller order; a point
// is collected when the layer holds it (numlib/layermembership.h): topDepth <= depth <= bottom in
// the first layer, previous bottom < depth <= bottom below it, a point within kSameDepth of a bottom
// or of topDepth lying on it. A point on a bottom is thus collected with the layer the FL judgement
// placed it in, and one on the groundwater, which the judgement judges, with the first.
// store(k, p) receives the k-th collected point's index p. layerBottom must be sorted, so every
// point is collected at most once and count <= nPoints.
template <typename Store>
Collection CollectPoints(int nLayers, int nPoints, double topDepth, OneBased<const double> layerBottom,
                         OneBased<const std::int32_t> layerFlag, OneBased<const double> pointDepth,
                         Store store) {
  Collection found;
  for (int layer = 1; layer <= nLayers; ++layer) {
    if (!(layerFlag[layer] < 1)) continue;
    const double lower = layer == 1 ? topDepth : layerBottom[layer - 1];
    for (int p = 1; p <= nPoints; ++p) {
      if (LayerHoldsDepth(lower, layerBottom[layer], layer > 1, pointDepth[p])) {
        ++found.count;
        store(found.count, p);
        found.lastLayer = layer;
      }
    }
  }
  return found;
}

}  // namespace numlib
