// SPDX-License-Identifier: MIT
#include "numlib/calclayers.h"

#include "numlib/layermembership.h"

namespace numlib {

int CutCalcLayers(int nLayers, int n, double topDepth, OneBased<const double> layerBottom,
                  OneBased<const double> workDepth, const CalcLayers& layers, double limit) {
  const double t = topDepth;
  int c = 0;
  layers.source[1] = nLayers;
  layers.top[1] = t;
  layers.bottom[1] = t;
  for (int i = 1; i <= nLayers; ++i) {
    if (t < layerBottom[i] && DepthAbove(layerBottom[i], limit)) {
      ++c;
      layers.bottom[c] = layerBottom[i];
      layers.source[c] = i;
    }
  }
  ++c;

  double deepest = t;
  int deepestLayer = 0;
  for (int i = 1; i <= nLayers; ++i) {
    if (layerBottom[i] > deepest) {
      deepest = layerBottom[i];
      deepestLayer = i;
    }
  }
  // Written as "not deeper" so that a start depth that is not a number also yields no layers.
  if (!(deepest > t)) return 0;

  if (DepthAbove(deepest, limit)) {
    --c;  // the deepest bottom already closes the last calculation layer
  } else {
    layers.bottom[c] = limit;
    int source = deepestLayer;  // stands in only when the limit itself is not a number
    for (int i = nLayers; i >= 1; --i) {
      if (DepthAtOrBelow(layerBottom[i], limit)) source = i;
    }
    layers.source[c] = source;
  }

  for (int i = 2; i <= c; ++i) layers.top[i] = layers.bottom[i - 1];

  // A point at the start depth that closes a layer above was collected there; it stands for
  // nothing below the start depth.
  bool startIsBoundary = false;
  for (int i = 1; i <= nLayers; ++i) startIsBoundary = startIsBoundary || OnBoundary(layerBottom[i], t);

  for (int i = 1; i <= c; ++i) {
    int count = 0;
    for (int j = 1; j <= n; ++j) {
      if (LayerHoldsDepth(layers.top[i], layers.bottom[i], i > 1 || startIsBoundary, workDepth[j])) {
        if (count == 0) layers.first[i] = j;
        ++count;
      }
    }
    layers.count[i] = count;
  }
  return c;
}

}  // namespace numlib
