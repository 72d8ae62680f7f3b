// SPDX-License-Identifier: MIT
// The standards selected for the document (CalcModeMask) and, for the standards with several
// earthquake levels or types, which of them are selected (bit 1 and bit 2 of each flag set).
// The flag sets decide what is calculated and shown: a result record holds every level of its
// standard, and a level not selected stays empty (LevelSlotSelected).
#pragma once

#include <cstdint>

namespace calcmode {
constexpr std::uint32_t kFireStage1 = 0x1;   // "消防", drawn from the document, no result record
constexpr std::uint32_t kRoadOld = 0x2;      // "道路"
constexpr std::uint32_t kUnused = 0x4;       // no meaning
constexpr std::uint32_t kTokyo = 0x8;        // "東京", carried in the file only
constexpr std::uint32_t kKanagawa = 0x10;    // "神奈川", carried in the file only
constexpr std::uint32_t kPort = 0x20;        // "港湾"
constexpr std::uint32_t kFireNew = 0x40;     // "消防２"
constexpr std::uint32_t kGas = 0x80;         // "高圧L1", "高圧L2"
constexpr std::uint32_t kRoadH8 = 0x100;     // "道08T1", "道08T2"
constexpr std::uint32_t kReclaim = 0x200;    // "埋立地"
constexpr std::uint32_t kRoadH14 = 0x400;    // "道14L2"
constexpr std::uint32_t kRoadH24 = 0x800;    // "道24L1", "道24L2"
constexpr std::uint32_t kBuild1988 = 0x1000; // "建1988"
constexpr std::uint32_t kBuild2001 = 0x2000; // "建2001"
constexpr std::uint32_t kRoadH29 = 0x4000;   // "道29L1", "道29L2"
constexpr std::uint32_t kBuild2019 = 0x8000; // "建2019"
constexpr std::uint32_t kPlant = 0x10000;    // "設備L1", "設備L2"

// The standards one routine calculates: the road-type FL (RoadFamilyStandard), the building guideline.
constexpr std::uint32_t kRoadFamily = kRoadH8 | kRoadH14 | kRoadH24 | kRoadH29 | kGas | kPlant;
constexpr std::uint32_t kBuilding = kBuild1988 | kBuild2001 | kBuild2019;

// Bits of the level flag sets.
constexpr int kLevel1 = 1;  // level 1, or earthquake type I for road H8
constexpr int kLevel2 = 2;  // level 2, or earthquake type II for road H8
}  // namespace calcmode

// The selected standards (calcmode::k* bits); 0 in a new document.
extern std::uint32_t CalcModeMask;

// Level flag sets (calcmode::kLevel1 | kLevel2). New-document defaults in brackets.
extern int RoadH8TypeFlags;    // road H8 earthquake types I, II (3)
extern int RoadH14LevelFlags;  // road H14: only level 2 exists (2); stored and parsed only
extern int RoadH24LevelFlags;  // (3)
extern int RoadH29LevelFlags;  // (3)
extern int GasLevelFlags;      // (3)
extern int PlantLevelFlags;    // (3)

// Whether the level flags select result slot `slot` of the road-type standard `standard` (one of the
// calcmode bits kRoadH8, kRoadH14, kRoadH24, kRoadH29, kGas, kPlant). The slots are those of a
// RoadResultTable: 0 level 1, 1 level 2 type I, 2 level 2 type II; road H8 holds its types I and II
// in 1 and 2, gas and manufacturing their levels 1 and 2 in 0 and 2. Road H14 has only level 2,
// always selected. A slot the standard does not have is not selected. A level not selected is
// neither checked nor calculated: nothing shows it.
bool LevelSlotSelected(std::uint32_t standard, int slot);
