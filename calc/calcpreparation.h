// SPDX-License-Identifier: MIT
// What every calculation of the current document does first, whoever runs it: the calculation
// command after it has pulled the table pages, the batch for each borehole, and the windowless
// tools. A document read from a file is then calculated exactly as the program calculates it after
// showing it in its pages.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "calc/pagereadback.h"
#include "platform/messagebox.h"

class CAsciiDB;
struct BoringRecord;

// The depth test i reaches, start + penetration, in metres (the penetration is in cm).
double TestReach(const BoringRecord& document, int i);

// The layer that sorting by depth puts last (the last of the deepest bottoms), or -1 without layers.
int LastLayerOnceSorted(const BoringRecord& document);

// The depth the last layer must reach for the selection `mask`, in metres, or a negative value when
// it is deep enough or the rule does not apply (no layer, no test). It reaches the bottom (reach or
// calculation depth, the deeper) of every test a standard of `mask` judges by its depth rule
// (DepthJudgedBy: depths measured as that standard measures them), and, when the last layer ends
// within the judgement depth limit, of the deepest test whose bottom lies within that limit too. The same
// whether or not the layers and tests are sorted yet.
double RequiredLastLayerBottom(const BoringRecord& document, std::uint32_t mask);

// Lengthens the last layer of `document` (layers in depth order) to RequiredLastLayerBottom; its
// bottom before and after, or nothing when it is deep enough.
struct LastLayerDeepening {
  double from, to;
};
std::optional<LastLayerDeepening> DeepenLastLayer(BoringRecord& document, std::uint32_t mask);

// Lengthens the last layer of g_Document to the deepest test that CalcModeMask assesses, after an
// information box ("計算実行", owned by `owner`) naming the old and the new bottom. Always 1.
int CheckCalcDepth(WindowHandle owner);

// What every run does to the document first: the Fc setting applied to every test's Fc (by `db`,
// when given), a groundwater level above the surface put on the surface.
void StartRun(BoringRecord& document, const CAsciiDB* db);

// The box that refuses the document `typed` for the selection `mask` in the run itself, or nothing:
// the run's own stops of the stresses (stresses.h), found on a copy prepared as the run will
// calculate it (normalised, the last layer deepened, StartRun), with the layers named by their rows
// as typed. `typed` is not changed.
std::optional<std::string> PreparedRunStop(const BoringRecord& typed, const CAsciiDB& db, std::uint32_t mask);

// What the preparation of a run came to.
enum class PreparationOutcome {
  kReady,         // the document may be calculated
  kEntryRefused,  // an entry the pages refuse: nothing has changed, the results of the last run stand
  kInputRefused,  // a document the run cannot take as typed: unchanged, but it has no results
};

// The whole preparation of g_Document and g_StandardParams, in this order: ApplyPageReadBack,
// CalcInputStop (boundscheck.h), PreparedRunStop, CAsciiDB::NormaliseBeforeSave (layers and tests
// sorted by depth, soil codes and calculation depths derived again), CheckCalcDepth. A refusal shows
// its box (the entry's report text with the caption "数値入力", or the input's stop with "計算エラー";
// error icon, owned by `owner`) and leaves the document as it was. Without a document: kEntryRefused,
// no box.
[[nodiscard]] PreparationOutcome PrepareCalculation(CAsciiDB& db, WindowHandle owner);
