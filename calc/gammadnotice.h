// SPDX-License-Identifier: MIT
// The tests that a completed run left out because the reduction factor γd = 1 − c·z of their L had
// reached 0 at their depth (TargetVerdict::kGammaDNotPositive): the road-type standards that judge
// below 20 m (H14, H24 and H29 with the whole-depth switch) and building 2019. The results stay as
// calculated; the program and the batch only say which tests these are, and why.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/messagebox.h"

struct BoringRecord;
struct ResultStore;

// Where a standard measures the depth of γd from: the stored surface, or, with the fill's top or the
// excavation's bottom taken as the surface, that.
enum class DepthOrigin { kSurface, kFillTop, kExcavationBottom };

// The tests left out at one slope of γd, their depth measured from one origin.
struct GammaDClause {
  double slope;
  DepthOrigin origin;
  std::vector<int> tests;  // indexes from 0, in the document's order
};

// The clauses of a completed run of `document`, for the standards of `mask` with a record in `store`:
// the road-type standards (g_GammaDSlope, the depth with the fill or the excavation), then the
// building guideline (its own slope, the stored depth); standards of one slope and one origin make
// one clause. Empty when no test was left out so.
std::vector<GammaDClause> TestsLeftOutWhereGammaDIsSpent(const BoringRecord& document,
                                                         const ResultStore& store, std::uint32_t mask);

// Every test of the clauses, ascending, each once.
std::vector<int> TestsOfClauses(const std::vector<GammaDClause>& clauses);

// The notice's text (UTF-8), one line per clause, e.g. "地層データの16～18行目：低減係数γd（1.0 - 0.027Ｘ）が
// 0以下となる深さ（37.04m以深）のため判定の対象外としました。"; a depth measured from the fill's top or
// the excavation's bottom says so ("（盛土上面から37.04m以深）").
std::string GammaDNoticeText(const std::vector<GammaDClause>& clauses);

// After a completed run of g_Document: the notice of TestsLeftOutWhereGammaDIsSpent ("計算実行",
// information icon, owned by `owner`); no box when there are none.
void ShowGammaDNotice(WindowHandle owner);
