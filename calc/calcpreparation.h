// SPDX-License-Identifier: MIT
// What every calculation of the current document does first, whoever runs it: the calculation
// command after it has pulled the table pages, the batch for each borehole, and the windowless
// tools. A document read from a file is then calculated exactly as the program calculates it after
// showing it in its pages.
#pragma once

#include <cstdint>

#include "platform/messagebox.h"

class CAsciiDB;
struct BoringRecord;

// The values the soil and test pages give back for a document they have shown: the fines measure is
// Fc (1) unless silt + clay (2) is chosen, since the pages know no third choice; a formula kind other
// than 0 (sand) is 1 (gravel); a negative grading class is 0; the non-liquefiable and fill-layer flags
// are 0 or 1; the fill switch is on only at 1.
void ApplyPageReadBack(BoringRecord& document);

// The depth the last layer must reach for the selection `mask`, in metres, or a negative value when
// it is deep enough or the rule does not apply (no layer, no test, a shallow-only run whose last
// layer is already below the judgement depth limit, no test within that limit).
double RequiredLastLayerBottom(const BoringRecord& document, std::uint32_t mask);

// Lengthens the last layer of g_Document to the deepest test that CalcModeMask assesses, after an
// information box ("計算実行", owned by `owner`) naming the old and the new bottom. Always 1.
int CheckCalcDepth(WindowHandle owner);

// The whole preparation of g_Document, in this order: ApplyPageReadBack, CAsciiDB::NormaliseBeforeSave
// (layers and tests sorted by depth, soil codes and calculation depths derived again), CheckCalcDepth.
// Nothing without a document.
void PrepareCalculation(CAsciiDB& db, WindowHandle owner);
