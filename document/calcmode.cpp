// SPDX-License-Identifier: MIT
#include "document/calcmode.h"

std::uint32_t CalcModeMask = 0;

int RoadH8TypeFlags = 3;
int RoadH14LevelFlags = 2;
int RoadH24LevelFlags = 3;
int RoadH29LevelFlags = 3;
int GasLevelFlags = 3;
int PlantLevelFlags = 3;

bool LevelSlotSelected(std::uint32_t standard, int slot) {
  using namespace calcmode;
  const auto has = [](int flags, int level) { return (flags & level) != 0; };
  switch (standard) {
    case kRoadH8:
      return (slot == 1 && has(RoadH8TypeFlags, kLevel1)) || (slot == 2 && has(RoadH8TypeFlags, kLevel2));
    case kRoadH14:
      // Road H14 ignores RoadH14LevelFlags, so its slots 1 and 2 are selected whatever the flags
      // hold.
      return slot == 1 || slot == 2;
    case kRoadH24:
    case kRoadH29: {
      const int flags = standard == kRoadH24 ? RoadH24LevelFlags : RoadH29LevelFlags;
      // Both level 2 slots follow the one level 2 bit: flags 2 select slots 1 and 2 but not slot
      // 0.
      return slot == 0 ? has(flags, kLevel1) : (slot == 1 || slot == 2) && has(flags, kLevel2);
    }
    case kGas:
    case kPlant: {
      const int flags = standard == kGas ? GasLevelFlags : PlantLevelFlags;
      // Slot 1 is never selected for gas or manufacturing.
      return (slot == 0 && has(flags, kLevel1)) || (slot == 2 && has(flags, kLevel2));
    }
    default:
      return false;
  }
}
