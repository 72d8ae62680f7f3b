// SPDX-License-Identifier: MIT
// The windowless half of a page: its field texts and grid cells (cp932), moved from and to the
// record by its SectionSpec, and its row clipboard. Counts read from the record or typed are held
// to 0..100, so no row beyond the section's arrays is ever read or written.
#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "lithora/sectionschema.h"
#include "tables/gridcells.h"
#include "tables/gridsheet.h"

namespace lithora {

class SectionSheet {
 public:
  // fixedRows: 1, or 2 on the strata page; 100 data rows follow.
  SectionSheet(const SectionSpec& spec, int columnCount, int fixedRows);

  const SectionSpec& spec() const { return m_spec; }
  GridCells& cells() { return m_cells; }
  const GridCells& cells() const { return m_cells; }
  std::vector<std::string>& fieldTexts() { return m_fields; }
  int firstDataRow() const { return m_cells.fixedRows(); }
  int lastDataRow() const { return m_cells.lastRow(); }

  void transfer(const void* record);
  // Reads fields, count and rows in order; the report text (UTF-8) of the first value that is
  // not a number, nothing when all were read. Values before it are already stored.
  std::optional<std::string> get(void* record);

  enum class RowCommand { kCut, kCopy, kPaste, kInsert };
  // On grid row `row`, as the table library's grid pages do: kIgnored unless it is a data row (for
  // paste, unless the clipboard holds a row); kBadNumber when a kept cell of cut or copy is not a
  // number; kTableFull when paste or insert would push the last data row's entries out (a paste
  // onto the last row overwrites it). Nothing changes unless kDone; message() words the refusal.
  RowEdit rowCommand(RowCommand command, int row);
  const std::string& message() const { return m_message; }
  bool clipboardFilled() const { return m_clipFilled; }
  void clearClipboard() { m_clipFilled = false; }

  // Last data row with a non-empty cell in `column` counted from 1, 0 when all are empty.
  int lastFilledRow(int column) const;

 private:
  std::optional<std::string> readRow(void* record, int entry);

  const SectionSpec& m_spec;
  GridCells m_cells;
  std::vector<std::string> m_fields;
  std::vector<std::variant<double, std::string>> m_clip;
  bool m_clipFilled = false;
  std::string m_message;
};

// "<row>" + message.
std::string RowMessage(int entry, const char* message);
// Holds a count to 0..100.
int ClampCount(long count);

}  // namespace lithora
