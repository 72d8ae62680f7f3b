// SPDX-License-Identifier: MIT
#include "lithora/sectionsheet.h"

#include <algorithm>

#include "lithora/bearingrecord.h"
#include "lithora/recordfields.h"
#include "platform/cp932text.h"
#include "tables/cellnumber.h"
#include "tables/sheetcommon.h"

namespace lithora {

// Entry 3 gives "3" with the message appended right after it. That is why the column messages
// start with the row word.
std::string RowMessage(int entry, const char* message) { return std::to_string(entry) + message; }

// Every count read or typed passes through here, so -5 becomes 0 and 250 becomes kMaxRows. This
// keeps row loops inside the section's arrays.
int ClampCount(long count) { return static_cast<int>(std::clamp<long>(count, 0, kMaxRows)); }

namespace {

// Entry 1 sits at the column's offset and each later entry one stride further on. Entry 3 with
// stride 8 is at offset + 16.
std::size_t EntryOffset(const ColumnSpec& column, int entry) {
  return column.offset + column.stride * static_cast<std::size_t>(entry - 1);
}

// Decides whether a stored number is shown as an empty cell. An elevation of 9999 shows empty, and
// so does a layer number of 0.
bool ShowsEmpty(Shown shown, double value) {
  switch (shown) {
    case Shown::kAlways:
      return false;
    case Shown::kEmptyWhenNegative:
      return value < 0;
    case Shown::kEmptyFrom9999:
      return value >= 9999;
    case Shown::kEmptyUnlessPositive:
      return value <= 0;
  }
  return false;
}

// Hidden values become empty text. Integer columns are cut to a whole number through the long cast
// before they are formatted.
std::string ShownNumber(const ColumnSpec& column, double value) {
  if (ShowsEmpty(column.shown, value)) return {};
  return column.kind == CellKind::kInteger ? cellnum::FormatInt(static_cast<long>(value))
                                           : cellnum::Format(value);
}

// The paste-side test that turns a kept empty marker back into an empty cell. For example, marker
// -1 under kBelowZero pastes as empty.
bool PastesEmpty(ClipEmpty rule, double value) {
  switch (rule) {
    case ClipEmpty::kBelowZero:
      return value < 0;
    case ClipEmpty::kFrom9999:
      return value >= 9999;
    case ClipEmpty::kBelowOne:
      return value < 1;
  }
  return false;
}

}  // namespace

// m_spec is a reference, so the SectionSpec must outlive the sheet. m_fields holds one text for
// each field, in the spec's order.
SectionSheet::SectionSheet(const SectionSpec& spec, int columnCount, int fixedRows)
    : m_spec(spec), m_cells(columnCount, kMaxRows, fixedRows, 1), m_fields(spec.fields.size()) {
  // Every data row is made visible and given its row number.
  m_cells.setVisibleRows(m_cells.rowCount());  // all 100 data rows are shown
  m_cells.numberRows();
  // Text columns are held to their String[n] byte width, so typed text fits the record field when
  // get writes it back.
  for (const ColumnSpec& column : spec.columns)
    if (column.kind == CellKind::kText) m_cells.setMaxBytes(column.column, column.textBytes);
}

void SectionSheet::transfer(const void* record) {
  // Loading a record drops any kept clipboard row, so a row copied before the transfer can no
  // longer be pasted.
  m_clipFilled = false;
  for (std::size_t i = 0; i < m_spec.fields.size(); ++i) {
    const FieldSpec& field = m_spec.fields[i];
    switch (field.kind) {
      case CellKind::kReal:
        m_fields[i] = cellnum::Format(ReadReal(record, field.offset));
        break;
      case CellKind::kInteger:
        // An integer field shows its value held to 0..100, not the raw stored number.
        m_fields[i] = cellnum::FormatInt(ClampCount(ReadInt(record, field.offset)));
        break;
      case CellKind::kText:
        m_fields[i] = ReadText(record, field.offset, field.textBytes);
        break;
    }
  }
  // The clamped count limits which entries are read from the record. Grid rows past it are set to
  // empty text, which clears anything left from the previous record.
  const int count = ClampCount(ReadInt(record, m_spec.countOffset));
  const GridCells::Batch batch(m_cells);
  for (int entry = 1; entry <= kMaxRows; ++entry) {
    const int row = firstDataRow() + entry - 1;
    for (const ColumnSpec& column : m_spec.columns) {
      std::string text;
      if (entry <= count) {
        const std::size_t at = EntryOffset(column, entry);
        if (column.kind == CellKind::kText)
          text = ReadText(record, at, column.textBytes);
        else if (column.kind == CellKind::kInteger)
          text = ShownNumber(column, ReadInt(record, at));
        else
          text = ShownNumber(column, ReadReal(record, at));
      }
      m_cells.setCell(column.column, row, text);
    }
  }
}

// Scans upward from the last data row and returns a 1-based entry number. With 2 fixed rows, a
// last filled grid row of 6 gives 5.
int SectionSheet::lastFilledRow(int column) const {
  for (int row = lastDataRow(); row >= firstDataRow(); --row)
    if (!m_cells.isEmpty(column, row)) return row - firstDataRow() + 1;
  return 0;
}

// Text fields are always written. Integer fields are clamped to 0..100 before they are stored.
std::optional<std::string> SectionSheet::get(void* record) {
  std::optional<int> typedCount;
  for (std::size_t i = 0; i < m_spec.fields.size(); ++i) {
    const FieldSpec& field = m_spec.fields[i];
    const std::string& text = m_fields[i];
    if (field.kind == CellKind::kText) {
      WriteText(record, field.offset, field.textBytes, text);
    } else if (field.kind == CellKind::kInteger) {
      const std::optional<int> value = cellnum::ParseInt(text);
      if (!value) return std::string(field.message);
      const int count = ClampCount(*value);
      WriteInt(record, field.offset, count);
      // Only the count edit's clamped value is remembered as the typed count.
      if (static_cast<int>(i) == m_spec.countField) typedCount = count;
    } else {
      const std::optional<double> value = cellnum::Parse(text);
      if (!value) return std::string(field.message);
      WriteReal(record, field.offset, *value);
    }
  }
  // The scan's count; an empty grid keeps the typed count, and means no rows where none is typed.
  int count = lastFilledRow(m_spec.columns.front().column);
  // This relies on the spec having at least one column. With an empty grid and a typed 4, rows
  // 1..4 are read and their empty cells get their rules. If the grid is filled to row 7, 7 wins
  // over any typed value.
  if (count == 0 && typedCount) count = *typedCount;
  // The count edit is rewritten with the count actually stored, so the page shows what get used.
  if (m_spec.countField >= 0)
    m_fields[static_cast<std::size_t>(m_spec.countField)] = cellnum::FormatInt(count);
  WriteInt(record, m_spec.countOffset, count);
  // Rows are read in order because kCarryAbove takes the value this same pass stored for the entry
  // above.
  for (int entry = 1; entry <= count; ++entry)
    if (auto report = readRow(record, entry)) return report;
  return std::nullopt;
}

std::optional<std::string> SectionSheet::readRow(void* record, int entry) {
  const int row = firstDataRow() + entry - 1;
  // An empty or unparsable operand counts as 0.
  auto numberIn = [&](int column) { return cellnum::Parse(m_cells.cell(column, row)).value_or(0); };
  for (const ColumnSpec& column : m_spec.columns) {
    // kNotRead columns leave the record's value untouched.
    if (column.rule == CellRule::kNotRead) continue;
    const std::size_t at = EntryOffset(column, entry);
    const std::string& text = m_cells.cell(column.column, row);
    if (column.kind == CellKind::kText) {
      WriteText(record, at, column.textBytes, text);
      continue;
    }
    double value = 0;
    if (column.rule == CellRule::kDerivedDepth) {
      // With operand a 3.5 and operand b 30, the result is 3.5 + 30 / 200 = 3.65. It is written
      // back so the cell shows the stored depth.
      value = numberIn(column.operandA) + numberIn(column.operandB) / 200.0;
      m_cells.setCell(column.column, row, cellnum::Format(value));
    } else if (text.empty() && column.rule != CellRule::kRequired) {
      // Empty cells only. A sum uses the same row's operands. Carry-above reads the previous
      // entry's slot through ReadInt, that is one stride back. The first entry, or any other rule,
      // takes emptyValue.
      if (column.rule == CellRule::kSumOfOperands)
        value = numberIn(column.operandA) + numberIn(column.operandB);
      else if (column.rule == CellRule::kCarryAbove && entry > 1)
        value = ReadInt(record, at - column.stride);
      else
        value = column.emptyValue;
    } else if (column.kind == CellKind::kInteger) {
      const std::optional<int> parsed = cellnum::ParseInt(text);
      // Reading stops at the first bad cell, and the report carries the entry number. Earlier
      // columns of this row are already written.
      if (!parsed) return RowMessage(entry, column.message);
      value = *parsed;
    } else {
      const std::optional<double> parsed = cellnum::Parse(text);
      if (!parsed) return RowMessage(entry, column.message);
      value = *parsed;
    }
    // Integer columns are stored through an int32 cast, so a fractional value is cut.
    if (column.kind == CellKind::kInteger)
      WriteInt(record, at, static_cast<std::int32_t>(value));
    else
      WriteReal(record, at, value);
  }
  return std::nullopt;
}

RowEdit SectionSheet::rowCommand(RowCommand command, int row) {
  // Rows outside the data rows are refused before anything is read.
  if (!m_cells.isDataRow(row)) return RowEdit::kIgnored;
  const int last = lastDataRow();
  // Every kept cell is collected into a local list first. A bad number therefore returns with both
  // the clipboard and the grid unchanged.
  if (command == RowCommand::kCut || command == RowCommand::kCopy) {
    std::vector<std::variant<double, std::string>> kept;
    for (const ClipSpec& clip : m_spec.clipboard) {
      const std::string& text = m_cells.cell(clip.column, row);
      if (clip.kind == CellKind::kText) {
        kept.emplace_back(cp932::Cut(text, clip.textBytes));
        continue;
      }
      // An empty number cell is kept as the spec's marker, which PastesEmpty later turns back into
      // an empty cell.
      if (text.empty()) {
        kept.emplace_back(clip.emptyMarker);
        continue;
      }
      // Integer cells must parse as integers, so "3.5" in an integer column is refused with the
      // integer message.
      const std::optional<double> value = clip.kind == CellKind::kInteger
                                              ? std::optional<double>(cellnum::ParseInt(text))
                                              : cellnum::Parse(text);
      if (!value) {
        m_message = clip.kind == CellKind::kInteger ? NotAnIntegerMessage(text) : NotANumberMessage(text);
        return RowEdit::kBadNumber;
      }
      kept.emplace_back(*value);
    }
    // The clipboard is replaced only once every kept cell has been read.
    m_clip = std::move(kept);
    m_clipFilled = true;
    // A cut moves the rows below up by one and clears the last data row.
    if (command == RowCommand::kCut) {
      const GridCells::Batch batch(m_cells);
      m_cells.shiftUp(row, last);
      m_cells.clearRow(last);
    }
    return RowEdit::kDone;
  }
  // A paste without a kept row changes nothing.
  if (command == RowCommand::kPaste && !m_clipFilled) return RowEdit::kIgnored;
  // The last row's entries are never pushed out; a paste onto the last row overwrites it instead.
  const bool overwriteLast = command == RowCommand::kPaste && row == last;
  // Insert, and paste above the last row, need the last data row to be empty. When the grid is
  // filled to the last row, nothing moves and kTableFull is returned.
  if (!overwriteLast && !m_cells.isRowEmpty(last)) {
    m_message = TableFullMessage();
    return RowEdit::kTableFull;
  }
  const GridCells::Batch batch(m_cells);
  // Opens a gap at `row` by moving the rows from there down toward the last data row.
  m_cells.shiftDown(row, last);
  if (command == RowCommand::kInsert) {
    m_cells.clearRow(row);
    return RowEdit::kDone;
  }
  // m_clip was filled from this same clipboard list, so index i pairs each kept value with its
  // spec.
  for (std::size_t i = 0; i < m_spec.clipboard.size(); ++i) {
    const ClipSpec& clip = m_spec.clipboard[i];
    if (const auto* text = std::get_if<std::string>(&m_clip[i])) {
      m_cells.setCell(clip.column, row, *text);
      continue;
    }
    const double value = std::get<double>(m_clip[i]);
    std::string text;
    // A number in the spec's empty range pastes as an empty cell. Any other number is formatted as
    // an integer or a real, by the column's kind.
    if (!PastesEmpty(clip.emptyWhen, value))
      text = clip.kind == CellKind::kInteger ? cellnum::FormatInt(static_cast<long>(value))
                                             : cellnum::Format(value);
    m_cells.setCell(clip.column, row, text);
  }
  return RowEdit::kDone;
}

}  // namespace lithora
