// SPDX-License-Identifier: MIT
#include "app/menustate.h"

#include <initializer_list>

#include "app/commandtable.h"
#include "app/menu.h"
#include "app/shellstate.h"
#include "document/boringrecord.h"
#include "document/calcmode.h"
#include "document/results.h"
#include "document/seismiccoef.h"

namespace {

constexpr int kDocumentCommands[] = {40020, 40004, 40005, 40011};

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
  menu.check(40057, g_DisplayUnit == 0);
  menu.check(40056, g_DisplayUnit == 1);
}

bool Has(int flags, int level) { return (flags & level) != 0; }

void EnableByResults(MainMenu& menu, int tauMaxGiven) {
  const ResultStore& r = g_ResultStore;
  const auto set = [&](std::initializer_list<int> ids, bool enabled) {
    for (int id : ids) SetEnabled(menu, id, enabled);
  };
  using namespace calcmode;
  set({40015, 40017}, r.roadH8);
  set({40060, 40061}, r.roadH14);
  set({40062, 40066}, r.roadH24 && Has(RoadH24LevelFlags, kLevel1));
  set({40063, 40067}, r.roadH24 && Has(RoadH24LevelFlags, kLevel2));
  set({40078, 40080}, r.roadH29 && Has(RoadH29LevelFlags, kLevel1));
  set({40079, 40081}, r.roadH29 && Has(RoadH29LevelFlags, kLevel2));
  const bool gas1 = r.gas && Has(GasLevelFlags, kLevel1);
  const bool gas2 = r.gas && Has(GasLevelFlags, kLevel2);
  set({40064, 40068}, gas1);
  set({40065, 40069}, gas2);
  set({40071, 40070}, gas1 && gas2);
  const bool plant1 = r.plant && Has(PlantLevelFlags, kLevel1);
  const bool plant2 = r.plant && Has(PlantLevelFlags, kLevel2);
  set({40087, 40089}, plant1);
  set({40088, 40090}, plant2);
  set({40086, 40091}, plant1 && plant2);
  set({40018, 40019}, r.roadOld);
  set({40024, 40028}, r.build && (CalcModeMask & kBuild1988));
  set({40058, 40059, 40074}, r.build && (CalcModeMask & kBuild2001));
  set({40083, 40084}, r.build2019 && (CalcModeMask & kBuild2019));
  set({40025, 40032, 40029}, r.port);
  set({40026, 40035, 40033}, (CalcModeMask & kFireStage1) != 0);
  set({40027, 40034, 40031}, r.fireNew);
  set({40039, 40051, 40047}, r.reclaim && tauMaxGiven);
  set({40040, 40041, 40042, 40052, 40053, 40054, 40048, 40049, 40050}, r.reclaim);
}

}  // namespace

bool ApplyMenuState(MainMenu& menu, int state, int tauMaxGiven) {
  switch (state) {
    case 0:
      for (int id : {40015, 40018, 40017, 40019}) menu.remove(id);
      for (int id : kDocumentCommands) menu.grey(id);
      GreyFiguresAndLists(menu);
      CheckUnits(menu);
      menu.check(40072, g_ShowRoadSettlement != 0);
      menu.check(40085, g_ShowBuildingPL != 0);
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
    case 4: menu.grey(40003); return true;
    case 5: CheckUnits(menu); return true;
    case 6: menu.check(40072, g_ShowRoadSettlement != 0); return true;
    case 7: menu.check(40085, g_ShowBuildingPL != 0); return true;
    default: return false;
  }
}
