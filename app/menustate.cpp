// SPDX-License-Identifier: MIT
#include "app/menustate.h"

#include <initializer_list>

#include "app/commandids.h"
#include "app/commandtable.h"
#include "app/menu.h"
#include "app/shellstate.h"
#include "document/boringrecord.h"
#include "document/calcmode.h"
#include "document/results.h"
#include "document/seismiccoef.h"

namespace {

constexpr int kDocumentCommands[] = {cmd::kFileClose, cmd::kFileSave, cmd::kFileSaveAs, cmd::kCalculate};

void SetEnabled(MainMenu& menu, int id, bool enabled) {
  if (enabled)
    menu.enable(id);
  else
    menu.grey(id);
}

void GreyFiguresAndLists(MainMenu& menu) {
  for (const CommandKindEntry& row : kFigureCommandTable) menu.grey(row.command);
  for (const CommandKindEntry& row : kListCommandTable) menu.grey(row.command);
}

void CheckUnits(MainMenu& menu) {
  menu.check(cmd::kUnitSi, g_DisplayUnit == 0);
  menu.check(cmd::kUnitCgs, g_DisplayUnit == 1);
}

bool Has(int flags, int level) { return (flags & level) != 0; }

void EnableByResults(MainMenu& menu, int tauMaxGiven) {
  const ResultStore& r = g_ResultStore;
  const auto set = [&](std::initializer_list<int> ids, bool enabled) {
    for (int id : ids) SetEnabled(menu, id, enabled);
  };
  using namespace calcmode;
  set({cmd::kFigureRoadH8, cmd::kListRoadH8}, r.roadH8);
  set({cmd::kFigureRoadH14Level2, cmd::kListRoadH14Level2}, r.roadH14);
  set({cmd::kFigureRoadH24Level1, cmd::kListRoadH24Level1}, r.roadH24 && Has(RoadH24LevelFlags, kLevel1));
  set({cmd::kFigureRoadH24Level2, cmd::kListRoadH24Level2}, r.roadH24 && Has(RoadH24LevelFlags, kLevel2));
  set({cmd::kFigureRoadH29Level1, cmd::kListRoadH29Level1}, r.roadH29 && Has(RoadH29LevelFlags, kLevel1));
  set({cmd::kFigureRoadH29Level2, cmd::kListRoadH29Level2}, r.roadH29 && Has(RoadH29LevelFlags, kLevel2));
  const bool gas1 = r.gas && Has(GasLevelFlags, kLevel1);
  const bool gas2 = r.gas && Has(GasLevelFlags, kLevel2);
  set({cmd::kFigureGasLevel1, cmd::kListGasLevel1}, gas1);
  set({cmd::kFigureGasLevel2, cmd::kListGasLevel2}, gas2);
  set({cmd::kFigureGasBoth, cmd::kListGasBoth}, gas1 && gas2);
  const bool plant1 = r.plant && Has(PlantLevelFlags, kLevel1);
  const bool plant2 = r.plant && Has(PlantLevelFlags, kLevel2);
  set({cmd::kFigurePlantLevel1, cmd::kListPlantLevel1}, plant1);
  set({cmd::kFigurePlantLevel2, cmd::kListPlantLevel2}, plant2);
  set({cmd::kFigurePlantBoth, cmd::kListPlantBoth}, plant1 && plant2);
  set({cmd::kFigureRoadOld, cmd::kListRoadOld}, r.roadOld);
  set({cmd::kFigureBuild1988, cmd::kListBuild1988}, r.build && (CalcModeMask & kBuild1988));
  set({cmd::kFigureBuild2001, cmd::kListBuild2001, cmd::kFigureBuildCompact}, r.build && (CalcModeMask & kBuild2001));
  set({cmd::kFigureBuild2019, cmd::kListBuild2019}, r.build2019 && (CalcModeMask & kBuild2019));
  set({cmd::kFigurePort, cmd::kFigurePortChart, cmd::kListPort}, r.port);
  set({cmd::kFigureFireStage1Chart, cmd::kFigureFireStage1Figure, cmd::kFigureFireStage1Sheet}, (CalcModeMask & kFireStage1) != 0);
  set({cmd::kFigureFireNew, cmd::kFigureFireNewSheet, cmd::kListFireNew}, r.fireNew);
  set({cmd::kFigureReclaimTauMax, cmd::kReclaimChartTauMax, cmd::kListReclaimTauMax}, r.reclaim && tauMaxGiven);
  set({cmd::kFigureReclaimLower, cmd::kFigureReclaimUpper, cmd::kFigureReclaimArbitrary, cmd::kReclaimChartLower, cmd::kReclaimChartUpper, cmd::kReclaimChartArbitrary, cmd::kListReclaimLower, cmd::kListReclaimUpper, cmd::kListReclaimArbitrary}, r.reclaim);
}

}  // namespace

bool ApplyMenuState(MainMenu& menu, int state, int tauMaxGiven) {
  switch (state) {
    case 0:
      for (int id : {cmd::kFigureRoadH8, cmd::kFigureRoadOld, cmd::kListRoadH8, cmd::kListRoadOld}) menu.remove(id);
      for (int id : kDocumentCommands) menu.grey(id);
      GreyFiguresAndLists(menu);
      CheckUnits(menu);
      menu.check(cmd::kToggleRoadSettlement, g_ShowRoadSettlement != 0);
      menu.check(cmd::kToggleBuildingPL, g_ShowBuildingPL != 0);
      return true;
    case 1:
    case 2:
      for (int id : kDocumentCommands) menu.enable(id);
      GreyFiguresAndLists(menu);
      return true;
    case 3:
      for (int id : kDocumentCommands) menu.enable(id);
      EnableByResults(menu, tauMaxGiven);
      return true;
    case 4: menu.grey(cmd::kConvertBoringData); return true;
    case 5: CheckUnits(menu); return true;
    case 6: menu.check(cmd::kToggleRoadSettlement, g_ShowRoadSettlement != 0); return true;
    case 7: menu.check(cmd::kToggleBuildingPL, g_ShowBuildingPL != 0); return true;
    default: return false;
  }
}
