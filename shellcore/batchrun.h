// SPDX-License-Identifier: MIT
// The batch calculation loop, without windows: reads a list file, and for every listed project
// file lets its steps open and calculate it with road H29 (levels 1 and 2) and the building 2001
// guideline added to the file's own selection, then appends its results to the five CSV files
// (batchcsv.h) in the list file's folder.
//
// A borehole that cannot be opened or calculated gets a summary line of "***" under its label and
// is counted as failed; no other borehole's numbers are ever written for it. Blank list lines are
// skipped.
#pragma once

#include <string>
#include <vector>

#include "shellcore/batchlist.h"

// How one borehole is opened and calculated: the interactive command opens and calculates through
// the main frame; tests and the benchmark do it without windows.
class BatchSteps {
 public:
  virtual ~BatchSteps() = default;
  // Makes the listed file the current document (g_Document) with its calculation selection; false
  // when it cannot be opened or read.
  virtual bool OpenBorehole(const BatchListEntry& entry) = 0;
  // Calculates the current document with CalcModeMask into g_ResultStore; false when the run
  // stopped (the records must then not be read).
  virtual bool CalculateBorehole() = 0;
};

struct BatchOutcome {
  // True when the list file could not be read or an output file could not be created or written:
  // the batch ended there ("ファイル作成エラー") and the previous output files stay as they were.
  bool fileError = false;
  int boreholes = 0;                      // listed boreholes handled (failed ones included)
  std::vector<std::string> failedLabels;  // cp932 labels of the boreholes that failed
};

// Adds road H29 levels 1 and 2 and the building 2001 guideline to the current selection.
void AddBatchStandards();

// Runs the batch of the list file (UTF-8 path).
BatchOutcome RunBatchCalculation(const std::string& listPath, BatchSteps& steps);
