// SPDX-License-Identifier: MIT
#include "views/figures/firestage1rules.h"

#include <algorithm>

#include "document/boringrecord.h"
#include "numlib/layermembership.h"

namespace figures {

CriticalSteps CriticalStepsOf(int region) {
  // The values are in CriticalSteps order: below5, below10, below35.
  return region == 0 ? CriticalSteps{12, 8, 6} : CriticalSteps{15, 12, 7};
}

bool InNonLiquefiableLayer(const BoringRecord& doc, double z) {
  const int count = std::clamp(doc.layerCount, 0, kMaxLayers);
  double upper = 0;
  for (int k = 0; k < count; ++k) {
    // upper starts at 0 and then takes each layer's bottom in turn. The boundary flag is false
    // only for the first layer.
    if (doc.nonLiquefiable[k] != 0 && numlib::LayerHoldsDepth(upper, doc.layerBottom[k], k > 0, z))
      return true;
    upper = doc.layerBottom[k];
  }
  return false;
}

bool IsFirstStagePoint(const BoringRecord& doc, int test) {
  const double z = doc.calcDepth[test];
  // A negative D50 (not given) passes the D50 test; a NaN D50 fails it.
  return numlib::DepthAtOrBelow(z, doc.groundwaterDepth) && doc.d50[test] <= 2 &&
         numlib::DepthAtOrAbove(z, kFirstStageDepthLimit) && !InNonLiquefiableLayer(doc, z);
}

}  // namespace figures
