// SPDX-License-Identifier: MIT
#include "views/figures/firestage1rules.h"

#include <algorithm>

#include "document/boringrecord.h"

namespace figures {

CriticalSteps CriticalStepsOf(int region) {
  return region == 0 ? CriticalSteps{12, 8, 6} : CriticalSteps{15, 12, 7};
}

bool InNonLiquefiableLayer(const BoringRecord& doc, double z) {
  const int count = std::clamp(doc.layerCount, 0, kMaxLayers);
  double upper = 0;
  for (int k = 0; k < count; ++k) {
    if (doc.nonLiquefiable[k] != 0 && upper <= z && doc.layerBottom[k] >= z) return true;
    upper = doc.layerBottom[k];
  }
  return false;
}

bool IsFirstStagePoint(const BoringRecord& doc, int test) {
  const double z = doc.calcDepth[test];
  return z >= doc.groundwaterDepth && doc.d50[test] <= 2 && z <= 15 && !InNonLiquefiableLayer(doc, z);
}

}  // namespace figures
