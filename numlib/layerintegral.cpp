// SPDX-License-Identifier: MIT
#include "numlib/layerintegral.h"

#include <cmath>

#include "numlib/layermembership.h"

namespace numlib {
namespace {

// Distance that every candidate beats; depths are metres, so no point lies this far away.
constexpr double kNoCandidateDistance = 999.0;

// Index of the collected point nearest to centre at or below top[1] and at or above bound
// (numlib/layermembership.h: a point on bound lies in the last calculation layer, so it is a
// candidate as much as one above it); on equal distance the later point wins when laterWinsTie.
// 0 when none.
int NearestPoint(const LayerIntegralInput& in, double centre, double bound, bool laterWinsTie) {
  double best = kNoCandidateDistance;
  int chosen = 0;
  for (int j = 1; j <= in.n; ++j) {
    const double z = in.workDepth[j];
    if (!(DepthAtOrBelow(z, in.top[1]) && DepthAtOrAbove(z, bound))) continue;
    const double distance = std::fabs(z - centre);
    if (laterWinsTie ? distance <= best : distance < best) {
      best = distance;
      chosen = j;
    }
  }
  return chosen;
}

}  // namespace

double IntegrateCalcLayer(const LayerIntegralInput& in, int i, double factor, double bound) {
  const double a = in.top[i];
  const double b = in.bottom[i];
  const int m = in.count[i];
  double part = 0.0;

  if (m >= 1) {
    const int f = in.first[i];
    for (int j = f; j <= f + m - 1; ++j) {
      const double upper = j == f ? a : (in.workDepth[j - 1] + in.workDepth[j]) / 2.0;
      const double lower = j == f + m - 1 ? b : (in.workDepth[j] + in.workDepth[j + 1]) / 2.0;
      part += (lower - upper) * in.weight[j] * factor;
    }
  } else {
    const double centre = (a + b) / 2.0;
    int nearest = 0;
    if (i == 1) {
      nearest = NearestPoint(in, centre, bound, /*laterWinsTie=*/true);
    } else if (i < in.c && in.count[i - 1] > 0 && in.count[i + 1] > 0) {
      const int p = in.first[i - 1] + in.count[i - 1] - 1;
      const int q = in.first[i + 1];
      const double d = (in.workDepth[p] + in.workDepth[q]) / 2.0;
      if (a >= d) {
        part = (b - a) * in.weight[q] * factor;
      } else if (b < d) {
        part = (b - a) * in.weight[p] * factor;
      } else {
        part = (b - d) * in.weight[q] * factor + (d - a) * in.weight[p] * factor;
      }
    } else {
      nearest = NearestPoint(in, centre, bound, /*laterWinsTie=*/false);
    }
    if (nearest > 0) part = (b - a) * in.weight[nearest] * factor;
  }

  if (part < 0.0) part = 0.0;
  return part;
}

double IntegrateLiquefiableLayers(int c, int n, const CalcLayers& layers,
                                  OneBased<const double> workDepth, OneBased<const double> weight,
                                  OneBased<const std::int32_t> layerFlag, double factor,
                                  double bound) {
  const LayerIntegralInput input{c,           n,         layers.top, layers.bottom, layers.count,
                                 layers.first, workDepth, weight};
  double result = 0.0;
  for (int i = 1; i <= c; ++i) {
    if (layerFlag[layers.source[i]] != 1) result += IntegrateCalcLayer(input, i, factor, bound);
  }
  return result;
}

}  // namespace numlib
