// SPDX-License-Identifier: MIT
// The inputs a run cannot do without, checked before it: layers and tests for every standard, the
// per-test values of the port and reclaimed-land standards.
#include <string>

#include "calc/calcmessages.h"
#include "calc/caliculate.h"
#include "document/boringrecord.h"
#include "document/calcmode.h"
#include "document/results.h"

namespace {
bool GradingOutOfRange(int flag) { return flag < 0 || flag > 1; }

// A stop followed by where its value is typed: the page by its tab caption and, for a test's value,
// the test's row number on the test data page (the tests are in depth order by then, as shown).
std::string StopText(const char* stop, const char* page, int testIndex = -1) {
  std::string where = std::string("（") + page + "のページ";
  if (testIndex >= 0) where += "の" + std::to_string(testIndex + 1) + "行目";
  return std::string(stop) + "\n" + where + "で入力して下さい）";
}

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
      else if (doc->nef[i] == 0.0)
        text = calcmsg::kNefZero;
      if (text) {
        ShowCalcBox(StopText(text, calcmsg::kTestPageCaption, i).c_str(), calcmsg::kPortCaption);
        result = 0;
        break;
      }
    }
  }
  if ((CalcModeMask & calcmode::kReclaim) && g_ResultStore.reclaim) {
    if (doc->naturalFrequency < 0.5) {
      ShowCalcBox(StopText(calcmsg::kFrequencyTooLow, calcmsg::kReclaimPageCaption).c_str(),
                  calcmsg::kReclaimCaption);
      result = 0;
    }
    for (int i = 0; i < doc->testCount; ++i) {
      if (GradingOutOfRange(doc->gradingClass[i])) {
        ShowCalcBox(StopText(calcmsg::kGradingOutOfRange, calcmsg::kTestPageCaption, i).c_str(),
                    calcmsg::kReclaimCaption);
        result = 0;
        break;
      }
    }
  }
  return result;
}
