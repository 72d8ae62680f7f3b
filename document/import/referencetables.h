// SPDX-License-Identifier: MIT
// Reference files of the borehole conversion: the soil parameter table (typical values per soil
// kind), the soil-class range file (which soil codes belong to which kind) and the geology unit
// file of one borehole ("<borehole>.Lay"). All are cp932 text.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "document/import/boreholeimport.h"

struct SoilParamNode {
  std::string key;   // soil kind key, at most 7 bytes
  std::string name;  // display name, at most 39 bytes
  double gammaT = 0.0;
  double gammaSat = 0.0;
  double fc = 0.0;
  double pc = 0.0;
  double ip = 0.0;
  double d50 = 0.0;
  double d10 = 0.0;
  std::int32_t flag = 0;  // 1 = not liquefiable
};

struct SoilClassRange {
  std::string name;  // at most 7 bytes
  std::int32_t lowest = 0;
  std::int32_t highest = 0;
};

// The lists read by ReadReferenceTables, in file order.
extern std::vector<SoilParamNode> g_SoilParamList;
extern std::vector<SoilClassRange> g_SoilClassRanges;

// Reads the soil parameter table of the display unit (GetImportSettings() paths; the table is read
// only while the list is empty) and the range file (always read anew). 1 when both were read, 0
// when a file could not be read: missing (no message), above kMaxInputFileBytes or beyond the memory
// (a box naming the file, ReadImportLines; a list that ran out of memory is left empty, not half
// read).
int ReadReferenceTables();
void FreeSoilParamList();

// The first range holding a soil code; null when none does.
const SoilClassRange* RangeOfCode(std::int32_t soilCode);
// The parameter record of a soil code (range by code, record by the range's name); null when none.
const SoilParamNode* ReferenceRecordForCode(std::int32_t soilCode);
// The record for a test: null unless g_UseRefTables is 1; otherwise by the soil code of the layer
// whose values the test takes (LayerOfTest, document/import/depthplacement.h).
const SoilParamNode* FindReferenceRecord(const BoreholeImportRecord& record, const ImportSptNode& test);

// Reads the geology unit boundaries (code 4011: depths, at most 80; code 4012: unit names, at most
// 11 bytes) into *units and gives each boundary's unit to the first layer reaching its depth.
// 1 when read, 0 when the file cannot be read (missing, or too large or beyond the memory, told as by
// ReadReferenceTables).
int ReadGeologyUnits(const std::string& path, std::vector<ImportLayerNode>& layers,
                     std::vector<std::pair<double, std::string>>* units);
