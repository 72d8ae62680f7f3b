// SPDX-License-Identifier: MIT
// The ids of the main frame's commands (WM_COMMAND wParam, the menu items, the toolbar). The
// numbers are fixed: linking programs and the stored toolbar layout use them. What each one shows or
// which unit handles it is in commandtable.h.
#pragma once

namespace cmd {

// File
constexpr int kFileNew = 40001;
constexpr int kFileOpen = 40002;
constexpr int kFileClose = 40020;
constexpr int kConvertBoringData = 40003;
constexpr int kConvertGroundMapData = 40073;
constexpr int kBatchCalculation = 40076;
constexpr int kFileSave = 40004;
constexpr int kFileSaveAs = 40005;
constexpr int kAppExit = 40006;

// Run
constexpr int kCalculate = 40011;
constexpr int kReductionFactor = 40023;

// Figures (作図表示)
constexpr int kFigureRoadOld = 40018;
constexpr int kFigureRoadH8 = 40015;
constexpr int kFigureRoadH14Level2 = 40060;
constexpr int kFigureRoadH24Level1 = 40062;
constexpr int kFigureRoadH24Level2 = 40063;
constexpr int kFigureRoadH29Level1 = 40078;
constexpr int kFigureRoadH29Level2 = 40079;
constexpr int kFigureBuild1988 = 40024;
constexpr int kFigureBuild2001 = 40058;
constexpr int kFigureBuild2019 = 40083;
constexpr int kFigureBuildCompact = 40074;
constexpr int kFigurePort = 40025;
constexpr int kFigurePortChart = 40032;
constexpr int kFigureFireStage1Figure = 40035;
constexpr int kFigureFireStage1Chart = 40026;
constexpr int kFigureFireStage1Sheet = 40033;
constexpr int kFigureFireNew = 40027;
constexpr int kFigureFireNewSheet = 40034;
constexpr int kFigureReclaimTauMax = 40039;
constexpr int kFigureReclaimLower = 40040;
constexpr int kFigureReclaimUpper = 40041;
constexpr int kFigureReclaimArbitrary = 40042;
constexpr int kReclaimChartTauMax = 40051;
constexpr int kReclaimChartLower = 40052;
constexpr int kReclaimChartUpper = 40053;
constexpr int kReclaimChartArbitrary = 40054;
constexpr int kFigureGasBoth = 40071;
constexpr int kFigureGasLevel1 = 40064;
constexpr int kFigureGasLevel2 = 40065;
constexpr int kFigurePlantBoth = 40086;
constexpr int kFigurePlantLevel1 = 40087;
constexpr int kFigurePlantLevel2 = 40088;
constexpr int kFigureBlankA3 = 40016;  // not in the menu: the calculation's fallback sheet

// Lists (リスト表示)
constexpr int kListRoadOld = 40019;
constexpr int kListRoadH8 = 40017;
constexpr int kListRoadH14Level2 = 40061;
constexpr int kListRoadH24Level1 = 40066;
constexpr int kListRoadH24Level2 = 40067;
constexpr int kListRoadH29Level1 = 40080;
constexpr int kListRoadH29Level2 = 40081;
constexpr int kListBuild1988 = 40028;
constexpr int kListBuild2001 = 40059;
constexpr int kListBuild2019 = 40084;
constexpr int kListPort = 40029;
constexpr int kListFireNew = 40031;
constexpr int kListReclaimTauMax = 40047;
constexpr int kListReclaimLower = 40048;
constexpr int kListReclaimUpper = 40049;
constexpr int kListReclaimArbitrary = 40050;
constexpr int kListGasBoth = 40070;
constexpr int kListGasLevel1 = 40068;
constexpr int kListGasLevel2 = 40069;
constexpr int kListPlantBoth = 40091;
constexpr int kListPlantLevel1 = 40089;
constexpr int kListPlantLevel2 = 40090;

// Tools
constexpr int kUnitSi = 40057;
constexpr int kUnitCgs = 40056;
constexpr int kConversionFactor = 40055;
constexpr int kToggleRoadSettlement = 40072;
constexpr int kToggleBuildingPL = 40085;

// Help
constexpr int kHelpManual = 40082;
constexpr int kAbout = 40021;
constexpr int kDownload = 40075;

// The range of the frame's command ids.
constexpr int kFirst = 40001;
constexpr int kLast = 40091;

}  // namespace cmd
