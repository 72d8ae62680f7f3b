// SPDX-License-Identifier: MIT
// The level-result sheets of the road-bridge family on an A4 portrait page (210 x 297 mm, paper
// millimetres from the top-left corner, y downward): title, project and boring lines, layer table,
// calculation conditions, one row per standard-penetration test and the PL, CNL and settlement
// block. DrawRoadListH8 draws road H8 (kind 1) from the store's road H8 record; DrawLevelListOne the
// kinds with one result per point (15, 18, 19, 21, 25, 26); DrawLevelListTwo those with two (14, 16,
// 17, 22, 24). Every text is black on the page; the painters draw nothing else.
//
// On screen the list window's mapping is used as it stands (its device rectangle is the page's).
// When printing, the page 0, 0, 210, 297 mm is mapped onto the given printable rectangle and the
// window's paper frame is put back afterwards; a table longer than the page continues on the next
// printed page (LevelListPageCount) with its column headings repeated.
#pragma once

#include "document/figurekind.h"
#include "platform/drawing/dc.h"
#include "views/lists/listinputs.h"

class CConvertCoord;

namespace lists {

// One call of a list painter.
struct ListCall {
  draw::Dc& dc;
  CConvertCoord& coord;   // the list window's mapping
  draw::Rect deviceRect;  // the page's device rectangle (printing: 0, 0, printable width, height)
  int printing = 0;       // 0 screen, 1 printer
  FigureKind kind = figure::kRoadH8;
  int zoomStep = 0;       // the list window's zoom steps; only positive steps on screen enlarge text
  int page = 0;           // printed page, 0-based (printing only); judgement sheets: see judgesheet.h
  VariantKind variant = 0;  // the reclaimed-land variant shown
};

// Height (negative: em height) of a p-point "ＭＳ 明朝" list font: −(base · points / 72), truncated,
// where base is the device's vertical dots per inch, times 1 + 0.4·zoomStep for a positive zoom on
// screen. Printing never enlarges text.
int ListFontHeight(int logPixelsY, int zoomStep, int printing, double points);

// Printed pages of a level-result sheet: 1 unless its rows (and the PL block after them) run past
// the bottom margin of the page.
int LevelListPageCount(const ListInputs& in);

// Paper y (mm) of the first result row on the first page: 49 mm below the end of the layer table.
double FirstResultRowY(int layerCount);

// The painters. A missing document, stress table or record leaves its values out: the frame,
// headings and labels are still drawn. The context is left with the stock font and left/top
// alignment.
void DrawRoadListH8(const ListCall& call, const ListInputs& in);
void DrawLevelListOne(const ListCall& call, const ListInputs& in, const RoadResultTable* table);
void DrawLevelListTwo(const ListCall& call, const ListInputs& in, const RoadResultTable* table);

}  // namespace lists
