// SPDX-License-Identifier: MIT
#include "document/import/referencetables.h"

#include <new>
#include <optional>

#include "document/ascii.h"
#include "document/boringrecord.h"
#include "document/import/depthplacement.h"
#include "document/import/importlines.h"
#include "document/import/importsettings.h"
#include "platform/cp932text.h"

std::vector<SoilParamNode> g_SoilParamList;
std::vector<SoilClassRange> g_SoilClassRanges;

namespace {

constexpr std::size_t kKeyBytes = 7;
constexpr std::size_t kParamNameBytes = 39;
constexpr std::size_t kUnitNameBytes = 11;
constexpr std::size_t kMaxUnits = 80;
constexpr std::size_t kMaxLineBytes = 1024;

// The file's lines, each cut to kMaxLineBytes at a character boundary; nullopt when it cannot be read
// (missing, or after a box when too large or beyond the memory).
std::optional<std::vector<std::string>> ReadLines(const std::string& path) {
  auto lines = ReadImportLines(path);
  try {
    if (lines) {
      for (std::string& line : *lines) line = cp932::Cut(line, kMaxLineBytes);
    }
  } catch (const std::bad_alloc&) {
    return std::nullopt;
  }
  return lines;
}

bool IsCommentLine(const std::string& line) {
  int pos = CAscii::SkipBlanks(line, 0);
  if (pos >= CAscii::LineEnd(line)) return true;
  return line[pos] == ';' || line[pos] == '*';
}

SoilParamNode ParseParamRecord(const std::string& line, bool dataType2) {
  SoilParamNode node;
  int pos = CAscii::ReadQuoted(line, 0, node.key);
  node.key = cp932::Cut(node.key, kKeyBytes);
  pos = CAscii::ReadQuoted(line, pos, node.name);
  node.name = cp932::Cut(node.name, kParamNameBytes);
  node.gammaT = CAscii::NextReal(line, pos);
  node.gammaSat = CAscii::NextReal(line, pos);
  if (dataType2) {
    node.fc = CAscii::NextReal(line, pos);
    node.pc = CAscii::NextReal(line, pos);
    node.ip = CAscii::NextReal(line, pos);
    node.d50 = CAscii::NextReal(line, pos);
    node.d10 = CAscii::NextReal(line, pos);
    node.flag = CAscii::NextInt(line, pos);
  } else {
    node.d50 = CAscii::NextReal(line, pos);
    node.fc = CAscii::NextReal(line, pos);
    node.flag = CAscii::NextInt(line, pos);
    node.d10 = CAscii::NextReal(line, pos);
    node.ip = CAscii::NextReal(line, pos);
  }
  return node;
}

void ReadParamTable(const std::vector<std::string>& lines) {
  int layout = -1;  // decided on the first line that is not a comment
  for (const std::string& line : lines) {
    if (IsCommentLine(line)) continue;
    if (layout < 0) layout = CAscii::ContainsText(line, "(DATATYPE=2)") ? 2 : 1;
    g_SoilParamList.push_back(ParseParamRecord(line, layout == 2));
  }
}

void ReadRangeFile(const std::vector<std::string>& lines) {
  if (lines.empty()) return;
  int pos = 0;
  const std::int32_t n = CAscii::NextInt(lines.front(), pos);
  for (std::int32_t i = 0; i < n && static_cast<std::size_t>(i) + 1 < lines.size(); ++i) {
    const std::string& line = lines[static_cast<std::size_t>(i) + 1];
    SoilClassRange range;
    pos = CAscii::ReadQuoted(line, 0, range.name);
    range.name = cp932::Cut(range.name, kKeyBytes);
    range.lowest = CAscii::NextInt(line, pos);
    range.highest = CAscii::NextInt(line, pos);
    g_SoilClassRanges.push_back(std::move(range));
  }
}

}  // namespace

int ReadReferenceTables() {
  const ImportSettings& s = GetImportSettings();
  g_SoilClassRanges.clear();
  try {
    if (g_SoilParamList.empty()) {
      const auto table = ReadLines(g_DisplayUnit == 0 ? s.paramTableSiPath : s.paramTablePath);
      if (!table) return 0;
      ReadParamTable(*table);
    }
    const auto ranges = ReadLines(s.rangeFilePath);
    if (!ranges) return 0;
    ReadRangeFile(*ranges);
  } catch (const std::bad_alloc&) {
    // Half a table would quietly give some soils no reference values.
    g_SoilParamList.clear();
    g_SoilClassRanges.clear();
    return 0;
  }
  return 1;
}

void FreeSoilParamList() { g_SoilParamList.clear(); }

const SoilClassRange* RangeOfCode(std::int32_t soilCode) {
  for (const SoilClassRange& range : g_SoilClassRanges)
    if (range.lowest <= soilCode && soilCode <= range.highest) return &range;
  return nullptr;
}

const SoilParamNode* ReferenceRecordForCode(std::int32_t soilCode) {
  const SoilClassRange* range = RangeOfCode(soilCode);
  if (!range) return nullptr;
  for (const SoilParamNode& node : g_SoilParamList)
    if (node.key == range->name) return &node;
  return nullptr;
}

const SoilParamNode* FindReferenceRecord(const BoreholeImportRecord& record, const ImportSptNode& test) {
  if (g_UseRefTables != 1) return nullptr;
  const ImportLayerNode* layer = LayerOfTest(record, test);
  return layer ? ReferenceRecordForCode(layer->soilCode) : nullptr;
}

int ReadGeologyUnits(const std::string& path, std::vector<ImportLayerNode>& layers,
                     std::vector<std::pair<double, std::string>>* units) {
  const auto lines = ReadLines(path);
  if (!lines) return 0;
  units->clear();
  for (const std::string& line : *lines) {
    int end = CAscii::LineEnd(line);
    int pos = CAscii::SkipBlanks(line, 0);
    if (pos >= end) continue;
    std::int32_t code = CAscii::ReadInt(line, pos);
    if (code == 4011) {
      while (units->size() < kMaxUnits) {
        pos = CAscii::SkipBlanks(line, pos);
        if (pos >= end) break;
        int before = pos;
        double depth = CAscii::ReadReal(line, pos);
        if (pos == before) break;  // text that is no number ends the list
        units->emplace_back(depth, std::string());
      }
    } else if (code == 4012) {
      for (auto& unit : *units) {
        std::string name;
        pos = CAscii::ReadToken(line, CAscii::SkipBlanks(line, pos), name);
        unit.second = cp932::Cut(name, kUnitNameBytes);
      }
    }
  }
  for (const auto& [depth, name] : *units) {
    for (ImportLayerNode& layer : layers) {
      if (layer.bottom >= depth) {
        layer.geologyUnit = cp932::Cut(name, kGeologyUnitBytes);
        break;
      }
    }
  }
  return 1;
}
