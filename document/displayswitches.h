// SPDX-License-Identifier: MIT
// The display switches of the result figures and lists: read from VRN24.INI when the main frame is
// created, toggled by its Tools menu, written back at exit, and read by the sheets when they draw.
#pragma once

extern int g_ShowRoadSettlement;  // [ROAD] SINK: road-family sheets show the settlement rows (1)
extern int g_ShowBuildingPL;      // [BUILD] PL: building figures and lists show PL (1)
extern int g_DcyDecimals;         // [BUILD] WIDTH: decimals of Dcy in the building figure
