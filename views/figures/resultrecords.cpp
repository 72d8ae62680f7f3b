// SPDX-License-Identifier: MIT
#include "views/figures/resultrecords.h"

#include "document/results.h"

namespace figures {

// Several kinds read the same table. For example, H24 level 1 and level 2 both return roadH24, and
// H14 maps only its level 2. Unlisted kinds return null.
const RoadResultTable* RoadRecordOf(FigureKind kind) {
  switch (kind) {
    case figure::kRoadH14Level2:
      return g_ResultStore.roadH14;
    case figure::kRoadH24Level1:
    case figure::kRoadH24Level2:
      return g_ResultStore.roadH24;
    case figure::kRoadH29Level1:
    case figure::kRoadH29Level2:
      return g_ResultStore.roadH29;
    case figure::kGasBoth:
    case figure::kGasLevel1:
    case figure::kGasLevel2:
      return g_ResultStore.gas;
    case figure::kPlantBoth:
    case figure::kPlantLevel1:
    case figure::kPlantLevel2:
      return g_ResultStore.plant;
    default:
      return nullptr;
  }
}

// The 1988, 2001 and compact kinds share one build record; 2019 has its own.
const BuildResult* BuildRecordOf(FigureKind kind) {
  switch (kind) {
    case figure::kBuild1988:
    case figure::kBuild2001:
    case figure::kBuildCompact:
      return g_ResultStore.build;
    case figure::kBuild2019:
      return g_ResultStore.build2019;
    default:
      return nullptr;
  }
}

}  // namespace figures
