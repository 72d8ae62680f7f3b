// SPDX-License-Identifier: MIT
// Numbers of the result presentations. The figure window and the list window each hold a kind (and,
// for the reclaimed-land kinds, a variant); the display commands of the main frame set them.
#pragma once

// One result presentation, 0-26.
using FigureKind = int;

namespace figure {
constexpr FigureKind kRoadOld = 0;             // older road bridge (H2)
constexpr FigureKind kRoadH8 = 1;
constexpr FigureKind kBuild1988 = 2;
constexpr FigureKind kPort = 3;                // port facility H30
constexpr FigureKind kPortChart = 4;           // no list
constexpr FigureKind kFireStage1Chart = 5;     // no list
constexpr FigureKind kFireStage1Figure = 6;    // no list
constexpr FigureKind kFireStage1Sheet = 7;     // conformity sheet, no list
constexpr FigureKind kFireNew = 8;
constexpr FigureKind kFireNewSheet = 9;        // conformity sheet, no list
constexpr FigureKind kReclaim = 10;            // by VariantKind
constexpr FigureKind kReclaimChart = 11;       // by VariantKind, no list
constexpr FigureKind kBlankA3 = 12;            // the calculation's fallback, no list
constexpr FigureKind kBuild2001 = 13;
constexpr FigureKind kRoadH14Level2 = 14;
constexpr FigureKind kRoadH24Level1 = 15;
constexpr FigureKind kRoadH24Level2 = 16;
constexpr FigureKind kGasBoth = 17;            // levels 1 and 2
constexpr FigureKind kGasLevel1 = 18;
constexpr FigureKind kGasLevel2 = 19;
constexpr FigureKind kBuildCompact = 20;       // only when [ZENTRIX] MODE is 1, no list
constexpr FigureKind kRoadH29Level1 = 21;
constexpr FigureKind kRoadH29Level2 = 22;
constexpr FigureKind kBuild2019 = 23;
constexpr FigureKind kPlantBoth = 24;          // manufacturing facilities levels 1 and 2
constexpr FigureKind kPlantLevel1 = 25;
constexpr FigureKind kPlantLevel2 = 26;
constexpr FigureKind kCount = 27;

// The kinds drawn from a RoadResultTable (road H14, H24, H29, gas, manufacturing).
constexpr bool IsRoadFamily(FigureKind kind) {
  return (kind >= kRoadH14Level2 && kind <= kGasLevel2) || kind == kRoadH29Level1 ||
         kind == kRoadH29Level2 || (kind >= kPlantBoth && kind <= kPlantLevel2);
}
// Kinds 4, 5, 6, 7, 9, 11, 12 and 20 have no list.
constexpr bool HasList(FigureKind kind) {
  return kind >= 0 && kind < kCount && kind != kPortChart && kind != kFireStage1Chart &&
         kind != kFireStage1Figure && kind != kFireStage1Sheet && kind != kFireNewSheet &&
         kind != kReclaimChart && kind != kBlankA3 && kind != kBuildCompact;
}
}  // namespace figure

// Variant of the reclaimed-land figure, chart and list (kinds 10 and 11 only), 0-3.
using VariantKind = int;

namespace variant {
constexpr VariantKind kTauMax = 0;          // "τｍａｘ"
constexpr VariantKind kLowerLimit = 1;      // "下限値"
constexpr VariantKind kUpperLimit = 2;      // "上限値"
constexpr VariantKind kArbitraryFactor = 3; // "任意倍率"
}  // namespace variant
