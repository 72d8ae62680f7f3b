// SPDX-License-Identifier: MIT
// The soil layer page model: Transfer and Get, the flag and count rules, the reports, row edits.
#include <gtest/gtest.h>

#include "tables/soillayersheet.h"
#include "tests/tables/sheetfixture.h"

namespace {

using sheettest::MakeDocument;
using sheettest::SameBytes;
using sheettest::Sj;

// Both unit systems are covered: a full 100-layer, 100-test document goes through the page and
// back with every field width and flag pattern from MakeDocument intact.
TEST(SoilLayerSheet, TransferThenGetLeavesAHundredLayerRecordByteIdentical) {
  for (int unitSystem : {0, 1}) {
    // The reference copy is built the same way, and MakeDocument zeroes the whole record first, so
    // padding bytes match too and SameBytes can compare with memcmp.
    const auto original = MakeDocument(100, 100, unitSystem);
    auto document = MakeDocument(100, 100, unitSystem);
    SoilLayerSheet sheet;
    sheet.Transfer(*document);
    // The visible rows are the layer count plus two; the two-layer case below shows four.
    EXPECT_EQ(sheet.cells().visibleRows(), 102);
    // Grid row 101 holds layer 100. The fixture pads "100" with 40 two-byte characters to exactly
    // 83 bytes, so this checks that no byte of the name is cut off.
    EXPECT_EQ(sheet.cells().cell(SoilLayerSheet::kName, 101).size(), 83u);
    // Get returns nullopt on success and the report text on failure.
    ASSERT_EQ(sheet.Get(*document), std::nullopt);
    EXPECT_TRUE(SameBytes(*document, *original)) << "unit system " << unitSystem;
  }
}

// Transferring a small document over a larger one must clear the rows it does not reach and also
// drop the old selection.
TEST(SoilLayerSheet, TransferShowsTheDocumentAndEmptiesTheRowsAfterIt) {
  auto big = MakeDocument(8, 0);
  auto small = MakeDocument(2, 0);
  // Layer 2 (grid row 3) gets a negative bottom, which the page shows as an empty cell.
  small->layerBottom[1] = -1;
  SoilLayerSheet sheet;
  sheet.Transfer(*big);
  sheet.select(1, 3);
  sheet.Transfer(*small);
  EXPECT_EQ(sheet.selectedRow(), -1);
  EXPECT_EQ(sheet.fields.layerCount, "2");
  EXPECT_EQ(sheet.fields.height, "12.34");
  EXPECT_FALSE(sheet.fields.fillTopIsSurface);
  // With 2 layers, 4 rows are visible, and the big document's rows from row 4 on are emptied.
  EXPECT_EQ(sheet.cells().visibleRows(), 4);
  EXPECT_EQ(sheet.cells().cell(1, 2), "0.5");
  EXPECT_EQ(sheet.cells().cell(1, 3), "");  // negative bottom
  // Column 5 of row 3 is layer 2's non-liquefiable flag: the fixture sets it to k % 2, and 1 % 2 =
  // 1.
  EXPECT_EQ(sheet.cells().cell(5, 3), "1");
  EXPECT_TRUE(sheet.cells().isRowEmpty(4));
  // referenceCode takes a grid row. Row 2 is layer 1 (k = 0), which the fixture coded "C0".
  EXPECT_EQ(sheet.referenceCode(2), "C0");
}

TEST(SoilLayerSheet, FlagCellsAndTheRulesOfTheCount) {
  struct Flag {
    const char* text;
    int nonLiquefiable;  // column 5
    int fill;            // column 6
  } flags[] = {{"0", 0, 0}, {"", 0, 1}, {"1", 1, 1}, {" 0", 1, 1}, {"２", 1, 1}};
  // Only the exact text "0" stores 0 in both flag columns. An empty cell stores 0 as
  // non-liquefiable but 1 as fill. Any other text, even " 0" or a full-width digit, stores 1.
  for (const Flag& f : flags) {
    auto document = MakeDocument(1, 0);
    SoilLayerSheet sheet;
    sheet.Transfer(*document);
    // The text goes through Sj, so the full-width "２" reaches the cell as code page 932 bytes.
    sheet.cells().setCell(5, 2, Sj(f.text));
    sheet.cells().setCell(6, 2, Sj(f.text));
    ASSERT_EQ(sheet.Get(*document), std::nullopt);
    EXPECT_EQ(document->nonLiquefiable[0], f.nonLiquefiable) << f.text;
    EXPECT_EQ(document->fillLayer[0], f.fill) << f.text;
  }

  struct Count {
    int layers;         // transferred
    const char* typed;  // then typed into the count field
    int storedCount;
    const char* shown;
  } counts[] = {{3, "5", 3, "3"}, {10, "5", 10, "10"}, {0, "-4", 0, "-4"}, {0, "3", -1, "3"}};
  // The stored count follows the rows that have bottoms, not the typed number. Typing 5 over 3 or
  // over 10 filled rows stores 3 or 10 and rewrites the field. With no rows, -4 stores 0 and the
  // field keeps "-4", but a positive count makes Get look for a bottom in a row that has none.
  for (const Count& c : counts) {
    // The target starts with 100 layers, so each stored count proves that Get overwrote it.
    auto document = MakeDocument(100, 0);
    auto layers = MakeDocument(c.layers, 0);
    SoilLayerSheet sheet;
    sheet.Transfer(*layers);
    sheet.fields.layerCount = c.typed;
    if (c.storedCount < 0) {  // layers counted, but no bottom depth anywhere
      EXPECT_EQ(sheet.Get(*document), "1行目で［下端深度］が数値ではありません！");
      continue;
    }
    ASSERT_EQ(sheet.Get(*document), std::nullopt) << c.typed;
    EXPECT_EQ(document->layerCount, c.storedCount) << c.typed;
    EXPECT_EQ(sheet.fields.layerCount, c.shown) << c.typed;
  }
}

TEST(SoilLayerSheet, NegativeGroundwaterIsStoredAsZero) {
  auto document = MakeDocument(1, 0);
  SoilLayerSheet sheet;
  sheet.Transfer(*document);
  // A negative groundwater depth is stored as 0 instead of being rejected.
  sheet.fields.waterLevel = "-1.5";
  ASSERT_EQ(sheet.Get(*document), std::nullopt);
  EXPECT_EQ(document->groundwaterDepth, 0);
  // A 90-character title is cut to the 83 bytes of the field.
  sheet.fields.title = std::string(90, 'T');
  ASSERT_EQ(sheet.Get(*document), std::nullopt);
  EXPECT_EQ(document->title.Str(), std::string(83, 'T'));
}

TEST(SoilLayerSheet, ABadEntryIsReportedAndLeavesTheRecordAsItWas) {
  struct Case {
    const char* what;
    void (*spoil)(SoilLayerSheet&);
    const char* report;
  } cases[] = {
      {"elevation", [](SoilLayerSheet& s) { s.fields.height = "abc"; }, "［地盤標高］が数値ではありません！"},
      {"groundwater", [](SoilLayerSheet& s) { s.fields.waterLevel = ""; },
       "［地下水位］が数値ではありません！"},
      {"count", [](SoilLayerSheet& s) { s.fields.layerCount = "3.5"; }, "［土層数］が数値ではありません！"},
      {"fill thickness", [](SoilLayerSheet& s) { s.fields.overloadHeight = "x"; },
       "［上載盛土厚］が数値ではありません！"},
      {"fill weight", [](SoilLayerSheet& s) { s.fields.overloadGamma = "nan"; },
       "［盛土単位体積重量］が数値ではありません！"},
      {"bottom", [](SoilLayerSheet& s) { s.cells().setCell(1, 3, "1..2"); },
       "2行目で［下端深度］が数値ではありません！"},
      {"gamma t", [](SoilLayerSheet& s) { s.cells().setCell(3, 4, ""); },
       "3行目で［γt］が数値ではありません！"},
      {"gamma sat", [](SoilLayerSheet& s) { s.cells().setCell(4, 4, "inf"); },
       "3行目で［γsat］が数値ではありません！"},
  };
  // Reports number data rows, not grid rows: a bad cell in grid row 3 is reported as row 2. Before
  // each spoiled entry, the title and an earlier bottom cell are changed. The record must still
  // match a fresh copy afterwards, which shows that Get checks every entry before it writes any.
  for (const Case& c : cases) {
    auto document = MakeDocument(4, 2);
    SoilLayerSheet sheet;
    sheet.Transfer(*document);
    sheet.fields.title = "changed";
    sheet.cells().setCell(1, 2, "0.25");  // an earlier cell that would have been written
    c.spoil(sheet);
    const auto before = MakeDocument(4, 2);
    EXPECT_EQ(sheet.Get(*document), std::optional<std::string>(c.report)) << c.what;
    EXPECT_TRUE(SameBytes(*document, *before)) << c.what;
  }
}

// Enter in the bottom column writes "0" only into an empty non-liquefiable cell (column 5). It
// never touches the fill cell (column 6) or a flag that is already set.
TEST(SoilLayerSheet, EnterInABottomCellFillsOnlyAnEmptyLiquefactionFlag) {
  auto document = MakeDocument(2, 0);
  SoilLayerSheet sheet;
  sheet.Transfer(*document);
  sheet.cells().setCell(5, 2, "");
  sheet.cells().setCell(6, 2, "");
  sheet.cells().setCell(5, 3, "1");
  for (int row : {2, 3}) {
    sheet.select(1, row);
    sheet.EnterKey();
  }
  EXPECT_EQ(sheet.cells().cell(5, 2), "0");
  EXPECT_EQ(sheet.cells().cell(6, 2), "");
  EXPECT_EQ(sheet.cells().cell(5, 3), "1");
  sheet.cells().setCell(5, 2, "");
  // Enter in any column other than the bottom column leaves the empty flag alone.
  sheet.select(3, 2);  // another column: nothing
  sheet.EnterKey();
  EXPECT_EQ(sheet.cells().cell(5, 2), "");
}

// Op picks which row edit a case applies.
enum class Op { kCut, kPaste, kInsert };

// Scans the bottom column from grid row 101 (layer 100) up to row 2. It returns 1 when every cell
// is empty, so LastBottomRow minus 1 is the layer count, and 0 for an empty table.
int LastBottomRow(const SoilLayerSheet& sheet) {
  for (int row = 101; row >= 2; --row)
    if (!sheet.cells().isEmpty(1, row)) return row;
  return 1;
}

TEST(SoilLayerSheet, RowEditsNeverPushTheLastLayerOut) {
  // Layer k (grid row k + 1) has bottom k / 2; the clipboard holds layer 1 (bottom 0.5) for a paste.
  struct Case {
    int layers;
    int row;
    Op op;
    RowEdit result;
    int layersAfter;
    std::vector<std::string> rows98to101;  // bottom cells afterwards
    const char* row5;
  } cases[] = {
      {6, 5, Op::kCut, RowEdit::kDone, 5, {"", "", "", ""}, "2.5"},
      {99, 5, Op::kInsert, RowEdit::kDone, 100, {"48", "48.5", "49", "49.5"}, ""},
      {99, 5, Op::kPaste, RowEdit::kDone, 100, {"48", "48.5", "49", "49.5"}, "0.5"},
      {99, 100, Op::kPaste, RowEdit::kDone, 100, {"48.5", "49", "0.5", "49.5"}, "2"},
      {100, 5, Op::kInsert, RowEdit::kTableFull, 100, {"48.5", "49", "49.5", "50"}, "2"},
      {100, 100, Op::kPaste, RowEdit::kTableFull, 100, {"48.5", "49", "49.5", "50"}, "2"},
      {100, 101, Op::kInsert, RowEdit::kTableFull, 100, {"48.5", "49", "49.5", "50"}, "2"},
      {100, 101, Op::kPaste, RowEdit::kDone, 100, {"48.5", "49", "49.5", "0.5"}, "2"},
      {100, 101, Op::kCut, RowEdit::kDone, 99, {"48.5", "49", "49.5", ""}, "2"},
      {100, 5, Op::kCut, RowEdit::kDone, 99, {"49", "49.5", "50", ""}, "2.5"},
      {3, 1, Op::kInsert, RowEdit::kIgnored, 3, {"", "", "", ""}, ""},
      {3, -1, Op::kCut, RowEdit::kIgnored, 3, {"", "", "", ""}, ""},
  };
  // A paste inserts at the row and shifts the rows below it down. With 99 layers, pasting at row
  // 100 moves 49.5 to row 101 and puts 0.5 at row 100. At row 101 a paste overwrites instead, so
  // with 100 layers it still succeeds. Insert and paste into a full table return kTableFull and
  // change nothing. A cut shifts rows up and empties row 101. Row 1 and an absent selection (-1)
  // are ignored.
  for (const Case& c : cases) {
    auto document = MakeDocument(c.layers, 0);
    SoilLayerSheet sheet;
    sheet.Transfer(*document);
    // Layer 1 (bottom 0.5) is copied first so that every paste case has the same clipboard.
    sheet.select(1, 2);
    ASSERT_EQ(sheet.copyRow(), RowEdit::kDone);
    // The edit acts on the selected row whatever column is selected.
    sheet.select(2, c.row);
    RowEdit result = RowEdit::kIgnored;
    switch (c.op) {
      case Op::kCut:
        result = sheet.cutRow();
        break;
      case Op::kPaste:
        result = sheet.pasteRow();
        break;
      case Op::kInsert:
        result = sheet.insertRow();
        break;
    }
    const std::string what = std::to_string(c.layers) + " layers, row " + std::to_string(c.row) + ", op " +
                             std::to_string(static_cast<int>(c.op));
    EXPECT_EQ(result, c.result) << what;
    EXPECT_EQ(LastBottomRow(sheet) - 1, c.layersAfter) << what;
    for (int row = 98; row <= 101; ++row)
      EXPECT_EQ(sheet.cells().cell(1, row), c.rows98to101[static_cast<std::size_t>(row - 98)])
          << what << " row " << row;
    EXPECT_EQ(sheet.cells().cell(1, 5), c.row5) << what;
    // Only a full table also sets the page's message to the shared text.
    if (result == RowEdit::kTableFull) {
      EXPECT_EQ(sheet.message(), TableFullMessage());
    }
  }
}

// Cutting layer 1 (C0) shifts the rest up, leaving C3 at row 4. Pasting at row 4 inserts C0 there
// and pushes C3 to row 5, so the codes read "", "", C0, C3 and layer 3 has bottom 0.5.
TEST(SoilLayerSheet, ReferenceCodesMoveWithTheirRows) {
  auto document = MakeDocument(4, 0);  // codes C0 on layer 1, C3 on layer 4
  SoilLayerSheet sheet;
  sheet.Transfer(*document);
  sheet.select(1, 2);
  ASSERT_EQ(sheet.cutRow(), RowEdit::kDone);
  sheet.select(1, 4);
  ASSERT_EQ(sheet.pasteRow(), RowEdit::kDone);
  ASSERT_EQ(sheet.Get(*document), std::nullopt);
  ASSERT_EQ(document->layerCount, 4);
  const std::string codes[] = {"", "", "C0", "C3"};
  for (int k = 0; k < 4; ++k) EXPECT_EQ(document->userClassCode[k].Str(), codes[k]) << k;
  EXPECT_EQ(document->layerBottom[2], 0.5);
}

// Before a copy or cut, the row must convert. "x" in the γt column fails as a number, and "0.5" in
// the flag column fails as an integer. The row stays in place, the message quotes the cell, and
// the clipboard stays empty, so the paste has nothing to paste.
TEST(SoilLayerSheet, ARowThatDoesNotConvertIsNeitherCopiedNorCut) {
  auto document = MakeDocument(3, 0);
  SoilLayerSheet sheet;
  sheet.Transfer(*document);
  sheet.cells().setCell(3, 3, "x");
  sheet.cells().setCell(5, 4, "0.5");
  sheet.select(1, 3);
  EXPECT_EQ(sheet.copyRow(), RowEdit::kBadNumber);
  EXPECT_EQ(sheet.message(), "'x' は有効な数値ではありません。");
  EXPECT_EQ(sheet.cutRow(), RowEdit::kBadNumber);
  EXPECT_FALSE(sheet.clipboardFull());
  // The failed cut left layer 2's bottom (0.5 × 2 = 1) in row 3.
  EXPECT_EQ(sheet.cells().cell(1, 3), "1");
  sheet.select(1, 4);
  EXPECT_EQ(sheet.copyRow(), RowEdit::kBadNumber);
  EXPECT_EQ(sheet.message(), "'0.5' は有効な整数値ではありません。");
  EXPECT_EQ(sheet.pasteRow(), RowEdit::kIgnored);  // nothing to paste
}

}  // namespace
