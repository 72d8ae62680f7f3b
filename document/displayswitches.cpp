// SPDX-License-Identifier: MIT
#include "document/displayswitches.h"

int g_ShowRoadSettlement = 1;
int g_ShowBuildingPL = 0;
int g_DcyDecimals = 2;
