// SPDX-License-Identifier: MIT
#include "views/lists/listpainters.h"

#include "document/results.h"
#include "views/lists/judgesheet.h"
#include "views/lists/portlist.h"

namespace lists {

// Checks the judgement-sheet kinds first, then the port sheet, then road H8 ahead of the wider
// road-family test. A kind that matches none of them draws nothing, so the page keeps whatever the
// caller filled it with.
void DrawListOfKind(const ListCall& call, const ListInputs& in) {
  const FigureKind kind = call.kind;
  if (IsJudgeSheetKind(kind)) {
    DrawJudgeSheet(call, in);
    return;
  }
  if (kind == figure::kPort) {
    DrawPortList(call, in);
    return;
  }
  if (kind == figure::kRoadH8) {
    DrawRoadListH8(call, in);
    return;
  }
  if (!figure::IsRoadFamily(kind)) return;
  // Without a record store, the level-list painters get a null table.
  const RoadResultTable* table = in.store ? RoadListRecord(*in.store, kind) : nullptr;
  if (IsTwoCurveList(kind))
    DrawLevelListTwo(call, in, table);
  else
    DrawLevelListOne(call, in, table);
}

int ListPageCountOfKind(FigureKind kind, VariantKind variant, const ListInputs& in) {
  if (IsJudgeSheetKind(kind)) return JudgeSheetPageCount(kind, variant, in);
  if (kind == figure::kPort) return PortListPageCount(in);
  // Road H8 and the road family share LevelListPageCount. Any other kind that is not a judgement
  // sheet or the port sheet counts as one page.
  return kind == figure::kRoadH8 || figure::IsRoadFamily(kind) ? LevelListPageCount(in) : 1;
}

bool HasListSheet(FigureKind kind) {
  // Uses the same four tests as DrawListOfKind, so the kinds reported here are the ones the
  // dispatcher has a painter for.
  return IsJudgeSheetKind(kind) || kind == figure::kPort || kind == figure::kRoadH8 || figure::IsRoadFamily(kind);
}

}  // namespace lists
