// SPDX-License-Identifier: MIT
// The tests that a completed run left out of the judgement only because their D50 was not entered
// (an empty cell of the test page, below 0). The road-type standards and the three-term standards
// (older road bridge, fire-service new standard) need D50 to judge a test; no standard leaves a test
// out for a missing D10, Pc or Ip. The results stay as calculated; the program and the batch only say
// which tests these are.
#pragma once

#include <cstdint>
#include <vector>

#include "calc/leftouttests.h"
#include "platform/messagebox.h"

struct BoringRecord;
struct ResultStore;

// Indexes (from 0, in the document's order) of the tests that at least one standard of `mask` with a
// record in `store` left out for a missing D50 alone. Read after a completed run, on the document it
// calculated.
std::vector<int> TestsLeftOutForMissingD50(const BoringRecord& document, const ResultStore& store,
                                           std::uint32_t mask);

// After a completed run of g_Document: the notice naming TestsLeftOutForMissingD50 ("計算実行",
// information icon, owned by `owner`), e.g. "地層データの3、5行目：Ｄ５０が入力されていないため判定の
// 対象外としました。"; no box when there are none.
void ShowMissingD50Notice(WindowHandle owner);
