// SPDX-License-Identifier: MIT
// The result-store record a figure kind draws (g_ResultStore); null when its standard was not
// calculated or the kind has no record of that type.
#pragma once

#include "document/figurekind.h"

struct RoadResultTable;
struct BuildResult;

namespace figures {

const RoadResultTable* RoadRecordOf(FigureKind kind);
const BuildResult* BuildRecordOf(FigureKind kind);

}  // namespace figures
