// SPDX-License-Identifier: MIT
#include "shellcore/batchrun.h"

#include <fstream>

#include "document/boringrecord.h"
#include "document/calcmode.h"
#include "document/results.h"
#include "shellcore/batchcsv.h"

namespace {

bool ResultsComplete() {
  const RoadResultTable* road = g_ResultStore.roadH29;
  return g_Document && g_ResultStore.stress && g_ResultStore.build && road && road->level[0] &&
         road->level[1] && road->level[2];
}

}  // namespace

void AddBatchStandards() {
  RoadH29LevelFlags |= calcmode::kLevel1 | calcmode::kLevel2;
  CalcModeMask |= calcmode::kRoadH29 | calcmode::kBuild2001;
}

BatchOutcome RunBatchCalculation(const std::string& listPath, BatchSteps& steps) {
  BatchOutcome outcome;
  std::ifstream list(listPath, std::ios::binary);
  BatchCsvFiles files;
  if (!list || !files.Create(FolderOfListFile(listPath))) {
    outcome.fileError = true;
    return outcome;
  }
  const std::string folder = FolderOfListFile(listPath);
  std::string line;
  while (std::getline(list, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.find_first_not_of(" \t") == std::string::npos) continue;
    const BatchListEntry entry = MakeBatchListEntry(folder, line);
    ++outcome.boreholes;
    bool calculated = false;
    if (steps.OpenBorehole(entry)) {
      AddBatchStandards();
      calculated = steps.CalculateBorehole() && ResultsComplete();
    }
    const bool written = calculated ? files.WriteBorehole(entry.label, *g_Document, g_ResultStore)
                                    : files.WriteFailedBorehole(entry.label);
    if (!calculated) outcome.failedLabels.push_back(entry.label);
    if (!written) {
      outcome.fileError = true;
      break;
    }
  }
  if (list.bad()) outcome.fileError = true;
  // Only a whole batch replaces the previous files.
  if (!outcome.fileError && !files.Commit()) outcome.fileError = true;
  return outcome;
}
