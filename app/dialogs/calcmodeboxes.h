// SPDX-License-Identifier: MIT
// The check boxes of the analysis-type dialog and how they map onto CalcModeMask and the level flag
// sets (document/calcmode.h). Kept apart from the widgets so the mapping is tested on its own.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

namespace calcbox {
constexpr int kRoadH29 = 1019, kRoadH29Level1 = 1031, kRoadH29Level2 = 1032;
constexpr int kRoadH24 = 1015, kRoadH24Level1 = 1025, kRoadH24Level2 = 1026;
constexpr int kRoadH14 = 1014;
constexpr int kRoadH14Level1 = 1027, kRoadH14Level2 = 1028;              // hidden, no effect
constexpr int kRoadH8 = 1005, kRoadH8Type1 = 1012, kRoadH8Type2 = 1013;  // hidden
constexpr int kRoadOld = 1006;                                           // hidden
constexpr int kBuild2019 = 1020, kBuild2001 = 1018, kBuild1988 = 1017;
constexpr int kPort = 1008;
constexpr int kFireStage1 = 1009, kFireNew = 1010;
constexpr int kReclaim = 1011;
constexpr int kGas = 1016, kGasLevel1 = 1029, kGasLevel2 = 1030;
constexpr int kPlant = 1021, kPlantLevel1 = 1033, kPlantLevel2 = 1034;
}  // namespace calcbox

// A standard with two level (or earthquake-type) boxes and the flag set they edit.
struct CalcModeLevelPair {
  int standardBox;
  int level1Box;
  int level2Box;
  std::uint32_t bit;
  int* flags;
};
// Road H29, road H24, road H8, high-pressure gas, manufacturing facilities.
const std::vector<CalcModeLevelPair>& CalcModeLevelPairs();

// Ticked state per box id.
using CalcModeBoxStates = std::map<int, bool>;

// The boxes as the dialog opens with the current selection. Changes the globals: the flag set of an
// unselected standard with levels that is 0 becomes 3 (both levels), also when the dialog is later
// cancelled.
CalcModeBoxStates LoadCalcModeBoxes();

// Stores the boxes (OK). A standard with levels is selected only when at least one of its level
// boxes is ticked; its flag set is taken from its boxes even when it is not ticked. Road H14 gets
// level flags 2. Bits that no box names are kept.
void StoreCalcModeBoxes(const CalcModeBoxStates& boxes);
