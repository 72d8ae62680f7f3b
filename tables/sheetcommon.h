// SPDX-License-Identifier: MIT
// What the two grid page models of this library share besides GridSheet: the conversion error
// the user sees when a row cannot be copied or a count is not an integer, and the reading of a
// Get's entries with its report.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "document/pageentries.h"
#include "tables/gridsheet.h"

class GridCells;

// Conversion error texts (UTF-8) for a cell or field text (cp932) that is not a number.
std::string NotANumberMessage(std::string_view cp932Text);
std::string NotAnIntegerMessage(std::string_view cp932Text);
constexpr const char* kConversionCaption = "入力エラー";
// The text of a cell that shows `stored`: empty where the entry shows it so, else the number.
std::string ShownText(const pageentry::NumberEntry& entry, double stored);

// Shows a conversion error or a refused row edit as an error box owned by `owner`.
void ShowSheetError(void* owner, const std::string& message, const char* caption = kConversionCaption);
constexpr const char* kRowEditCaption = "行編集";
// The box of a row edit that was refused or could not convert a cell; nothing for the others.
void ShowRowEditOutcome(void* owner, RowEdit result, const std::string& message);

// Reads the fields and cells of a Get in order and keeps the report text of the first one that
// is not a number (UTF-8, pageentries.h); every read after a failure fails at once. An entry's
// name and what an empty entry gives come from its pageentry::NumberEntry.
class EntryReader {
 public:
  bool failed() const { return m_report.has_value(); }
  const std::optional<std::string>& report() const { return m_report; }

  bool number(std::string_view text, const pageentry::NumberEntry& entry, double* out);
  bool integer(std::string_view text, const pageentry::NumberEntry& entry, int* out);
  // Grid cells: an empty cell gives the entry's empty value, or fails when it has none.
  bool cellNumber(const GridCells& cells, int column, int row, const pageentry::NumberEntry& entry,
                  double* out);
  bool cellInteger(const GridCells& cells, int column, int row, const pageentry::NumberEntry& entry,
                   int* out);

 private:
  std::optional<std::string> m_report;
};
