// SPDX-License-Identifier: MIT
#include "document/import/groundmaptext.h"

#include <algorithm>
#include <new>
#include <optional>
#include <string_view>
#include <vector>

#include "document/ascii.h"
#include "document/import/importlines.h"
#include "document/import/importsettings.h"
#include "platform/cnumber.h"
#include "platform/cp932text.h"
#include "platform/messagebox.h"

namespace {

constexpr std::size_t kLineBytes = 10240;
constexpr int kFirstRowLine = 9;

// Label token dropped, then the number; none when the line is empty or the field absent ("@").
std::optional<double> LabelledNumber(const std::string& line) {
  int pos = CAscii::SkipBlanks(line, 0);
  if (pos >= CAscii::LineEnd(line) || CAscii::IsAbsentField(line, pos)) return std::nullopt;
  std::string label;
  pos = CAscii::SkipToNumber(line, CAscii::ReadToken(line, pos, label));
  return CAscii::ReadReal(line, pos);
}

// Blanks, commas and the search for them are safe on cp932 bytes: no trail byte is below 0x40.
constexpr const char* kBlanks = " \t";

std::string_view TrimBlanks(std::string_view text) {
  const std::size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::size_t PastBlanks(std::string_view row, std::size_t pos) {
  const std::size_t next = row.find_first_not_of(kBlanks, pos);
  return next == std::string_view::npos ? row.size() : next;
}

std::size_t FieldEnd(std::string_view row, std::size_t pos) {
  const std::size_t end = row.find_first_of(" \t,", pos);
  return end == std::string_view::npos ? row.size() : end;
}

// A number field of a row: a number, a value left out (empty, or "@" first), or text that is no
// number.
struct NumberField {
  bool valid = false;           // a number or left out
  std::optional<double> value;  // none when left out
};

NumberField ReadNumberField(std::string_view field) {
  if (field.empty() || field.front() == '@') return {true, std::nullopt};
  const std::optional<double> number = cnum::ParseDouble(field);
  return {number.has_value(), number};
}

struct LayerRow {
  std::string_view name;                 // "@" first when the file leaves it out
  std::vector<std::string_view> fields;  // after the name, in order
};

// Splits a row at its separators: a comma, blanks, or blanks around one comma, each anywhere in the
// row. The name runs to the first comma, or to an earlier blank that a number or "@" follows, so
// that a name may hold blanks ("砂 混じり").
LayerRow SplitRow(std::string_view row) {
  row = TrimBlanks(row);
  LayerRow split;
  std::size_t nameEnd = std::min(row.find(','), row.size());
  for (std::size_t blank = row.find_first_of(kBlanks); blank < nameEnd;) {
    const std::size_t start = PastBlanks(row, blank);
    const std::size_t end = FieldEnd(row, start);
    if (start < nameEnd && ReadNumberField(row.substr(start, end - start)).valid) {
      nameEnd = blank;
      break;
    }
    blank = row.find_first_of(kBlanks, end);
  }
  split.name = TrimBlanks(row.substr(0, nameEnd));
  std::size_t pos = PastBlanks(row, nameEnd);
  if (pos == row.size()) return split;
  if (row[pos] == ',') pos = PastBlanks(row, pos + 1);
  for (;;) {
    const std::size_t end = FieldEnd(row, pos);
    split.fields.push_back(row.substr(pos, end - pos));
    if (end == row.size()) break;
    pos = PastBlanks(row, end);
    if (pos < row.size() && row[pos] == ',') pos = PastBlanks(row, pos + 1);
  }
  return split;
}

// One row "name, top, bottom, N" of the given line; false when it cannot be one: fewer than three
// fields after the name, or one of them text that is not a number. What follows the N-value is not
// read. A value left out is never read as 0 (a layer of 0 m, a test of N 0): a row without its
// bottom depth is no layer, one without its top depth or N-value has no test; each such row is
// kept for the conversion's notice.
bool ReadRow(const std::string& line, int lineNumber, BoreholeImportRecord& record,
             const SoilCodeLookup& lookup) {
  const LayerRow row =
      SplitRow(std::string_view(line).substr(0, static_cast<std::size_t>(CAscii::LineEnd(line))));
  if (row.fields.size() < 3) return false;
  const NumberField top = ReadNumberField(row.fields[0]);
  const NumberField bottom = ReadNumberField(row.fields[1]);
  const NumberField n = ReadNumberField(row.fields[2]);
  if (!top.valid || !bottom.valid || !n.valid) return false;
  ImportLayerNode layer;
  const bool named = !row.name.empty() && row.name.front() != '@';
  if (named) layer.soilName = ImportText(row.name, kImportSoilNameBytes);
  if (!bottom.value) {
    record.leftOut.rows.push_back({lineNumber, layer.soilName, SkippedMapRow::kNoBottom});
    return true;
  }
  if (named && lookup) lookup(layer.soilName, &layer.soilCode);
  layer.bottom = *bottom.value;
  record.layerList.push_back(layer);
  if (!n.value || !top.value) {
    record.leftOut.rows.push_back(
        {lineNumber, layer.soilName, !n.value ? SkippedMapRow::kNoBlows : SkippedMapRow::kNoTop});
    return true;
  }
  ImportSptNode test;
  test.top = *top.value;
  test.bottom = *bottom.value;
  test.blows = ImportCount(*n.value);
  test.penetration = 30;
  record.sptList.push_back(test);
  return true;
}

}  // namespace

int ImportGroundMapText(const std::string& path, const SoilCodeLookup& lookup) {
  const auto lines = ReadImportLines(path);
  if (!lines) return 0;
  try {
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
        if (!ReadRow(line, number, record, lookup)) {
          // Another kind of file chosen by mistake (an exchange XML, a log text) would become layers
          // and tests of garbage.
          ShowMessageBox(ImportMessageOwner(),
                         "電子地盤図の地盤モデル出力ファイルではありません。\nファイル: " + path + "\n" +
                             std::to_string(number) +
                             "行目が「土質名, 上端深度, 下端深度, Ｎ値」の行ではありません。",
                         "データファイルエラー", mb::kOk | mb::kIconStop);
          return 0;
        }
      }
    }
  } catch (const std::bad_alloc&) {
    ShowImportMemoryError();
    return 0;
  }
  return 1;
}
