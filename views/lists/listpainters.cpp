// SPDX-License-Identifier: MIT
#include "views/lists/listpainters.h"

#include "document/results.h"

namespace lists {

void DrawListOfKind(const ListCall& call, const ListInputs& in) {
  const FigureKind kind = call.kind;
  if (kind == figure::kRoadH8) {
    DrawRoadListH8(call, in);
    return;
  }
  if (!figure::IsRoadFamily(kind)) return;
  const RoadResultTable* table = in.store ? RoadListRecord(*in.store, kind) : nullptr;
  if (IsTwoCurveList(kind))
    DrawLevelListTwo(call, in, table);
  else
    DrawLevelListOne(call, in, table);
}

int ListPageCountOfKind(FigureKind kind, const ListInputs& in) {
  return kind == figure::kRoadH8 || figure::IsRoadFamily(kind) ? LevelListPageCount(in) : 1;
}

}  // namespace lists
