// SPDX-License-Identifier: MIT
// The test data page model: Transfer and Get, the column rules, the reports, Enter completion and
// row edits.
#include <gtest/gtest.h>

#include "document/reftable.h"
#include "tables/testdatasheet.h"
#include "tests/tables/sheetfixture.h"

namespace {

using sheettest::MakeDocument;
using sheettest::SameBytes;
using sheettest::Sj;
using T = TestDataSheet;

// The fixture's fcSetting of 2 comes through as kSiltAndClay, and Get writes it back unchanged.
TEST(TestDataSheet, TransferThenGetLeavesAHundredTestRecordByteIdentical) {
  for (int unitSystem : {0, 1}) {
    const auto original = MakeDocument(100, 100, unitSystem);
    auto document = MakeDocument(100, 100, unitSystem);
    TestDataSheet sheet;
    sheet.Transfer(*document);
    EXPECT_EQ(sheet.finesMeasure, T::kSiltAndClay);  // the file's choice, not the page's
    ASSERT_EQ(sheet.Get(*document), std::nullopt);
    EXPECT_TRUE(SameBytes(*document, *original)) << "unit system " << unitSystem;
  }
}

TEST(TestDataSheet, CellsShowAndReadByTheirColumnRules) {
  // In unit system 1 the τmax header reads kgf/cm2, and a stored 15 shows as "1.5". An RL of 0, a
  // silt of -1 and a grading of -1 all show empty. Grid row 2 is test 1.
  auto document = MakeDocument(1, 2, 1);  // gravitational
  document->rlGiven[0] = 0;
  document->tauMax[0] = 15;
  document->gradingClass[1] = -1;
  TestDataSheet sheet;
  sheet.Transfer(*document);
  EXPECT_EQ(sheet.cells().cell(T::kTauMax, 1), "(kgf/cm2)");
  EXPECT_EQ(sheet.cells().cell(T::kTauMax, 2), "1.5");
  EXPECT_EQ(sheet.cells().cell(T::kRl, 2), "");
  EXPECT_EQ(sheet.cells().cell(T::kSilt, 3), "");  // -1
  EXPECT_EQ(sheet.cells().cell(T::kFormula, 3), "G");
  EXPECT_EQ(sheet.cells().cell(T::kGrading, 3), "");

  struct Formula {
    const char* text;
    const char* d50;
    int kind;
  } formulas[] = {{"s", "0.3", 0}, {"g", "0.3", 1}, {"x", "5", 0},
                  {"", "2.0", 1},  {"", "", 0},     {"", "1.99", 0}};
  // "s" and "g" choose kinds 0 and 1 outright, and any other text chooses 0, even with a D50 of 5.
  // With an empty formula cell, the D50 decides: 2.0 gives 1, while 1.99 or empty gives 0.
  for (const Formula& f : formulas) {
    sheet.cells().setCell(T::kFormula, 2, f.text);
    sheet.cells().setCell(T::kD50, 2, f.d50);
    ASSERT_EQ(sheet.Get(*document), std::nullopt);
    EXPECT_EQ(document->formulaKind[0], f.kind) << f.text << " / " << f.d50;
  }
  // The calculation depth is the start plus penetration / 200: 10 + 30 / 200 = 10.15. It is
  // written back to the cell.
  sheet.cells().setCell(T::kCalcDepth, 2, "77");  // replaced on every Get
  sheet.cells().setCell(T::kStart, 2, "10");
  sheet.cells().setCell(T::kPenetration, 2, "30");
  sheet.cells().setCell(T::kTauMax, 2, "");
  sheet.cells().setCell(T::kGrading, 2, "");
  sheet.cells().setCell(T::kNef, 2, "");
  // An empty τmax stores 0, an empty grading stores 0, and an empty Nef stores -1.
  ASSERT_EQ(sheet.Get(*document), std::nullopt);
  EXPECT_EQ(document->calcDepth[0], 10.15);
  EXPECT_EQ(sheet.cells().cell(T::kCalcDepth, 2), "10.15");
  EXPECT_EQ(document->tauMax[0], 0);
  EXPECT_EQ(document->gradingClass[0], 0);
  EXPECT_EQ(document->nef[0], -1);
  sheet.cells().setCell(T::kTauMax, 2, "1.5");
  ASSERT_EQ(sheet.Get(*document), std::nullopt);
  EXPECT_EQ(document->tauMax[0], 15);
}

// An fcSetting of -1 comes in as kFinesContent, which greys silt. Switching the measure greys Fc
// instead, except on header row 1. Get stores the page's choice as 2.
TEST(TestDataSheet, TheFinesMeasureGoesBackIntoTheDocument) {
  auto document = MakeDocument(0, 1);
  document->fcSetting = -1;
  TestDataSheet sheet;
  sheet.Transfer(*document);
  EXPECT_EQ(sheet.finesMeasure, T::kFinesContent);
  EXPECT_TRUE(sheet.isInactive(T::kSilt, 2));
  EXPECT_FALSE(sheet.isInactive(T::kFc, 2));
  sheet.finesMeasure = T::kSiltAndClay;
  EXPECT_TRUE(sheet.isInactive(T::kFc, 2));
  EXPECT_FALSE(sheet.isInactive(T::kFc, 1));  // header rows are never grey
  ASSERT_EQ(sheet.Get(*document), std::nullopt);
  EXPECT_EQ(document->fcSetting, 2);
}

TEST(TestDataSheet, ABadEntryIsReportedAndLeavesTheRecordAsItWas) {
  struct Case {
    int column;  // 0: the count field
    const char* text;
    const char* report;
  } cases[] = {
      {0, "x", "［計算深度の個数］が数値ではありません！"},
      {T::kStart, "", "3行目で［開始深度］が数値ではありません！"},
      {T::kPenetration, "", "3行目で［貫入量］が数値ではありません！"},
      {T::kNValue, "", "3行目で［Ｎ値］が数値ではありません！"},
      {T::kFc, "", "3行目で［Ｆｃ］が数値ではありません！"},
      {T::kSilt, "a", "3行目で［シルト分］が数値ではありません！"},
      {T::kClay, "a", "3行目で［粘土分］が数値ではありません！"},
      {T::kD50, "a", "3行目で［Ｄ５０］が数値ではありません！"},
      {T::kD10, "a", "3行目で［Ｄ１０］が数値ではありません！"},
      {T::kIp, "a", "3行目で［Ｉｐ］が数値ではありません！"},
      {T::kRl, "a", "3行目で［ＲL］が数値ではありません！"},
      {T::kTauMax, "a", "3行目で［τmax］が数値ではありません！"},
      {T::kGrading, "1.5", "3行目で［粒度分類］が数値ではありません！"},
      {T::kNef, "a", "3行目で［有効波数］が数値ではありません！"},
      {T::kLGiven, "a", "3行目で［繰返せん断応力L］が数値ではありません！"},
  };
  for (const Case& c : cases) {
    auto document = MakeDocument(2, 4);
    const auto before = MakeDocument(2, 4);
    TestDataSheet sheet;
    sheet.Transfer(*document);
    // Even in fines-content mode, bad silt and clay entries are still reported.
    sheet.finesMeasure = T::kFinesContent;
    // An earlier row is changed first, to show that nothing is written when a later row fails.
    sheet.cells().setCell(T::kNValue, 2, "50");  // an earlier test that would have been written
    if (c.column == 0)
      sheet.countText = c.text;
    else
      sheet.cells().setCell(c.column, 4, c.text);
    EXPECT_EQ(sheet.Get(*document), std::optional<std::string>(c.report)) << c.report;
    EXPECT_TRUE(SameBytes(*document, *before)) << c.report;
  }
}

// snprintf bounds the code by the node's field size. D10 and Ip are the same for every node.
RefValueNode Node(const char* code, double fc, double pc, double d50) {
  RefValueNode node{};
  std::snprintf(node.code, sizeof node.code, "%s", code);
  node.fc = fc;
  node.pc = pc;
  node.d50 = d50;
  node.d10 = 0.02;
  node.ip = 12;
  return node;
}

// The depth is start + penetration / 200, and a depth exactly on a bottom belongs to the layer
// above. So 4.86 + 0.15 = 5.01 lands in B. Of the two B nodes, the first one (40, 8) fills the
// row. A layer without a code, a depth below 9, reference use off, an empty table, or an
// unreadable start fills nothing. Silt stays empty and a filled D50 is kept.
TEST(TestDataSheet, EnterCompletesTheRowFromTheLayerOfItsDepth) {
  // Layers with bottoms 2, 5, 9 and codes A, none, B in the document.
  auto document = MakeDocument(3, 0);
  const double bottoms[] = {2, 5, 9};
  const char* codes[] = {"A", "", "B"};
  for (int k = 0; k < 3; ++k) {
    document->layerBottom[k] = bottoms[k];
    document->userClassCode[k].Assign(codes[k]);
  }
  const std::vector<RefValueNode> table = {Node("A", 30, 5, 0.1), Node("X", 1, 1, 1), Node("B", 40, 8, 0.2),
                                           Node("B", 99, 99, 99)};
  struct Case {
    const char* start;
    const char* penetration;
    bool useReference;
    bool emptyTable;
    const char* fc;  // afterwards
    const char* clay;
    const char* depth;
  } cases[] = {
      // A depth on a bottom belongs to the layer above it, as the calculation places it.
      {"1.85", "30", true, false, "30", "5", "2"},     // z exactly 2: layer A
      {"4.85", "30", true, false, "", "", "5"},        // z exactly 5: the layer without a code
      {"4.86", "30", true, false, "40", "8", "5.01"},  // 1 cm below it: layer B
      {"1", "", true, false, "30", "5", "1.15"},       // penetration defaults to 30; layer A
      {"3", "30", true, false, "", "", "3.15"},        // layer without a code
      {"1", "30", false, false, "", "", "1.15"},       // reference use off
      {"1", "30", true, true, "", "", "1.15"},         // no table handed over
      {"9.5", "30", true, false, "", "", "9.65"},      // below the last layer
      {"x", "30", true, false, "", "", ""},            // silent stop
  };
  for (const Case& c : cases) {
    TestDataSheet sheet;
    // No Transfer is done: four visible rows are enough to give an editable grid row 2.
    sheet.cells().setVisibleRows(4);
    sheet.cells().setCell(T::kStart, 2, c.start);
    sheet.cells().setCell(T::kPenetration, 2, c.penetration);
    sheet.cells().setCell(T::kD50, 2, "0.7");  // a filled cell is kept
    sheet.select(T::kStart, 2);
    sheet.EnterKey(document.get(), c.useReference, c.emptyTable ? std::vector<RefValueNode>() : table);
    EXPECT_EQ(sheet.cells().cell(T::kFc, 2), c.fc) << c.start;
    EXPECT_EQ(sheet.cells().cell(T::kClay, 2), c.clay) << c.start;
    EXPECT_EQ(sheet.cells().cell(T::kCalcDepth, 2), c.depth) << c.start;
    EXPECT_EQ(sheet.cells().cell(T::kD50, 2), "0.7") << c.start;
    EXPECT_EQ(sheet.cells().cell(T::kSilt, 2), "") << c.start;
    if (std::string(c.penetration).empty()) {
      EXPECT_EQ(sheet.cells().cell(T::kPenetration, 2), "30");
    }
  }
}

// Enter in the D50 column writes "G" for 2 and "S" for 1.5. It needs no document or reference
// table.
TEST(TestDataSheet, EnterInTheGrainSizeColumnChoosesTheFormula) {
  TestDataSheet sheet;
  sheet.cells().setVisibleRows(5);
  sheet.cells().setCell(T::kD50, 2, "2");
  sheet.cells().setCell(T::kD50, 3, "1.5");
  for (int row : {2, 3}) {
    sheet.select(T::kD50, row);
    sheet.EnterKey(nullptr, false, {});
  }
  EXPECT_EQ(sheet.cells().cell(T::kFormula, 2), "G");
  EXPECT_EQ(sheet.cells().cell(T::kFormula, 3), "S");
}

// With 99 tests, inserting at row 5 pushes the last test to row 101. With 100 tests the table is
// full, so row 5 still holds test 4 (start 1 + 3).
TEST(TestDataSheet, RowEditsKeepTheLastTestAndCarryEmptyCells) {
  for (int tests : {99, 100}) {
    auto document = MakeDocument(0, tests);
    TestDataSheet sheet;
    sheet.Transfer(*document);
    const std::string last = sheet.cells().cell(T::kStart, tests + 1);
    sheet.select(T::kStart, 5);
    const RowEdit inserted = sheet.insertRow();
    if (tests == 99) {
      EXPECT_EQ(inserted, RowEdit::kDone);
      EXPECT_EQ(sheet.cells().cell(T::kStart, 101), last);
    } else {
      EXPECT_EQ(inserted, RowEdit::kTableFull);
      EXPECT_EQ(sheet.cells().cell(T::kStart, 101), last);
      EXPECT_EQ(sheet.cells().cell(T::kStart, 5), "4");
    }
  }
  // A cut row with an empty τmax pastes with an empty τmax.
  auto document = MakeDocument(0, 3);
  TestDataSheet sheet;
  sheet.Transfer(*document);
  // The "?" in the formula column does not stop the cut, and the pasted row shows an empty formula
  // cell.
  sheet.cells().setCell(T::kFormula, 3, "?");
  sheet.select(T::kStart, 3);  // test 2: τmax 0, silt -1
  ASSERT_EQ(sheet.cutRow(), RowEdit::kDone);
  // After the cut, test 3 moves up to row 3 and row 101 is left empty.
  EXPECT_EQ(sheet.cells().cell(T::kStart, 3), "3");
  EXPECT_TRUE(sheet.cells().isRowEmpty(101));
  sheet.select(T::kStart, 4);
  ASSERT_EQ(sheet.pasteRow(), RowEdit::kDone);
  // The pasted test 2 keeps its start. Its stored τmax of 0 and silt of -1 come back as empty
  // cells.
  EXPECT_EQ(sheet.cells().cell(T::kStart, 4), "2");
  EXPECT_EQ(sheet.cells().cell(T::kTauMax, 4), "");
  EXPECT_EQ(sheet.cells().cell(T::kSilt, 4), "");
  EXPECT_EQ(sheet.cells().cell(T::kFormula, 4), "");
  EXPECT_EQ(sheet.cells().cell(T::kStart, 5), "");  // the row pasted over moved down
}

}  // namespace
