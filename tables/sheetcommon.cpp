// SPDX-License-Identifier: MIT
#include "tables/sheetcommon.h"

#include <algorithm>

#include "platform/cp932text.h"
#include "platform/messagebox.h"
#include "tables/cellnumber.h"
#include "tables/entryreport.h"
#include "tables/gridcells.h"

std::string NotANumberMessage(std::string_view cp932Text) {
  return "'" + cp932::ToUtf8(cp932Text) + "' は有効な数値ではありません。";
}

std::string NotAnIntegerMessage(std::string_view cp932Text) {
  return "'" + cp932::ToUtf8(cp932Text) + "' は有効な整数値ではありません。";
}

bool EntryReader::number(std::string_view text, const char* fieldName, double* out) {
  if (failed()) return false;
  if (const std::optional<double> value = cellnum::Parse(text)) {
    *out = *value;
    return true;
  }
  m_report = entryreport::FieldText(fieldName);
  return false;
}

bool EntryReader::integer(std::string_view text, const char* fieldName, int* out) {
  if (failed()) return false;
  if (const std::optional<int> value = cellnum::ParseInt(text)) {
    *out = *value;
    return true;
  }
  m_report = entryreport::FieldText(fieldName);
  return false;
}

bool EntryReader::cellNumber(const GridCells& cells, int column, int row, const char* columnName, double* out,
                             std::optional<double> emptyValue) {
  if (failed()) return false;
  const std::string& text = cells.cell(column, row);
  if (text.empty() && emptyValue) {
    *out = *emptyValue;
    return true;
  }
  if (const std::optional<double> value = cellnum::Parse(text)) {
    *out = *value;
    return true;
  }
  m_report = entryreport::CellText(row, columnName);
  return false;
}

bool EntryReader::cellInteger(const GridCells& cells, int column, int row, const char* columnName, int* out,
                              std::optional<int> emptyValue) {
  if (failed()) return false;
  const std::string& text = cells.cell(column, row);
  if (text.empty() && emptyValue) {
    *out = *emptyValue;
    return true;
  }
  if (const std::optional<int> value = cellnum::ParseInt(text)) {
    *out = *value;
    return true;
  }
  m_report = entryreport::CellText(row, columnName);
  return false;
}

void ShowSheetError(void* owner, const std::string& message, const char* caption) {
  ShowMessageBox(owner, message, caption, mb::kOk | mb::kIconStop);
}

void ShowRowEditOutcome(void* owner, RowEdit result, const std::string& message) {
  if (result == RowEdit::kBadNumber) ShowSheetError(owner, message);
  if (result == RowEdit::kTableFull) ShowSheetError(owner, message, kRowEditCaption);
}
