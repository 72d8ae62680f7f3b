// SPDX-License-Identifier: MIT
// What every calculation of the current document does first, whoever runs it: the calculation
// command after it has pulled the table pages, the batch for each borehole, and the windowless
// tools. A document read from a file is then calculated exactly as the program calculates it after
// showing it in its pages.
#pragma once

#include <cstdint>

#include "calc/pagereadback.h"
#include "platform/messagebox.h"

class CAsciiDB;
struct BoringRecord;

// The depth test i reaches, start + penetration, in metres (the penetration is in cm).
double TestReach(const BoringRecord& document, int i);

// The depth the last layer must reach for the selection `mask`, in metres, or a negative value when
// it is deep enough or the rule does not apply (no layer, no test, a shallow-only run whose last
// layer is already below the judgement depth limit, no test within that limit).
double RequiredLastLayerBottom(const BoringRecord& document, std::uint32_t mask);

// Lengthens the last layer of g_Document to the deepest test that CalcModeMask assesses, after an
// information box ("計算実行", owned by `owner`) naming the old and the new bottom. Always 1.
int CheckCalcDepth(WindowHandle owner);

// The whole preparation of g_Document and g_StandardParams, in this order: ApplyPageReadBack,
// CAsciiDB::NormaliseBeforeSave (layers and tests sorted by depth, soil codes and calculation depths
// derived again), CheckCalcDepth. Returns whether the document may be calculated: false without a
// document, and false after the box of an entry the pages refuse (its report text, caption
// "数値入力", error icon, owned by `owner`), which leaves the document as it was.
[[nodiscard]] bool PrepareCalculation(CAsciiDB& db, WindowHandle owner);
