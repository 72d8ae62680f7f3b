// SPDX-License-Identifier: MIT
// Writer of a converted borehole: the import record as a project data file in the older layout
// (test section "Ｎ値データ") that the project file reader accepts. The borehole is limited to the
// depth of judgement (20 m plus one layer and one test below); unit weights come from the laboratory
// samples or the soil parameter table, grain-size values of each test from the sample that holds it
// or from the table (document/import/depthplacement.h places them).
#pragma once

#include <string>
#include <vector>

#include "document/import/boreholeimport.h"

// Why a converted layer has no unit weight (γt 0).
enum class UnitWeightGap {
  kNone,                    // it has one
  kNoSoilClass,             // its name found no soil class (an empty name neither)
  kReferenceTablesNotUsed,  // the user chose not to take values from the reference tables
  kCodeInNoRange,           // its soil code lies in no range of the soil-class range file
  kNoReferenceValues,       // the soil parameter table holds no unit weight for its range
};

// A layer as the converted file holds it, with what the file does not keep: how its class was
// found and why it has no unit weight.
struct ConvertedLayer {
  double bottom = 0.0;
  std::string name;  // cp932
  std::int32_t soilCode = kSoilCodeNotFound;
  double gammaT = 0.0;
  double gammaSat = 0.0;
  std::int32_t notLiquefiable = 0;
  SoilClassFound soilClassFound = SoilClassFound::kNone;
  std::string soilClassName{};  // the class taken (cp932)
  UnitWeightGap gap = UnitWeightGap::kNone;
  // A test within it got its D50, its fines content or its D10 from neither a sample nor the
  // soil parameter table: the file holds 0, which the calculation takes for clean sand.
  bool grainValuesMissing = false;
  // Start depths (m) of the tests below every logged layer: they take the values of this layer,
  // the deepest one written, which the calculation deepens to hold them.
  std::vector<double> testsBelowLog{};
};

// The file's text (cp932, CR LF) for the record and the current document g_Document (freshly
// initialised; its unit system is the display unit); may ask once whether the reference tables are
// used (g_AskUseRefTables). Empty when no document exists. *layers (when given) receives the layers
// written, in the file's order.
std::string FormatConvertedProject(const BoreholeImportRecord& record,
                                   std::vector<ConvertedLayer>* layers = nullptr);

// Writes FormatConvertedProject to path, replacing an existing file only after a complete write.
// Writes nothing when no document exists. false when nothing was written.
bool WriteConvertedProject(const BoreholeImportRecord& record, const std::string& path,
                           std::vector<ConvertedLayer>* layers = nullptr);
