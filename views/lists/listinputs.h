// SPDX-License-Identifier: MIT
// What the result lists (sheets and list files) read besides their result record, and the levels a
// road-family list shows. Lists read; they never write the document or a record.
#pragma once

#include <array>
#include <string>

#include "document/figurekind.h"

struct BoringRecord;
struct StandardParamRecord;
struct StressTable;
struct LevelResult;
struct RoadResultTable;
struct ResultStore;

namespace lists {

struct ListInputs {
  const BoringRecord* document = nullptr;  // null before the first new or open
  const StressTable* stress = nullptr;     // null before the first calculation
  const ResultStore* store = nullptr;      // the records of the last run (may hold null records)
  int displayUnit = 0;                     // 0 SI (kN), 1 gravitational (tf)
  double convertRate = 9.81;               // [SI] CONVERT_RATE: γw in SI
  int h8TypeFlags = 3;                     // road H8 earthquake types: bit 1 type I, bit 2 type II
  const StandardParamRecord* params = nullptr;  // older road, fire-service and building coefficients
  std::string fireNewLabel;                // title suffix of the fire-service sheet (UTF-8), set by a run
  int showBuildingPL = 0;                  // [BUILD] PL: the 2001/2019 sheets show PL
  double judgeDepthLimit = 20.0;           // depth limit (m) of the 2001 building sheet

  // The document, the result store and the settings of the running program.
  static ListInputs FromGlobals();
};

// The levels a road-family list writes, in column order: for road H8 (kind 1) level 2 types I and
// II (slots 2 and 3), otherwise the curves of RoadResultTable::GetLevelResult. count is 2 for the
// two-curve kinds 1, 14, 16, 17, 22, 24 and 1 for the others; an absent level is null.
struct ListLevels {
  std::array<const LevelResult*, 2> level{};
  int count = 0;
};
ListLevels LevelsOf(FigureKind kind, const RoadResultTable* table);
bool IsTwoCurveList(FigureKind kind);

// The road-family result record a list kind shows (kinds 1, 14-19, 21, 22, 24-26), else null.
const RoadResultTable* RoadListRecord(const ResultStore& store, FigureKind kind);

// The predicted rank of the port and reclaimed-land lists (UTF-8): 1 "Ⅰ", 2 "Ⅱ", 3 "Ⅲ", any other
// value (0 outside the zones, 4) "Ⅳ".
const char* RankText(int rank);

}  // namespace lists
