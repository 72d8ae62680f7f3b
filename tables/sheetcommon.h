// SPDX-License-Identifier: MIT
// What the two grid page models share: the outcome of a row edit and the conversion error the
// user sees when a row cannot be copied or a count is not an integer.
#pragma once

#include <optional>
#include <string>
#include <string_view>

class GridCells;

// Outcome of a row edit on a grid page.
enum class RowEdit {
  kDone,
  kIgnored,     // no data row selected, or nothing to paste
  kBadNumber,   // a cell of the row does not convert; nothing changed (see message())
  kTableFull,   // the last row holds data and would be pushed out; nothing changed
};

// Rows a grid shows for a count text: count + 2, at least 3, at most all rows of `cells`; 3 for
// an empty text; nothing for a text that is not an integer.
std::optional<int> VisibleRowsForCount(const GridCells& cells, std::string_view countText);

// Conversion error texts (UTF-8) for a cell or field text (cp932) that is not a number.
std::string NotANumberMessage(std::string_view cp932Text);
std::string NotAnIntegerMessage(std::string_view cp932Text);
// The refusal of a row edit that would push the last row's data out.
std::string TableFullMessage();
constexpr const char* kConversionCaption = "入力エラー";
// Shows a conversion error or a refused row edit as an error box owned by `owner`.
void ShowSheetError(void* owner, const std::string& message, const char* caption = kConversionCaption);
constexpr const char* kRowEditCaption = "行編集";

// Reads the fields and cells of a Get in order and keeps the report text of the first one that
// is not a number (UTF-8, as entryreport words it); every read after a failure fails at once.
class EntryReader {
 public:
  bool failed() const { return m_report.has_value(); }
  const std::optional<std::string>& report() const { return m_report; }

  bool number(std::string_view text, const char* fieldName, double* out);
  bool integer(std::string_view text, const char* fieldName, int* out);
  // Grid cells: an empty cell fails unless `emptyValue` is given, which it then yields.
  bool cellNumber(const GridCells& cells, int column, int row, const char* columnName, double* out,
                  std::optional<double> emptyValue = std::nullopt);
  bool cellInteger(const GridCells& cells, int column, int row, const char* columnName, int* out,
                   std::optional<int> emptyValue = std::nullopt);

 private:
  std::optional<std::string> m_report;
};
