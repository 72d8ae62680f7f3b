// SPDX-License-Identifier: MIT
// The intermediate record of every borehole import: the readers (log text, ground-map text,
// exchange XML, soil-test XML, XMZ archives) fill it, the conversion checks it and the converted
// project file writer reads it. Texts are cp932 bytes, cut at a character boundary to the byte limits
// below; depths are metres below ground, penetrations centimetres.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "document/soilclassname.h"

// Byte limits of the texts (without a terminating zero).
constexpr std::size_t kSurveyNameBytes = 139;
constexpr std::size_t kBoringNameBytes = 19;
constexpr std::size_t kImportSoilNameBytes = 101;
constexpr std::size_t kGeologyUnitBytes = 15;

// A groundwater level at or above this is undefined (the log text writes 9999).
constexpr double kUndefinedWaterLevel = 9999.0;
// The level the XML reader leaves when no groundwater record of the file measured a level: undefined.
constexpr double kNoWaterRecord = -9999.0;
// Liquefaction is judged down to this depth (m); a conversion keeps one layer and one test below it.
constexpr double kJudgementDepth = 20.0;
// Whether a depth (m) lies below kJudgementDepth; one on it, within the calculation's kSameDepth
// (numlib/layermembership.h), is within, as the calculation judges a test there.
bool BelowJudgementDepth(double depth);

// The soil code of a layer whose name is not in the soil class table; the converted project file
// keeps it.
constexpr std::int32_t kSoilCodeNotFound = -1;

struct ImportLayerNode {
  double bottom = 0.0;
  std::int32_t soilCode = kSoilCodeNotFound;
  std::string soilName;
  std::string geologyUnit;  // empty until the geology unit file assigns one
  // How the conversion found the class of soilCode, and the table's name of that class.
  SoilClassFound soilClassFound = SoilClassFound::kNone;
  std::string soilClassName{};
};

struct ImportSptNode {
  double top = 0.0;
  double bottom = 0.0;
  std::int32_t blows = 0;
  std::int32_t penetration = 0;  // cm

  // The depth the test stands for: halfway between top and bottom.
  double MidDepth() const { return top + (bottom - top) / 2.0; }
};

// Counts read from a borehole file (blows, penetration in cm) are 32-bit. A value that does not fit
// is refused the way a field that is not a number is: it reads as 0. NaN is refused as well.
std::int32_t ImportCount(double value);  // cut towards zero
// Adds a count to a sum; a count that would take the sum out of range is refused (adds nothing).
void AddImportCount(std::int32_t& sum, long long count);

// One laboratory sample; -1 means "not given".
struct ImportLabTestNode {
  double sampleTop = -1.0;
  double sampleBottom = -1.0;
  double wetDensity = -1.0;  // t/m3
  double d50 = -1.0;         // mm
  double d10 = -1.0;         // mm
  double gravel = -1.0;      // %
  double sand = -1.0;
  double silt = -1.0;
  double clay = -1.0;
  double ip = -1.0;
};

// A ground-map row that the reader did not take whole because a value it needs is left out ("@" or
// an empty field).
struct SkippedMapRow {
  enum What {
    kNoBottom,  // no bottom depth: neither layer nor test
    kNoBlows,   // no N-value: a layer without test
    kNoTop,     // no top depth (the N-value given): a layer without test
  };
  int line = 0;      // in the file, from 1
  std::string name;  // the layer's name as stored (cp932), empty when left out
  What what = kNoBottom;
};

// What the readers left out of the record, for the conversion's notice.
struct ImportLeftOut {
  std::vector<SkippedMapRow> rows;  // ground-map rows without a value they need
  // Entries of an XMZ archive not extracted because their names leave the work folder (as the
  // archive names them, UTF-8).
  std::vector<std::string> entries;

  bool empty() const { return rows.empty() && entries.empty(); }
};

struct BoreholeImportRecord {
  std::string surveyName;
  std::string boringName;
  double elevation = 0.0;
  double waterLevel = 0.0;  // depth in m; >= kUndefinedWaterLevel undefined
  double cz = 0.0;
  double cg = 0.0;
  double ci = 0.0;
  std::vector<ImportLabTestNode> labTestList;
  std::vector<ImportLayerNode> layerList;
  std::vector<ImportSptNode> sptList;
  ImportLeftOut leftOut;
};

// The current import, null until the first reader ran. Owned here; FreeBoreholeImport drops it.
extern std::unique_ptr<BoreholeImportRecord> g_BoreholeImport;
void FreeBoreholeImport();
// Drops the previous import and starts an empty one; returns it.
BoreholeImportRecord& StartBoreholeImport();

// Stores a text read from a borehole file into a record field: cut to maxBytes at a cp932 character
// boundary, control characters and double quotes (which the project file cannot carry inside its
// quoted texts) replaced by blanks, blanks at both ends removed.
std::string ImportText(std::string_view cp932Text, std::size_t maxBytes);

// Soil code lookup of the readers (the soil class table by name, CAsciiDB::SoilCodeFromName); leaves
// *code unchanged without a match.
using SoilCodeLookup = std::function<void(const std::string& name, std::int32_t* code)>;

// Questions the conversion may ask the user. Each shows its dialog modally; the dialog itself sets
// the globals below. Without an installed function the question is not asked and the globals stay.
struct ImportPrompts {
  std::function<void()> askAssumedWaterLevel;  // sets g_AssumedWaterLevel(Set) when a level is entered
  std::function<void()> askUseReferenceTable;  // sets g_UseRefTables on OK
};
void SetImportPrompts(ImportPrompts prompts);
const ImportPrompts& GetImportPrompts();

// Answers of the conversion questions, reset by the conversion commands.
extern double g_AssumedWaterLevel;
extern std::int32_t g_AssumedWaterLevelSet;
extern std::int32_t g_UseRefTables;
extern std::int32_t g_AskUseRefTables;  // 1 while the reference-table question is still pending

// 1 when the record has tests and a defined groundwater level afterwards, else 0. An undefined
// level (log text 9999, or no measured level in an XML file) is asked for once.
int CheckGroundwaterLevel(BoreholeImportRecord& record);

// Sets record.cg from the geology unit file "<importPath without extension>.Lay" (the extension of
// the file name only); leaves cg unchanged when that file cannot be read. Also gives the layers
// their geology units.
void ComputeGroundCoefficient(BoreholeImportRecord& record, const std::string& importPath);

// The ground coefficient rule on the geology unit boundaries (depth, unit name), in file order.
double GroundCoefficientFromUnits(const std::vector<std::pair<double, std::string>>& units);
