// SPDX-License-Identifier: MIT
// What the menu shows after start-up, new, open, close, conversion, calculation and the switch
// commands:
//   0 no document: the road H8 and H2 items are deleted; close, save, save as, calculate and every
//     figure and list command greyed; the unit and display-switch check marks set
//   1 new document, 2 opened or converted: close, save, save as, calculate enabled; figures and
//     lists greyed
//   3 calculated: as 1, and each figure and list command enabled when its result exists
//   4 database unusable: the borehole conversion greyed
//   5, 6, 7: the unit, road settlement and building PL check marks
// Any other state changes nothing. Reads the result store, CalcModeMask with its level flags,
// g_DisplayUnit, g_ShowRoadSettlement and g_ShowBuildingPL.
#pragma once

class MainMenu;

// Returns whether the state was one of 0-7.
bool ApplyMenuState(MainMenu& menu, int state, int tauMaxGiven);
