// SPDX-License-Identifier: MIT
#include "views/lists/listinputs.h"

#include "calc/calcglobals.h"
#include "document/boringrecord.h"
#include "document/calcmode.h"
#include "document/displayswitches.h"
#include "document/results.h"

namespace lists {

ListInputs ListInputs::FromGlobals() {
  ListInputs in;
  in.document = g_Document;
  in.stress = g_ResultStore.stress;
  in.store = &g_ResultStore;
  in.displayUnit = g_DisplayUnit;
  in.convertRate = g_ConvertRate;
  in.h8TypeFlags = RoadH8TypeFlags;
  in.params = &g_StandardParams;
  in.fireNewLabel = g_FireNewMethodLabel;
  in.showBuildingPL = g_ShowBuildingPL;
  in.judgeDepthLimit = g_JudgeDepthLimit;
  return in;
}

bool IsTwoCurveList(FigureKind kind) {
  using namespace figure;
  return kind == kRoadH8 || kind == kRoadH14Level2 || kind == kRoadH24Level2 || kind == kGasBoth ||
         kind == kRoadH29Level2 || kind == kPlantBoth;
}

ListLevels LevelsOf(FigureKind kind, const RoadResultTable* table) {
  ListLevels levels;
  levels.count = IsTwoCurveList(kind) ? 2 : 1;
  if (table == nullptr) return levels;
  for (int c = 0; c < levels.count; ++c)
    levels.level[c] = kind == figure::kRoadH8 ? table->level[c + 1] : table->GetLevelResult(kind, c + 1);
  return levels;
}

const RoadResultTable* RoadListRecord(const ResultStore& store, FigureKind kind) {
  using namespace figure;
  switch (kind) {
    case kRoadH8: return store.roadH8;
    case kRoadH14Level2: return store.roadH14;
    case kRoadH24Level1:
    case kRoadH24Level2: return store.roadH24;
    case kRoadH29Level1:
    case kRoadH29Level2: return store.roadH29;
    case kGasBoth:
    case kGasLevel1:
    case kGasLevel2: return store.gas;
    case kPlantBoth:
    case kPlantLevel1:
    case kPlantLevel2: return store.plant;
    default: return nullptr;
  }
}

const char* RankText(int rank) {
  switch (rank) {
    case 1: return "Ⅰ";
    case 2: return "Ⅱ";
    case 3: return "Ⅲ";
    default: return "Ⅳ";
  }
}

}  // namespace lists
