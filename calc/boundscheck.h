// SPDX-License-Identifier: MIT
// What refuses a document as it was typed, before the preparation of a run changes anything (the
// sorting, the deepened last layer): a borehole without layers or tests, and a number the run reads
// beyond its bounds (calcbounds.h). A refused run leaves the document and every page as they were.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

struct BoringRecord;
struct StandardParamRecord;

// The text of the "計算エラー" box that refuses `doc` for the selection `mask` (its levels by the
// level flags), or nothing. In this order: a borehole without layers or tests (every standard would
// give PL 0 on it); then the first number beyond its bounds, checked in this order: the settings,
// the values of the pages in the order of their tabs, the tests, the layers. The box names the value,
// its bounds in `unitSystem` (the document's display unit; derived from the SI bounds with
// `convertRate`) and where it is set (its page, and its row as the page shows it). Values of a
// standard or a level not selected are not read, and not checked.
std::optional<std::string> CalcInputStop(const BoringRecord& doc, const StandardParamRecord& params,
                                         std::uint32_t mask, int unitSystem, double convertRate);
