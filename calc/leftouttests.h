// SPDX-License-Identifier: MIT
// The tests a completed run left out for one reason alone (targetrules.h), which the program and the
// batch name in their notices: a D50 not entered (missingd50.h), a depth where γd has reached 0
// (gammadnotice.h). The results stay as calculated.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "calc/targetrules.h"

struct BoringRecord;
struct ResultStore;

// Indexes (from 0, in the document's order) of the tests to which at least one standard of `mask`
// with a record in `store` gives `verdict`. Read after a completed run, on the document it
// calculated; empty without a stress table.
std::vector<int> TestsWithVerdict(const BoringRecord& document, const ResultStore& store, std::uint32_t mask,
                                  TargetVerdict verdict);

// The test page's line numbers of test indexes in ascending order, UTF-8: "3、5、7～9行目" (three or
// more consecutive lines as a range).
std::string TestLineNumbers(const std::vector<int>& tests);
