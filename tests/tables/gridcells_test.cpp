// SPDX-License-Identifier: MIT
// The grid toolkit without widgets: backing store, numbers, clipboard text.
#include <gtest/gtest.h>

#include <clocale>

#include "platform/cp932text.h"
#include "tables/cellnumber.h"
#include "tables/gridcells.h"
#include "tables/gridtext.h"

namespace {

// Cells hold cp932 bytes, so expected text is converted from the UTF-8 literals first.
std::string Sj(const char* utf8) { return cp932::FromUtf8(utf8); }

TEST(GridCells, HiddenRowsKeepTheirCellsAndCodeReachesThem) {
  GridCells cells(7, 100);
  // Two title rows come on top of the 100 data rows. setVisibleRows clamps to between 3 and 102,
  // as 500 and -4 show below.
  EXPECT_EQ(cells.rowCount(), 102);
  EXPECT_EQ(cells.visibleRows(), 3);
  cells.setCell(1, 101, "9.5");  // written while only row 2 is shown
  cells.setVisibleRows(12);
  cells.setVisibleRows(3);
  EXPECT_EQ(cells.cell(1, 101), "9.5");
  cells.setVisibleRows(500);
  EXPECT_EQ(cells.visibleRows(), 102);
  cells.setVisibleRows(-4);
  EXPECT_EQ(cells.visibleRows(), 3);
  // Column 9 and row 102 lie outside the 7 columns and 102 rows.
  EXPECT_EQ(cells.cell(9, 2), "");  // outside: empty, writes ignored
  cells.setCell(9, 2, "x");
  cells.setCell(1, 102, "x");
  EXPECT_EQ(cells.cell(1, 102), "");
}

TEST(GridCells, ByteLimitCutsAtACharacterBoundary) {
  GridCells cells(3, 5);
  cells.setMaxBytes(2, 5);
  // With the limit at 5 bytes, only 4 bytes are kept, since cp932 needs two bytes for each of
  // these characters.
  cells.setCell(2, 2, Sj("砂質土"));  // 6 bytes: the third character would be split
  EXPECT_EQ(cells.cell(2, 2), Sj("砂質"));
  cells.setCell(1, 2, Sj("砂質土"));  // no limit
  EXPECT_EQ(cells.cell(1, 2), Sj("砂質土"));
}

TEST(GridCells, ShiftsMoveDataColumnsAndKeepTheNumbers) {
  GridCells cells(3, 4);  // rows 2..5
  // Column 0 gets row - 1, so row 5 shows "4".
  cells.numberRows();
  for (int row = 2; row <= 5; ++row) cells.setCell(1, row, std::to_string(row * 10));
  // Rows 3 and 4 move down to 4 and 5, and row 3 keeps its old "30". Column 0 does not move.
  cells.shiftDown(3, 5);
  EXPECT_EQ(cells.cell(1, 3), "30");
  EXPECT_EQ(cells.cell(1, 4), "30");
  EXPECT_EQ(cells.cell(1, 5), "40");
  EXPECT_EQ(cells.cell(0, 5), "4");
  // Rows 3 to 5 move up to 2 to 4. Row 5 is left as it was.
  cells.shiftUp(2, 5);
  EXPECT_EQ(cells.cell(1, 2), "30");
  EXPECT_EQ(cells.cell(1, 4), "40");
  EXPECT_EQ(cells.cell(1, 5), "40");  // the last row keeps its content until cleared
}

TEST(GridCells, ABatchSendsOneNotification) {
  GridCells cells(3, 10);
  std::vector<std::pair<int, int>> seen;
  cells.changed = [&](int first, int last) { seen.emplace_back(first, last); };
  {
    const GridCells::Batch outer(cells);
    cells.setCell(1, 4, "a");
    {
      const GridCells::Batch inner(cells);
      cells.setCell(1, 7, "b");
    }
    cells.setCell(2, 3, "c");
    EXPECT_TRUE(seen.empty());
  }
  // Nested batches report once, when the outer one ends. The range spans the rows written: 4, 7
  // and 3 give 3 to 7.
  EXPECT_EQ(seen, (std::vector<std::pair<int, int>>{{3, 7}}));
  seen.clear();
  {
    const GridCells::Batch batch(cells);
    cells.setCell(1, 4, "z");
    cells.setVisibleRows(8);
  }
  // A change to the shown rows inside a batch reports -1, -1 in place of a range.
  EXPECT_EQ(seen, (std::vector<std::pair<int, int>>{{-1, -1}}));
}

TEST(CellNumber, FormatAndParseInTheCLocaleWhateverTheUserLocale) {
  // setlocale returns storage that later calls may overwrite, so the name is copied before the
  // locale is switched.
  const char* previous = std::setlocale(LC_ALL, nullptr);
  const std::string saved = previous ? previous : "C";
  std::setlocale(LC_ALL, "de_DE.UTF-8");  // may be missing; the C locale then runs the same checks
  EXPECT_EQ(cellnum::Format(2.5), "2.5");
  EXPECT_EQ(cellnum::Format(10.15), "10.15");
  // 0.1 + 0.2 is not exactly 0.3 as a double, so Format does not print every digit.
  EXPECT_EQ(cellnum::Format(0.1 + 0.2), "0.3");
  EXPECT_EQ(cellnum::Format(18), "18");
  EXPECT_EQ(cellnum::Format(1e-7), "1e-07");
  // Negative values format as empty, while zero stays "0".
  EXPECT_EQ(cellnum::FormatOrEmpty(-1), "");
  EXPECT_EQ(cellnum::FormatOrEmpty(0), "0");
  struct Case {
    const char* text;
    std::optional<double> value;
  } cases[] = {{"1.5", 1.5},          {" -2 ", -2.0},        {"1e3", 1000.0},        {"1,5", std::nullopt},
               {"nan", std::nullopt}, {"inf", std::nullopt}, {"0x10", std::nullopt}, {"1e999", std::nullopt},
               {"", std::nullopt},    {"２", std::nullopt}};
  // Only plain C-locale numbers parse. A comma decimal, nan, inf, hex, overflow, empty text or a
  // full-width digit each give nothing, while surrounding blanks are accepted.
  for (const Case& c : cases) EXPECT_EQ(cellnum::Parse(c.text), c.value) << c.text;
  EXPECT_EQ(cellnum::ParseInt("12"), 12);
  EXPECT_EQ(cellnum::ParseInt("1.0"), std::nullopt);
  // A value beyond the int range is refused, not wrapped.
  EXPECT_EQ(cellnum::ParseInt("99999999999"), std::nullopt);
  std::setlocale(LC_ALL, saved.c_str());
}

TEST(GridText, CopiesARangeAsTabsAndCrLf) {
  GridCells cells(17, 100);
  cells.setVisibleRows(5);  // 3 tests
  for (int row = 2; row <= 4; ++row)
    for (int c = 1; c < 17; ++c) cells.setCell(c, row, std::to_string(row * 100 + c));
  // The arguments are left, top, bottom, right. Bottom 5 is cut to the last shown row, 4, and
  // right 17 to column 16. That gives 3 lines of 16 cells, 15 tabs each, and every line ends in
  // CRLF.
  const std::string text = gridtext::FromGrid(cells, 1, 2, 5, 17);  // clamped to the shown rows
  EXPECT_EQ(std::count(text.begin(), text.end(), '\t'), 3 * 15);
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 3);
  EXPECT_EQ(text.substr(0, 8), "201\t202\t");
  EXPECT_EQ(text.substr(text.size() - 6), "\t416\r\n");
  struct Invalid {
    int left, top, bottom, right;
  } invalid[] = {{3, 2, 4, 2}, {1, 4, 3, 5}, {-3, 2, 4, -1}, {17, 2, 4, 20}, {1, 5, 9, 4}};
  for (const Invalid& r : invalid)
    EXPECT_EQ(gridtext::FromGrid(cells, r.left, r.top, r.bottom, r.right), "") << r.left << "," << r.top;
  // A negative top and left become 0, so row 0's two empty cells come back as a single tab and a
  // CRLF.
  EXPECT_EQ(gridtext::FromGrid(cells, -5, -5, 0, 1), "\t" + Sj("") + "\r\n");
}

// Each case pastes at column 1, row 2. Rows end at CR, LF or CRLF, the last line needs no line
// end, and columns past the grid are dropped.
TEST(GridText, PastesCellsWithAnyLineEnd) {
  struct Case {
    const char* name;
    std::string text;
    std::vector<std::vector<std::string>> rows;  // columns 1..3 of rows 2..4
  } cases[] = {
      {"crlf, no line end at the end", "1\t2\r\n3\t4", {{"1", "2", ""}, {"3", "4", ""}, {"", "", ""}}},
      {"lf only", "1\t2\n3\t4\n", {{"1", "2", ""}, {"3", "4", ""}, {"", "", ""}}},
      {"cr only", "1\r2\r", {{"1", "", ""}, {"2", "", ""}, {"", "", ""}}},
      {"single value", "7.5", {{"7.5", "", ""}, {"", "", ""}, {"", "", ""}}},
      {"empty cells keep their place", "\t\t9\r\n", {{"", "", "9"}, {"", "", ""}, {"", "", ""}}},
      {"more columns than the grid has",
       "1\t2\t3\t4\r\n5\r\n",
       {{"1", "2", "3"}, {"5", "", ""}, {"", "", ""}}},
  };
  for (const Case& c : cases) {
    GridCells cells(4, 100);
    cells.setVisibleRows(5);  // rows 2..4 shown; column 4 does not exist
    cells.setCell(1, 101, "kept");
    gridtext::ToGrid(c.text, cells, 1, 2);
    for (int row = 0; row < 3; ++row)
      for (int column = 0; column < 3; ++column)
        EXPECT_EQ(cells.cell(column + 1, row + 2), c.rows[row][column])
            << c.name << " at " << column + 1 << "," << row + 2;
    // Row 101 lies below the pasted block and must keep its content.
    EXPECT_EQ(cells.cell(1, 101), "kept") << c.name;
  }
}

// A block longer than the rows shown fills the rows the count hides, up to the last row the grid
// keeps; what lies below that is counted, so that the page can say so.
TEST(GridText, APasteReachesEveryKeptRowAndCountsTheRowsLeftOut) {
  auto rows = [](int from, int to, const char* tail = "") {
    std::string text;
    for (int n = from; n <= to; ++n) text += std::to_string(n) + "\t" + std::to_string(n * 10) + "\n";
    return text + tail;
  };
  struct Case {
    const char* name;
    std::string text;
    int lastFilledRow;
    int rowsLeftOut;
  } cases[] = {
      {"within the shown rows", rows(1, 2), 3, 0},
      {"beyond the shown rows", rows(1, 30), 31, 0},
      {"exactly the rows kept", rows(1, 100), 101, 0},
      {"three rows more than kept", rows(1, 103), 101, 3},
      {"one more, without a line end", rows(1, 100, "101\t1010"), 101, 1},
      {"empty rows below the last are not counted", rows(1, 100, "\n\t\n"), 101, 0},
      {"empty cells only", "\t\n\t\n", -1, 0},
  };
  for (const Case& c : cases) {
    GridCells cells(3, 100);
    cells.setVisibleRows(5);
    const gridtext::PasteExtent extent = gridtext::ToGrid(c.text, cells, 1, 2);
    EXPECT_EQ(extent.lastFilledRow, c.lastFilledRow) << c.name;
    EXPECT_EQ(extent.rowsLeftOut, c.rowsLeftOut) << c.name;
    // The paste writes hidden rows without showing them.
    EXPECT_EQ(cells.visibleRows(), 5) << c.name;  // showing them is the page's part
    if (c.lastFilledRow > 0) {
      // Row r must hold line r - 1: r - 1 in column 1 and (r - 1) * 10 in column 2.
      EXPECT_EQ(cells.cell(1, c.lastFilledRow), std::to_string(c.lastFilledRow - 1)) << c.name;
      EXPECT_EQ(cells.cell(2, c.lastFilledRow), std::to_string((c.lastFilledRow - 1) * 10)) << c.name;
    }
  }
}

TEST(GridText, JapaneseCellsSurviveTheRoundTripAndNegativeOriginsBecomeZero) {
  GridCells from(3, 10);
  from.setVisibleRows(4);
  from.setCell(1, 2, Sj("シルト質砂"));
  from.setCell(2, 3, Sj("礫混じり粘土①"));
  GridCells to(3, 10);
  to.setVisibleRows(4);
  // The copied block is columns 1 and 2 of rows 2 and 3. It is pasted at the same corner, so both
  // cells should land where they started.
  gridtext::ToGrid(gridtext::FromGrid(from, 1, 2, 3, 2), to, 1, 2);
  EXPECT_EQ(to.cell(1, 2), Sj("シルト質砂"));
  EXPECT_EQ(to.cell(2, 3), Sj("礫混じり粘土①"));
  GridCells origin(3, 10);
  // A negative column or row origin is taken as 0, so the paste writes into title row 0.
  gridtext::ToGrid("a\tb", origin, -1, -2);
  EXPECT_EQ(origin.cell(0, 0), "a");
  EXPECT_EQ(origin.cell(1, 0), "b");
}

}  // namespace
