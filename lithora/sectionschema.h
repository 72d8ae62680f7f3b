// SPDX-License-Identifier: MIT
// What a page moves between its controls and its section of the record: the single fields at the
// top of the page, the columns of its main grid and the kept cells of its row clipboard. Texts
// are UTF-8 literals; offsets are those of entry 1 in BearingProjectRecord.
#pragma once

#include <cstddef>
#include <vector>

namespace lithora {

enum class CellKind { kReal, kInteger, kText };

// How Transfer shows a stored number.
enum class Shown {
  kAlways,
  kEmptyWhenNegative,
  kEmptyFrom9999,        // elevations: 9999 and above mark "not given"
  kEmptyUnlessPositive,  // layer numbers: 0 and below mark "not given"
};

// What Get stores for a cell.
enum class CellRule {
  kRequired,       // must be a number
  kDefault,        // empty: `emptyValue`
  kCarryAbove,     // empty: the value read in the row above, `emptyValue` for the first row
  kSumOfOperands,  // empty: operand a + operand b of the same row
  kDerivedDepth,   // never read: operand a + operand b / 200, written back into the cell
  kNotRead,        // shown by Transfer only
};

struct FieldSpec {
  const char* label;
  CellKind kind;
  std::size_t offset;
  std::size_t textBytes;  // kText: the String[n] width
  const char* message;    // "［…］が数値ではありません！"
  int x, y;               // where the label goes; the edit follows it
};

struct ColumnSpec {
  int column;
  CellKind kind;
  std::size_t offset;
  std::size_t stride;
  std::size_t textBytes;
  Shown shown;
  CellRule rule;
  double emptyValue = 0;
  const char* message = "";  // "行目で［…］が数値ではありません！", after the row number
  int operandA = 0, operandB = 0;  // grid columns for kSumOfOperands and kDerivedDepth
};

// When a pasted number comes back as an empty cell.
enum class ClipEmpty { kBelowZero, kFrom9999, kBelowOne };

struct ClipSpec {
  int column;
  CellKind kind;
  std::size_t textBytes;  // kText: kept up to this many bytes
  double emptyMarker;     // the value kept for an empty number cell
  ClipEmpty emptyWhen;
};

struct SectionSpec {
  std::vector<FieldSpec> fields;    // in reading order
  int countField = -1;              // index into fields of the count edit, -1: none
  std::size_t countOffset = 0;      // the section's layer or test count
  std::vector<ColumnSpec> columns;  // in reading order
  std::vector<ClipSpec> clipboard;
};

}  // namespace lithora
