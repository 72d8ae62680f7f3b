// SPDX-License-Identifier: MIT
#include "app/commandtable.h"

#include "app/commandids.h"
#include "app/menu.h"
#include "document/figurekind.h"

namespace {

using namespace cmd;
using U = CommandUnit;
using namespace figure;
using namespace variant;

constexpr int kFigureRows = 32;
constexpr int kListRows = 22;

// The compact building row stands before the building rows although its item ends the building
// group.
constexpr CommandEntry kCommands[] = {
    // Figures, in browsing order
    {kFigureRoadOld, U::Figure, kRoadOld},
    {kFigureRoadH8, U::Figure, kRoadH8},
    {kFigureRoadH14Level2, U::Figure, kRoadH14Level2},
    {kFigureRoadH24Level1, U::Figure, kRoadH24Level1},
    {kFigureRoadH24Level2, U::Figure, kRoadH24Level2},
    {kFigureRoadH29Level1, U::Figure, kRoadH29Level1},
    {kFigureRoadH29Level2, U::Figure, kRoadH29Level2},
    {kFigureBuildCompact, U::Figure, kBuildCompact},
    {kFigureBuild1988, U::Figure, kBuild1988},
    {kFigureBuild2001, U::Figure, kBuild2001},
    {kFigureBuild2019, U::Figure, kBuild2019},
    {kFigurePort, U::Figure, kPort},
    {kFigurePortChart, U::Figure, kPortChart},
    {kFigureFireStage1Figure, U::Figure, kFireStage1Figure},
    {kFigureFireStage1Chart, U::Figure, kFireStage1Chart},
    {kFigureFireStage1Sheet, U::Figure, kFireStage1Sheet},
    {kFigureFireNew, U::Figure, kFireNew},
    {kFigureFireNewSheet, U::Figure, kFireNewSheet},
    {kFigureReclaimTauMax, U::Figure, kReclaim, kTauMax},
    {kFigureReclaimLower, U::Figure, kReclaim, kLowerLimit},
    {kFigureReclaimUpper, U::Figure, kReclaim, kUpperLimit},
    {kFigureReclaimArbitrary, U::Figure, kReclaim, kArbitraryFactor},
    {kReclaimChartTauMax, U::Figure, kReclaimChart, kTauMax},
    {kReclaimChartLower, U::Figure, kReclaimChart, kLowerLimit},
    {kReclaimChartUpper, U::Figure, kReclaimChart, kUpperLimit},
    {kReclaimChartArbitrary, U::Figure, kReclaimChart, kArbitraryFactor},
    {kFigureGasBoth, U::Figure, kGasBoth},
    {kFigureGasLevel1, U::Figure, kGasLevel1},
    {kFigureGasLevel2, U::Figure, kGasLevel2},
    {kFigurePlantBoth, U::Figure, kPlantBoth},
    {kFigurePlantLevel1, U::Figure, kPlantLevel1},
    {kFigurePlantLevel2, U::Figure, kPlantLevel2},
    // Lists, in browsing order
    {kListRoadOld, U::List, kRoadOld},
    {kListRoadH8, U::List, kRoadH8},
    {kListRoadH14Level2, U::List, kRoadH14Level2},
    {kListRoadH24Level1, U::List, kRoadH24Level1},
    {kListRoadH24Level2, U::List, kRoadH24Level2},
    {kListRoadH29Level1, U::List, kRoadH29Level1},
    {kListRoadH29Level2, U::List, kRoadH29Level2},
    {kListBuild1988, U::List, kBuild1988},
    {kListBuild2001, U::List, kBuild2001},
    {kListBuild2019, U::List, kBuild2019},
    {kListPort, U::List, kPort},
    {kListFireNew, U::List, kFireNew},
    {kListReclaimTauMax, U::List, kReclaim, kTauMax},
    {kListReclaimLower, U::List, kReclaim, kLowerLimit},
    {kListReclaimUpper, U::List, kReclaim, kUpperLimit},
    {kListReclaimArbitrary, U::List, kReclaim, kArbitraryFactor},
    {kListGasBoth, U::List, kGasBoth},
    {kListGasLevel1, U::List, kGasLevel1},
    {kListGasLevel2, U::List, kGasLevel2},
    {kListPlantBoth, U::List, kPlantBoth},
    {kListPlantLevel1, U::List, kPlantLevel1},
    {kListPlantLevel2, U::List, kPlantLevel2},
    // The blank sheet: shown by the calculation, never browsed
    {kFigureBlankA3, U::Figure, kBlankA3},
    // File
    {kFileNew, U::File},
    {kFileOpen, U::File},
    {kFileClose, U::File},
    {kFileSave, U::File},
    {kFileSaveAs, U::File},
    {kConvertBoringData, U::Conversion},
    {kConvertGroundMapData, U::Conversion},
    {kBatchCalculation, U::Batch},
    {kAppExit, U::Frame},
    // Run
    {kCalculate, U::Calculation},
    {kReductionFactor, U::Display},
    // Tools
    {kUnitSi, U::Display, -1, -1, true},
    {kUnitCgs, U::Display, -1, -1, true},
    {kConversionFactor, U::Display},
    {kToggleRoadSettlement, U::Display, -1, -1, true},
    {kToggleBuildingPL, U::Display, -1, -1, true},
    // Help
    {kHelpManual, U::Display},
    {kAbout, U::Display},
    {kDownload, U::Display},
};

}  // namespace

const std::span<const CommandEntry> kCommandTable{kCommands};
const std::span<const CommandEntry> kFigureCommandTable{kCommands, kFigureRows};
const std::span<const CommandEntry> kListCommandTable{kCommands + kFigureRows, kListRows};

const CommandEntry* FindCommandEntry(int command) {
  for (const CommandEntry& row : kCommands)
    if (row.command == command) return &row;
  return nullptr;
}

int CommandFinder::FindFigureCommand(int direction, int kind, int subKind) const {
  return Find(kFigureCommandTable, direction, kind, subKind);
}

int CommandFinder::FindListCommand(int direction, int kind, int subKind) const {
  return Find(kListCommandTable, direction, kind, subKind);
}

int CommandFinder::Find(Table table, int direction, int kind, int subKind) const {
  const int count = static_cast<int>(table.size());
  int i = IndexOf(table, kind, subKind);
  if (i < 0) {
    if (direction == 0) return -1;
    i = direction > 0 ? -1 : count;
  }
  if (direction == 0) return table[i].command;
  return direction > 0 ? NextEnabled(table, i) : PrevEnabled(table, i);
}

int CommandFinder::IndexOf(Table table, int kind, int subKind) {
  for (int i = 0; i < static_cast<int>(table.size()); ++i)
    if (table[i].kind == kind && (table[i].subKind == -1 || table[i].subKind == subKind)) return i;
  return -1;
}

int CommandFinder::NextEnabled(Table table, int index) const {
  const int count = static_cast<int>(table.size());
  for (int i = index + 1; i < count; ++i)
    if (!m_menu.isGreyed(table[i].command)) return table[i].command;
  for (int i = 0; i < index; ++i)
    if (!m_menu.isGreyed(table[i].command)) return table[i].command;
  return -1;
}

int CommandFinder::PrevEnabled(Table table, int index) const {
  const int count = static_cast<int>(table.size());
  for (int i = index - 1; i >= 0; --i)
    if (!m_menu.isGreyed(table[i].command)) return table[i].command;
  for (int i = count - 1; i > index; --i)
    if (!m_menu.isGreyed(table[i].command)) return table[i].command;
  return -1;
}
