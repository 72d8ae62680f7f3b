// SPDX-License-Identifier: MIT
// The figure kinds the program draws, each with its routine: one row per kind in figureregistry.cpp.
// Start-up hands them to the figure window (CGraphViewWindow); each routine reads the document, the
// record of its kind in the result store and the display settings at the moment it draws, on
// screen or for a print job. A kind without a row shows the white sheet.
#pragma once

#include <span>

#include "views/figures/figureinputs.h"

namespace figures {

// Draws the sheet of call.kind (and call.variant) from the running program's data.
using KindRoutine = void (*)(const FigureCall& call);

struct FigureRegistration {
  FigureKind kind;
  KindRoutine draw;
};

// Every row of the table, in no particular order; a kind appears at most once.
std::span<const FigureRegistration> FigureRegistrations();

// Called once at start-up, before the figure window first paints.
void RegisterMainFigures();

}  // namespace figures
