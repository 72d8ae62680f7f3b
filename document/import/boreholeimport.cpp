// SPDX-License-Identifier: MIT
#include "document/import/boreholeimport.h"

#include "document/import/importpaths.h"
#include "document/import/referencetables.h"
#include "numlib/layermembership.h"
#include "platform/cp932text.h"

std::unique_ptr<BoreholeImportRecord> g_BoreholeImport;

double g_AssumedWaterLevel = 0.0;
std::int32_t g_AssumedWaterLevelSet = 0;
std::int32_t g_UseRefTables = 1;
std::int32_t g_AskUseRefTables = 1;

namespace {
ImportPrompts& Prompts() {
  static ImportPrompts prompts;
  return prompts;
}

bool IsUndefinedLevel(double level) {
  // 9999 is the log text's "undefined"; -9999 is what the XML reader leaves without a measured level.
  return level >= 9998.9 || level <= -9998.9;
}
}  // namespace

std::int32_t ImportCount(double value) {
  // The bounds are exact doubles; cutting anything outside them to int is undefined.
  if (!(value > -2147483649.0 && value < 2147483648.0)) return 0;
  return static_cast<std::int32_t>(value);
}

void AddImportCount(std::int32_t& sum, long long count) {
  const long long total = static_cast<long long>(sum) + count;
  if (count >= INT32_MIN && count <= INT32_MAX && total >= INT32_MIN && total <= INT32_MAX)
    sum = static_cast<std::int32_t>(total);
}

bool BelowJudgementDepth(double depth) { return numlib::DepthBelow(depth, kJudgementDepth); }

void FreeBoreholeImport() { g_BoreholeImport.reset(); }

BoreholeImportRecord& StartBoreholeImport() {
  g_BoreholeImport = std::make_unique<BoreholeImportRecord>();
  return *g_BoreholeImport;
}

std::string ImportText(std::string_view text, std::size_t maxBytes) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    if (cp932::IsLeadByte(c) && i + 1 < text.size()) {
      out += text[i];
      out += text[++i];
      continue;
    }
    out += (c < 0x20 || c == 0x7F || c == '"') ? ' ' : static_cast<char>(c);
  }
  std::size_t first = out.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  std::size_t last = out.find_last_not_of(' ');
  return cp932::Cut(std::string_view(out).substr(first, last - first + 1), maxBytes);
}

void SetImportPrompts(ImportPrompts prompts) { Prompts() = std::move(prompts); }
const ImportPrompts& GetImportPrompts() { return Prompts(); }

int CheckGroundwaterLevel(BoreholeImportRecord& record) {
  if (record.sptList.empty()) return 0;
  if (IsUndefinedLevel(record.waterLevel)) {
    if (g_AssumedWaterLevelSet == 0 && Prompts().askAssumedWaterLevel) Prompts().askAssumedWaterLevel();
    if (g_AssumedWaterLevelSet == 1) record.waterLevel = g_AssumedWaterLevel;
  }
  return IsUndefinedLevel(record.waterLevel) ? 0 : 1;
}

double GroundCoefficientFromUnits(const std::vector<std::pair<double, std::string>>& units) {
  int a = -1;
  int dd = -1;
  for (int i = 0; i < static_cast<int>(units.size()); ++i) {
    const std::string& name = units[i].second;
    if (name.empty()) continue;
    if (name[0] == 'A' || name[0] == 'B') a = i;
    if (name[0] == 'D') dd = i;
  }
  if (a >= 0 && units[a].first >= 25.0) return 1.2;
  // Without an A or B unit the thickness test has no upper unit to measure from; it is skipped.
  if (a >= 0 && dd >= 0 && units[dd].first - units[a].first > 10.0) return 1.0;
  if (a >= 0 && units[a].first >= 10.0) return 1.0;
  if (a >= 0 && dd >= 0 && units[a].first + units[dd].first <= 10.0) return 0.8;
  return 1.0;
}

void ComputeGroundCoefficient(BoreholeImportRecord& record, const std::string& importPath) {
  std::string layPath = importpath::ReplaceExtension(importPath, "Lay");
  std::string found = importpath::FindFileNoCase(importpath::Folder(layPath), importpath::FileName(layPath));
  if (found.empty()) return;
  std::vector<std::pair<double, std::string>> units;
  if (!ReadGeologyUnits(found, record.layerList, &units)) return;
  record.cg = GroundCoefficientFromUnits(units);
}
