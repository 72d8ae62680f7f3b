// SPDX-License-Identifier: MIT
#include "calc/missingd50.h"

#include "calc/calcmessages.h"
#include "document/boringrecord.h"
#include "document/calcmode.h"
#include "document/results.h"

// The D50 case of TestsWithVerdict, with the same ordering and the same empty result when there is
// no stress table.
std::vector<int> TestsLeftOutForMissingD50(const BoringRecord& document, const ResultStore& store,
                                           std::uint32_t mask) {
  return TestsWithVerdict(document, store, mask, TargetVerdict::kD50Missing);
}

// Shows nothing without a document or when no test was left out. Otherwise the box text is the
// fixed prefix, the grouped line numbers, then the notice text.
void ShowMissingD50Notice(WindowHandle owner) {
  if (!g_Document) return;
  const std::vector<int> tests = TestsLeftOutForMissingD50(*g_Document, g_ResultStore, CalcModeMask);
  if (tests.empty()) return;
  ShowMessageBox(owner, "地層データの" + TestLineNumbers(tests) + calcmsg::kD50MissingNotice,
                 calcmsg::kCalcCommandCaption, mb::kOk | mb::kIconInformation);
}
