// SPDX-License-Identifier: MIT
// The judgement sheet "液状化簡易判定結果（…" of the older road bridge (kind 0), building 1988 (2),
// fire-service new standard (8), reclaimed-land (10, every variant), building 2001 (13) and 2019
// (23) on an A4 portrait page (paper millimetres from the top-left corner, y downward): the title
// block (title, for the simplified reclaimed-land variants a subtitle, project and boring lines),
// part 1 (the layer data) and part 2 (the results of the kind, judgeparts.h). Fonts are "ＭＳ ゴシック"
// of 4 mm (2 mm for long soil names) through the page mapping, so on screen they follow the zoom and
// on paper the printable area.
//
// On screen (call.page 0) both parts stand on one page. Printed (call.page from 1), part 1 comes
// first and part 2 on the following page, each under the title block: page 1 and page 2 unless a
// table is longer than its page, which then continues on the next page with its headings repeated. A missing result record, document or stress table leaves
// the result part out (the frame and headings are still drawn).
#pragma once

#include "views/lists/levellist.h"
#include "views/lists/listinputs.h"

namespace lists {

// True for the kinds drawn as a judgement sheet: 0, 2, 8, 10, 13, 23.
bool IsJudgeSheetKind(FigureKind kind);

void DrawJudgeSheet(const ListCall& call, const ListInputs& in);

// Printed pages of the sheet: the pages of part 1 and of part 2 (at least one each).
int JudgeSheetPageCount(FigureKind kind, VariantKind variant, const ListInputs& in);

}  // namespace lists
