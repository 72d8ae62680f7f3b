// SPDX-License-Identifier: MIT
#include "app/dialogs/calcmodeboxes.h"

#include <utility>

#include "document/calcmode.h"

namespace {

// Standards selected by one box alone.
const std::vector<std::pair<int, std::uint32_t>>& SingleBoxes() {
  // The nine standards that have no level boxes. Each box id maps to one CalcModeMask bit, so Load
  // reads the bit into the tick and Store writes the tick back into the bit. The level boxes of
  // road H14 are not listed here or among the level pairs, so they are never loaded or stored.
  static const std::vector<std::pair<int, std::uint32_t>> boxes = {
      {calcbox::kRoadH14, calcmode::kRoadH14},       {calcbox::kRoadOld, calcmode::kRoadOld},
      {calcbox::kBuild1988, calcmode::kBuild1988},   {calcbox::kBuild2001, calcmode::kBuild2001},
      {calcbox::kBuild2019, calcmode::kBuild2019},   {calcbox::kPort, calcmode::kPort},
      {calcbox::kFireStage1, calcmode::kFireStage1}, {calcbox::kFireNew, calcmode::kFireNew},
      {calcbox::kReclaim, calcmode::kReclaim},
  };
  return boxes;
}

// A box id missing from the map counts as unticked. A partial map passed to StoreCalcModeBoxes
// therefore clears the bits of the boxes it leaves out.
bool Ticked(const CalcModeBoxStates& boxes, int id) {
  const auto it = boxes.find(id);
  return it != boxes.end() && it->second;
}

// Edits the global CalcModeMask in place and keeps every other bit. For example, mask 0b1010 with
// bit 0b0010 turned off gives 0b1000.
void SetBit(std::uint32_t bit, bool on) {
  if (on)
    CalcModeMask |= bit;
  else
    CalcModeMask &= ~bit;
}

}  // namespace

const std::vector<CalcModeLevelPair>& CalcModeLevelPairs() {
  // Each flags pointer refers to a global flag set, which Load and Store read and write through
  // the pointer.
  static const std::vector<CalcModeLevelPair> pairs = {
      {calcbox::kRoadH29, calcbox::kRoadH29Level1, calcbox::kRoadH29Level2, calcmode::kRoadH29,
       &RoadH29LevelFlags},
      {calcbox::kRoadH24, calcbox::kRoadH24Level1, calcbox::kRoadH24Level2, calcmode::kRoadH24,
       &RoadH24LevelFlags},
      {calcbox::kRoadH8, calcbox::kRoadH8Type1, calcbox::kRoadH8Type2, calcmode::kRoadH8, &RoadH8TypeFlags},
      {calcbox::kGas, calcbox::kGasLevel1, calcbox::kGasLevel2, calcmode::kGas, &GasLevelFlags},
      {calcbox::kPlant, calcbox::kPlantLevel1, calcbox::kPlantLevel2, calcmode::kPlant, &PlantLevelFlags},
  };
  return pairs;
}

CalcModeBoxStates LoadCalcModeBoxes() {
  CalcModeBoxStates boxes;
  for (const auto& [id, bit] : SingleBoxes()) boxes[id] = (CalcModeMask & bit) != 0;
  for (const CalcModeLevelPair& pair : CalcModeLevelPairs()) {
    const bool selected = (CalcModeMask & pair.bit) != 0;
    // For example, an unselected standard whose flags are 0 shows both level boxes ticked, and its
    // flags become kLevel1|kLevel2. A selected standard whose flags are 0 keeps them at 0, with
    // both level boxes unticked.
    boxes[pair.standardBox] = selected;
    // An unselected standard offers both levels the first time it is ticked.
    if (!selected && *pair.flags == 0) *pair.flags = calcmode::kLevel1 | calcmode::kLevel2;
    boxes[pair.level1Box] = (*pair.flags & calcmode::kLevel1) != 0;
    boxes[pair.level2Box] = (*pair.flags & calcmode::kLevel2) != 0;
  }
  return boxes;
}

void StoreCalcModeBoxes(const CalcModeBoxStates& boxes) {
  for (const CalcModeLevelPair& pair : CalcModeLevelPairs()) {
    int flags = 0;
    if (Ticked(boxes, pair.level1Box)) flags |= calcmode::kLevel1;
    if (Ticked(boxes, pair.level2Box)) flags |= calcmode::kLevel2;
    *pair.flags = flags;
    // The bit is set only when the standard is ticked and at least one level is. A standard that
    // is ticked with no level ticked is cleared, and its flags are stored as 0.
    SetBit(pair.bit, Ticked(boxes, pair.standardBox) && flags != 0);
  }
  for (const auto& [id, bit] : SingleBoxes()) SetBit(bit, Ticked(boxes, id));
  // Road H14 is forced to level 2 on every store, whatever its boxes show.
  RoadH14LevelFlags = calcmode::kLevel2;
}
