// SPDX-License-Identifier: MIT
// The inputs a run cannot do without, checked before it: layers and tests for every standard, the
// per-test values of the port and reclaimed-land standards.
#include "calc/calcmessages.h"
#include "calc/caliculate.h"
#include "document/boringrecord.h"
#include "document/calcmode.h"
#include "document/results.h"

namespace {
bool GradingOutOfRange(int flag) { return flag < 0 || flag > 1; }

// The text naming what is missing, or null when the borehole has layers and tests.
const char* MissingBoreholeText(const BoringRecord& doc) {
  const bool noLayers = doc.layerCount <= 0, noTests = doc.testCount <= 0;
  if (noLayers && noTests) return calcmsg::kNoLayersNoTests;
  if (noLayers) return calcmsg::kNoLayers;
  if (noTests) return calcmsg::kNoTests;
  return nullptr;
}
}  // namespace

int CCaliculate::CheckCalcParameters() const {
  const BoringRecord* doc = g_Document;
  if (!doc) return 0;
  // Every standard gives PL 0 on such a borehole: a "no liquefaction" that no input supports.
  if (const char* missing = MissingBoreholeText(*doc)) {
    ShowCalcBox(missing);
    return 0;
  }
  int result = 1;
  if ((CalcModeMask & calcmode::kPort) && g_ResultStore.port) {
    for (int i = 0; i < doc->testCount; ++i) {
      const char* text = nullptr;
      if (GradingOutOfRange(doc->gradingClass[i]))
        text = calcmsg::kGradingOutOfRange;
      else if (doc->tauMax[i] <= 0.0)
        text = calcmsg::kTauMaxMissing;
      else if (doc->nef[i] < 0.0)
        text = calcmsg::kNefMissing;
      if (text) {
        ShowCalcBox(text, calcmsg::kPortCaption);
        result = 0;
        break;
      }
    }
  }
  if ((CalcModeMask & calcmode::kReclaim) && g_ResultStore.reclaim) {
    if (doc->naturalFrequency < 0.5) {
      ShowCalcBox(calcmsg::kFrequencyTooLow, calcmsg::kReclaimCaption);
      result = 0;
    }
    for (int i = 0; i < doc->testCount; ++i) {
      if (GradingOutOfRange(doc->gradingClass[i])) {
        ShowCalcBox(calcmsg::kGradingOutOfRange, calcmsg::kReclaimCaption);
        result = 0;
        break;
      }
    }
  }
  return result;
}
