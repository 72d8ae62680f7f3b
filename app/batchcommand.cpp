// SPDX-License-Identifier: MIT
#include "app/batchcommand.h"

#include <filesystem>

#include "app/calccommand.h"
#include "app/commandhost.h"
#include "app/filecommands.h"
#include "calc/leftouttests.h"
#include "document/asciidb.h"
#include "platform/cnumber.h"
#include "platform/cp932text.h"
#include "platform/gui/filedialog.h"
#include "shellcore/batchrun.h"

namespace {

// At most this many boreholes of each kind are named in the closing message.
constexpr std::size_t kNamedBoreholes = 20;

class FrameBatchSteps : public BatchSteps {
 public:
  FrameBatchSteps(CommandHost& host, CFileCommands& files, CCalcCommand& calc)
      : m_host(host), m_files(files), m_calc(calc) {}

  BatchFailure OpenBorehole(const BatchListEntry& entry) override {
    const std::string previousPath = m_host.DataFilePath();
    const std::string previousName = m_host.DataFileName();
    m_host.SetDataFile(entry.path, cp932::ToUtf8(entry.label));
    if (!m_files.OpenDataFile().opened) {
      // The previous document is back; so is the file it came from.
      m_host.SetDataFile(previousPath, previousName);
      return BatchFailure::kUnreadable;
    }
    // What was left of a damaged file would be calculated as if it were the borehole.
    return m_host.AsciiDB().LastReadDamage().Any() ? BatchFailure::kDamaged : BatchFailure::kNone;
  }
  bool CalculateBorehole() override {
    m_calc.OnRunCalculation();
    return m_calc.LastRunCompleted();
  }

 private:
  CommandHost& m_host;
  CFileCommands& m_files;
  CCalcCommand& m_calc;
};

// One named failure: the label and why it failed.
std::string FailureLine(const BatchFailedBorehole& failed) {
  std::string line = cp932::ToUtf8(failed.entry.label);
  switch (failed.reason) {
    case BatchFailure::kUnreadable:
      return line + "：読み込めない";
    case BatchFailure::kDamaged:
      return line + "：一部が壊れている";
    case BatchFailure::kNone:
    case BatchFailure::kStopped:
      break;
  }
  line += "：計算が止まった";
  if (!failed.stopMessage.empty()) line += "（" + failed.stopMessage + "）";
  return line;
}

// A count line, a blank line, then one line per item, at most kNamedBoreholes of them.
template <typename Item, typename LineOf>
std::string NamedList(const char* countFormat, const std::vector<Item>& items, LineOf lineOf) {
  std::string text = cnum::Format(countFormat, items.size());
  for (std::size_t i = 0; i < items.size() && i < kNamedBoreholes; ++i) text += "\n" + lineOf(items[i]);
  if (items.size() > kNamedBoreholes) text += "\n…";
  return text;
}

// One borehole with tests left out: its label and the tests' lines.
std::string LeftOutLine(const BatchLeftOutTests& borehole) {
  return cp932::ToUtf8(borehole.entry.label) + "：地層データの" + TestLineNumbers(borehole.tests);
}

// The boreholes that could not be calculated, then those calculated with tests left out for a
// missing D50, then those with tests left out where γd had reached 0.
std::string ClosingMessage(const BatchOutcome& outcome) {
  std::string text;
  const auto append = [&text](const std::string& part) {
    if (!text.empty()) text += "\n\n";
    text += part;
  };
  if (!outcome.failed.empty())
    append(NamedList("計算できなかったボーリングが %zu 件あります。\n", outcome.failed, FailureLine));
  if (!outcome.missingD50.empty())
    append(
        NamedList("Ｄ５０が入力されていないため判定の対象外とした試験のあるボーリングが %zu 件あります。\n",
                  outcome.missingD50, LeftOutLine));
  if (!outcome.gammaDSpent.empty())
    append(NamedList(
        "低減係数γdが0以下となる深さのため判定の対象外とした試験のあるボーリングが %zu 件あります。\n",
        outcome.gammaDSpent, LeftOutLine));
  return text;
}

}  // namespace

void CBatchCommand::OnBatchCalculate() {
  FileDialogRequest request;
  request.owner = m_host.FrameWidget();
  request.filter = kListFilter;
  request.defaultExtension = "lst";
  const std::optional<std::string> chosen = RunFileDialog(request);
  if (chosen) {
    FrameBatchSteps steps(m_host, m_files, m_calc);
    const BatchOutcome outcome = RunBatchCalculation(*chosen, steps);
    if (outcome.fileError)
      ShowMessageBox(m_host.FrameWidget(), "ファイル作成エラー", "警告", mb::kOk);
    else if (!outcome.failed.empty() || !outcome.missingD50.empty() || !outcome.gammaDSpent.empty())
      ShowMessageBox(m_host.FrameWidget(), ClosingMessage(outcome), "一斉計算(リストファイル)",
                     mb::kOk | (outcome.failed.empty() ? mb::kIconInformation : mb::kIconExclamation));
  }
  std::error_code ignored;
  std::filesystem::current_path(m_host.ProgramFolder(), ignored);
}
