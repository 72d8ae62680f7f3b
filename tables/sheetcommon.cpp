// SPDX-License-Identifier: MIT
#include "tables/sheetcommon.h"

#include <algorithm>

#include "platform/cp932text.h"
#include "platform/messagebox.h"
#include "tables/cellnumber.h"
#include "tables/gridcells.h"

// Builds the conversion error texts, reads a Get's fields and grid cells into numbers, and shows
// error boxes. Each error text converts the cp932 input to UTF-8 before quoting it. An EntryReader
// is called once per entry, in order. After its first failure, every later call returns false
// without parsing or touching its output, so the kept report names the first bad entry.
std::string NotANumberMessage(std::string_view cp932Text) {
  return "'" + cp932::ToUtf8(cp932Text) + "' は有効な数値ではありません。";
}

std::string NotAnIntegerMessage(std::string_view cp932Text) {
  return "'" + cp932::ToUtf8(cp932Text) + "' は有効な整数値ではありません。";
}

bool EntryReader::number(std::string_view text, const pageentry::NumberEntry& entry, double* out) {
  // Once a report is kept, later reads neither parse nor replace it.
  if (failed()) return false;
  if (const std::optional<double> value = cellnum::Parse(text)) {
    *out = *value;
    return true;
  }
  // On failure the output stays untouched, and the report names the entry, not the text that
  // failed.
  m_report = pageentry::FieldText(entry.name);
  return false;
}

bool EntryReader::integer(std::string_view text, const pageentry::NumberEntry& entry, int* out) {
  if (failed()) return false;
  if (const std::optional<int> value = cellnum::ParseInt(text)) {
    *out = *value;
    return true;
  }
  m_report = pageentry::FieldText(entry.name);
  return false;
}

bool EntryReader::cellNumber(const GridCells& cells, int column, int row, const pageentry::NumberEntry& entry,
                             double* out) {
  if (failed()) return false;
  const std::string& text = cells.cell(column, row);
  // Only a truly empty cell takes the empty value. Any other text, blanks included, goes to the
  // parser.
  if (text.empty() && entry.emptyValue) {
    *out = *entry.emptyValue;
    return true;
  }
  if (const std::optional<double> value = cellnum::Parse(text)) {
    *out = *value;
    return true;
  }
  // row - 1 gives the number the report shows. On the soil sheet, where layer k sits in row k + 1,
  // row 2 reports as 1.
  m_report = pageentry::RowText(row - 1, entry.name);
  return false;
}

bool EntryReader::cellInteger(const GridCells& cells, int column, int row,
                              const pageentry::NumberEntry& entry, int* out) {
  if (failed()) return false;
  const std::string& text = cells.cell(column, row);
  if (text.empty() && entry.emptyValue) {
    *out = static_cast<int>(*entry.emptyValue);
    return true;
  }
  if (const std::optional<int> value = cellnum::ParseInt(text)) {
    *out = *value;
    return true;
  }
  m_report = pageentry::RowText(row - 1, entry.name);
  return false;
}

std::string ShownText(const pageentry::NumberEntry& entry, double stored) {
  // Uses pageentry::ShowsEmpty to decide whether a stored value appears as a blank cell.
  return pageentry::ShowsEmpty(entry, stored) ? std::string() : cellnum::Format(stored);
}

void ShowSheetError(void* owner, const std::string& message, const char* caption) {
  ShowMessageBox(owner, message, caption, mb::kOk | mb::kIconStop);
}

void ShowRowEditOutcome(void* owner, RowEdit result, const std::string& message) {
  // Only the two refusing outcomes open a box. A bad number keeps the conversion caption; a full
  // table gets the row edit caption.
  if (result == RowEdit::kBadNumber) ShowSheetError(owner, message);
  if (result == RowEdit::kTableFull) ShowSheetError(owner, message, kRowEditCaption);
}
