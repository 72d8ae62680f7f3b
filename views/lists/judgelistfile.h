// SPDX-License-Identifier: MIT
// The list files of the judgement standards: older road bridge (kind 0), building guideline 1988,
// 2001 and 2019 (2, 13, 23), port facilities (3), fire-service new standard (8) and reclaimed land
// (10, by variant). One column line, then one comma-separated row per test; no title or summary.
//
// Rows run to the second test whose stored calculation depth is 20 m or more; the building 2019 and
// the port files list every test (the port assessment has no depth limit). A per-test value that
// was not given (negative Fc, silt, clay, Ip, nef) is an empty field, never "-1.0".
#pragma once

#include <optional>
#include <string>

#include "document/figurekind.h"
#include "views/lists/listinputs.h"

namespace lists {

// The file's cp932 bytes (CR LF line ends); nothing when the kind has no such file or the document,
// the stress table or the kind's record is missing.
std::optional<std::string> ExportJudgeList(FigureKind kind, VariantKind variant, const ListInputs& in);

}  // namespace lists
