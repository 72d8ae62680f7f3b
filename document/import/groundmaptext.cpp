// SPDX-License-Identifier: MIT
#include "document/import/groundmaptext.h"

#include <optional>

#include "document/ascii.h"
#include "document/textfile.h"
#include "platform/cp932text.h"

namespace {

constexpr std::size_t kLineBytes = 10240;
constexpr int kFirstRowLine = 9;

// Steps over the one separator character that follows what was read.
int SkipOne(const std::string& line, int pos) { return pos < CAscii::LineEnd(line) ? pos + 1 : pos; }

// Label token dropped, then the number; none when the line is empty or the field absent ("@").
std::optional<double> LabelledNumber(const std::string& line) {
  int pos = CAscii::SkipBlanks(line, 0);
  if (pos >= CAscii::LineEnd(line) || CAscii::IsAbsentField(line, pos)) return std::nullopt;
  std::string label;
  pos = CAscii::SkipToNumber(line, CAscii::ReadToken(line, pos, label));
  return CAscii::ReadReal(line, pos);
}

void ReadRow(const std::string& line, BoreholeImportRecord& record, const SoilCodeLookup& lookup) {
  ImportLayerNode layer;
  ImportSptNode test;
  int pos = CAscii::SkipBlanks(line, 0);
  if (!CAscii::IsAbsentField(line, pos)) {
    std::string name;
    pos = CAscii::ReadToken(line, pos, name);
    layer.soilName = ImportText(name, kImportSoilNameBytes);
    if (lookup) lookup(layer.soilName, &layer.soilCode);
  }
  pos = CAscii::SkipBlanks(line, SkipOne(line, pos));
  test.top = CAscii::ReadReal(line, pos);
  pos = CAscii::SkipBlanks(line, SkipOne(line, pos));
  layer.bottom = CAscii::ReadReal(line, pos);
  test.bottom = layer.bottom;
  pos = CAscii::SkipBlanks(line, SkipOne(line, pos));
  test.blows = ImportCount(CAscii::ReadReal(line, pos));
  test.penetration = 30;
  record.layerList.push_back(std::move(layer));
  record.sptList.push_back(test);
}

}  // namespace

int ImportGroundMapText(const std::string& path, const SoilCodeLookup& lookup) {
  const auto lines = ReadTextLines(path);
  if (!lines) return 0;
  BoreholeImportRecord& record = StartBoreholeImport();
  record.waterLevel = kUndefinedWaterLevel;  // asked for when line 5 is missing
  for (std::size_t index = 0; index < lines->size(); ++index) {
    const int number = static_cast<int>(index) + 1;
    const std::string line = cp932::Cut((*lines)[index], kLineBytes);
    if (number == 1) {
      int pos = CAscii::SkipBlanks(line, 0);
      std::string dropped;
      if (!CAscii::IsAbsentField(line, pos)) pos = CAscii::ReadToken(line, pos, dropped);
      pos = CAscii::SkipBlanks(line, pos);
      std::string name;
      if (!CAscii::IsAbsentField(line, pos)) CAscii::ReadToken(line, pos, name);
      record.surveyName = ImportText(name, kSurveyNameBytes);
      record.boringName = ImportText(name, kBoringNameBytes);
    } else if (number == 4) {
      record.elevation = LabelledNumber(line).value_or(0.0);
    } else if (number == 5) {
      // A level the file does not give stays undefined and is asked for, never taken as 0 m.
      if (auto level = LabelledNumber(line)) record.waterLevel = *level;
    } else if (number >= kFirstRowLine) {
      // An empty row is no layer (a blank line at the end of a file would add one at 0 m).
      if (CAscii::SkipBlanks(line, 0) >= CAscii::LineEnd(line)) continue;
      ReadRow(line, record, lookup);
    }
  }
  return 1;
}
