// SPDX-License-Identifier: MIT
// The list file of the road-bridge family, the high-pressure gas and the manufacturing lists (kinds
// 1, 14-19, 21, 22, 24-26): the title, project, layer and condition blocks (not for road H8), one
// comma-separated row per test with "*" for a value that does not apply, and the PL, CNL and
// settlement block (not for kinds 1, 24, 25, 26).
#pragma once

#include <optional>
#include <string>

#include "document/figurekind.h"
#include "views/lists/listinputs.h"

namespace lists {

// The file's cp932 bytes (CR LF line ends); nothing when the document, the stress table or the
// table is missing or the kind has no such list. Unless wholeDepth is set the rows stop after the
// second test whose calculation depth (with the fill) is 20 m or more.
std::optional<std::string> ExportLevelList(FigureKind kind, const ListInputs& in, const RoadResultTable* table,
                                           int wholeDepth);

// The whole-depth flag a kind's file uses: the document's switch for road H14, H24 and H29, else 0.
int LevelListWholeDepth(FigureKind kind, const BoringRecord* document);

}  // namespace lists
