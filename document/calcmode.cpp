// SPDX-License-Identifier: MIT
#include "document/calcmode.h"

std::uint32_t CalcModeMask = 0;

int RoadH8TypeFlags = 3;
int RoadH14LevelFlags = 2;
int RoadH24LevelFlags = 3;
int RoadH29LevelFlags = 3;
int GasLevelFlags = 3;
int PlantLevelFlags = 3;
