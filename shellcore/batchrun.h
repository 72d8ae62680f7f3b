// SPDX-License-Identifier: MIT
// The batch calculation loop, without windows: reads a list file, and for every listed project
// file lets its steps open and calculate it with road H29 (levels 1 and 2) and the building 2001
// guideline added to the file's own selection, then appends its results to the five CSV files
// (batchcsv.h) in the list file's folder.
//
// Nobody has to answer anything while the loop runs: every box raised meanwhile (a file that
// cannot be read, the calculation's checks, stops and notices) is answered with its default button
// and not shown. A borehole that cannot be read, reads with damage or whose calculation stops gets
// a summary line of "***" under its label, no point lines, and is reported with its reason; no
// other borehole's numbers are ever written for it. A calculated borehole with tests left out only
// for a D50 not entered is reported with those tests. Blank list lines are skipped. When the last
// listed borehole failed, the last one that was calculated is opened and calculated again at the
// end, so the batch ends holding it with its results.
#pragma once

#include <string>
#include <vector>

#include "shellcore/batchlist.h"

// Why a listed borehole has no results.
enum class BatchFailure {
  kNone,
  kUnreadable,  // the file cannot be opened or read
  kDamaged,     // the file read with damaged or missing lines; it is not calculated
  kStopped,     // the calculation stopped (a refused value, the parameter check or the run itself)
};

// How one borehole is opened and calculated: the interactive command opens and calculates through
// the main frame; tests and the benchmark do it without windows.
class BatchSteps {
 public:
  virtual ~BatchSteps() = default;
  // Makes the listed file the current document (g_Document) with its calculation selection:
  // kNone when it read whole, kUnreadable when it cannot be opened or read, kDamaged when the
  // reader found damage in it.
  virtual BatchFailure OpenBorehole(const BatchListEntry& entry) = 0;
  // Calculates the current document with CalcModeMask into g_ResultStore; false when the run
  // stopped (the records must then not be read).
  virtual bool CalculateBorehole() = 0;
};

struct BatchFailedBorehole {
  BatchListEntry entry;
  BatchFailure reason = BatchFailure::kStopped;
  // kStopped: the first line (UTF-8) of the last stop box the calculation raised; empty when it
  // raised none.
  std::string stopMessage;
};

// A calculated borehole with tests that a standard left out of the judgement for one reason alone
// (calc/leftouttests.h); its results are written as calculated.
struct BatchLeftOutTests {
  BatchListEntry entry;
  std::vector<int> tests;  // indexes from 0 in depth order, as the test page numbers them from 1
};

struct BatchOutcome {
  // True when the list file could not be read or an output file could not be created, written or
  // put in place: the batch ended there ("ファイル作成エラー") and the previous output files stay
  // as they were.
  bool fileError = false;
  int boreholes = 0;                        // listed boreholes handled (failed ones included)
  std::vector<BatchFailedBorehole> failed;  // in the order of the list
  // In the order of the list: boreholes with tests left out because their D50 was not entered
  // (calc/missingd50.h), or because γd had reached 0 at their depth (calc/gammadnotice.h).
  std::vector<BatchLeftOutTests> missingD50;
  std::vector<BatchLeftOutTests> gammaDSpent;
};

// Adds road H29 levels 1 and 2 and the building 2001 guideline to the current selection.
void AddBatchStandards();

// Runs the batch of the list file (UTF-8 path; read whole with the limits of ReadTextLines).
BatchOutcome RunBatchCalculation(const std::string& listPath, BatchSteps& steps);
