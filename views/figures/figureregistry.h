// SPDX-License-Identifier: MIT
// Hands the figure window the draw routines of this library: the older road bridge (kind 0), road
// H8 (1), the road-family kinds 14-19, 21, 22, 24-26, the building kinds 2, 13, 20 and 23, the port
// kinds 3 and 4, the fire-service kinds 5-9 and the reclaimed-land kinds 10 and 11 (by the window's
// VariantKind). Each routine reads the document, the record of its kind in the result store, the
// display settings and the titles the calculation set at the moment it draws, on screen or for a
// print job.
#pragma once

#include "document/figurekind.h"

struct RoadResultTable;
struct BuildResult;

namespace figures {

// Called once at start-up, before the figure window first paints.
void RegisterMainFigures();

// The result-store record a kind draws (null when its standard was not calculated).
const RoadResultTable* RoadRecordOf(FigureKind kind);
const BuildResult* BuildRecordOf(FigureKind kind);

}  // namespace figures
