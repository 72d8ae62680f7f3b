// SPDX-License-Identifier: MIT
// The result parts of the judgement sheet ("２.  計算結果 " and what follows it): older road bridge
// (kind 0) and fire service (8), building 1988 (2), 2001 (13) and 2019 (23), reclaimed land (10, by
// variant). Each draws at paper millimetres below top, the y of the "２.  計算結果 " heading, with
// its own 3.2 mm table font, the sheet font selected again for its closing lines (PL, legend).
#pragma once

#include "views/lists/judgetext.h"
#include "views/lists/listinputs.h"
#include "views/lists/listsheet.h"

namespace lists {

constexpr double kJudgeRowPitch = 4.0;

// How a part's table sits below top: the first row's offset, the rows it lists (tests down to its
// depth limit) and the height of its closing block below the position a further row would have had.
struct ResultTable {
  double firstRowOffset = 0;
  int rows = 0;
  double closingHeight = 0;
};

// What a part draws on one page: the blocks above the table, rows [first, first + count) and,
// when closing, the closing lines.
struct ResultCall {
  JudgeText& text;
  const draw::Font& sheetFont;
  double top = 0;
  PageRows rows;
};

// Tests from index 0 while their stored calculation depth is at most limitM (one on it within
// kSameDepth of numlib/layermembership.h is on it).
int RowsDownTo(const BoringRecord& doc, double limitM);

// Parts; each expects its record, the document and the stress table to exist.
ResultTable RoadOldTable(const ListInputs& in);
void DrawRoadOldListResults(const ResultCall& call, const ListInputs& in, const RoadOldResult& r);
void DrawFireNewListResults(const ResultCall& call, const ListInputs& in, const FireNewResult& r);

ResultTable BuildTable(const ListInputs& in, FigureKind kind);
// kind 2 (1988), 13 (2001) or 23 (2019); 1988 and 2001 read the same record.
void DrawBuildListResults(const ResultCall& call, const ListInputs& in, const BuildResult& r, FigureKind kind);

ResultTable ReclaimTable(const ListInputs& in, VariantKind variant);
void DrawReclaimListResults(const ResultCall& call, const ListInputs& in, const ReclaimResult& r,
                            VariantKind variant);

}  // namespace lists
