// SPDX-License-Identifier: MIT
// The per-test values the port and reclaimed-land standards cannot do without, checked before the run.
#include "calc/calcbounds.h"
#include "calc/calcmessages.h"
#include "calc/caliculate.h"
#include "document/boringrecord.h"
#include "document/calcmode.h"
#include "document/results.h"

namespace {

using calcmsg::PageWhere;
using calcmsg::StopText;

// A grading class passes only at 0 or 1; any other value, negative or above 1, stops the run.
bool GradingOutOfRange(int flag) { return flag < 0 || flag > 1; }

}  // namespace

// Returns 1 when every check passes and 0 once any check has shown its box. The port block stops
// at its first failing test. The reclaimed-land block can show two boxes, one for the frequency
// and one for the grading.
int CCaliculate::CheckCalcParameters() const {
  const BoringRecord* doc = g_Document;
  // Without a document nothing can be checked, and the result counts as a refusal.
  if (!doc) return 0;
  int result = 1;
  if ((CalcModeMask & calcmode::kPort) && g_ResultStore.port) {
    for (int i = 0; i < doc->testCount; ++i) {
      const char* text = nullptr;
      // The checks run in this order, so only the first problem of a test is reported. A zero nef
      // is refused on its own because the wave-count correction raises nef to d1, and d1 can be
      // negative.
      if (GradingOutOfRange(doc->gradingClass[i]))
        text = calcmsg::kGradingOutOfRange;
      else if (doc->tauMax[i] <= 0.0)
        text = calcmsg::kTauMaxMissing;
      else if (doc->nef[i] < 0.0)
        text = calcmsg::kNefMissing;
      else if (doc->nef[i] == 0.0)
        text = calcmsg::kNefZero;
      if (text) {
        // The box names the test page and the test's index, so the entry can be found.
        ShowCalcBox(StopText(text, PageWhere(calcmsg::kTestPageCaption, i)).c_str(), calcmsg::kPortCaption);
        result = 0;
        break;
      }
    }
  }
  // This block runs even when the port checks have already failed; the result stays 0.
  if ((CalcModeMask & calcmode::kReclaim) && g_ResultStore.reclaim) {
    // Below this bound the estimated acceleration of CalcReclaim has nothing to give, so the run
    // stops before it.
    if (doc->naturalFrequency < calcbound::kNaturalFrequency.low) {
      ShowCalcBox(StopText(calcmsg::kFrequencyTooLow, PageWhere(calcmsg::kReclaimPageCaption)).c_str(),
                  calcmsg::kReclaimCaption);
      result = 0;
    }
    // The grading is checked again here because reclaimed land can be calculated without port.
    for (int i = 0; i < doc->testCount; ++i) {
      if (GradingOutOfRange(doc->gradingClass[i])) {
        ShowCalcBox(StopText(calcmsg::kGradingOutOfRange, PageWhere(calcmsg::kTestPageCaption, i)).c_str(),
                    calcmsg::kReclaimCaption);
        result = 0;
        break;
      }
    }
  }
  return result;
}
