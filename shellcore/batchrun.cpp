// SPDX-License-Identifier: MIT
#include "shellcore/batchrun.h"

#include <optional>
#include <span>

#include "calc/gammadnotice.h"
#include "calc/missingd50.h"
#include "document/boringrecord.h"
#include "document/calcmode.h"
#include "document/results.h"
#include "platform/messagebox.h"
#include "platform/textinput.h"
#include "shellcore/batchcsv.h"

namespace {

bool ResultsComplete() {
  const RoadResultTable* road = g_ResultStore.roadH29;
  return g_Document && g_ResultStore.stress && g_ResultStore.build && road && road->level[0] &&
         road->level[1] && road->level[2];
}

// The message a calculation stopped with: its last stop box (the notices before it carry other
// icons), up to the end of the first line.
std::string StopMessageOf(std::span<const MessageBoxRequest> boxes) {
  for (auto box = boxes.rbegin(); box != boxes.rend(); ++box)
    if ((box->flags & mb::kIconMask) == mb::kIconStop) return box->text.substr(0, box->text.find('\n'));
  return {};
}

}  // namespace

void AddBatchStandards() {
  RoadH29LevelFlags |= calcmode::kLevel1 | calcmode::kLevel2;
  CalcModeMask |= calcmode::kRoadH29 | calcmode::kBuild2001;
}

BatchOutcome RunBatchCalculation(const std::string& listPath, BatchSteps& steps) {
  BatchOutcome outcome;
  const std::optional<std::vector<std::string>> lines = ReadTextLines(listPath);
  const std::string folder = FolderOfListFile(listPath);
  BatchCsvFiles files;
  if (!lines || !files.Create(folder)) {
    outcome.fileError = true;
    return outcome;
  }
  // An unattended batch must never wait for someone to press a button.
  MessageBoxCapture unattended;
  std::optional<BatchListEntry> lastCalculated;
  bool lastFailed = false;
  for (const std::string& line : *lines) {
    if (line.find_first_not_of(" \t") == std::string::npos) continue;
    const BatchListEntry entry = MakeBatchListEntry(folder, line);
    ++outcome.boreholes;
    unattended.clear();  // what an earlier borehole raised is of no use any more
    BatchFailure failure = steps.OpenBorehole(entry);
    std::string stopMessage;
    if (failure == BatchFailure::kNone) {
      AddBatchStandards();
      const std::size_t before = unattended.boxes().size();
      if (!steps.CalculateBorehole() || !ResultsComplete()) {
        failure = BatchFailure::kStopped;
        stopMessage = StopMessageOf(std::span(unattended.boxes()).subspan(before));
      }
    }
    bool written;
    lastFailed = failure != BatchFailure::kNone;
    if (failure == BatchFailure::kNone) {
      written = files.WriteBorehole(entry.label, *g_Document, g_ResultStore);
      lastCalculated = entry;
      std::vector<int> noD50 = TestsLeftOutForMissingD50(*g_Document, g_ResultStore, CalcModeMask);
      if (!noD50.empty()) outcome.missingD50.push_back({entry, std::move(noD50)});
      std::vector<int> noGammaD =
          TestsOfClauses(TestsLeftOutWhereGammaDIsSpent(*g_Document, g_ResultStore, CalcModeMask));
      if (!noGammaD.empty()) outcome.gammaDSpent.push_back({entry, std::move(noGammaD)});
    } else {
      written = files.WriteFailedBorehole(entry.label);
      outcome.failed.push_back({entry, failure, stopMessage});
    }
    if (!written) {
      outcome.fileError = true;
      break;
    }
  }
  // The batch ends on the last borehole it calculated, with its results, not on a later one that
  // failed (half read, or without results).
  if (lastFailed && lastCalculated && steps.OpenBorehole(*lastCalculated) == BatchFailure::kNone) {
    AddBatchStandards();
    steps.CalculateBorehole();
  }
  // Only a whole batch replaces the previous files.
  if (!outcome.fileError && !files.Commit()) outcome.fileError = true;
  return outcome;
}
