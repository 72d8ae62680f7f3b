// SPDX-License-Identifier: MIT
#include "app/calccommand.h"

#include <QApplication>
#include <algorithm>
#include <string>

#include "app/commandhost.h"
#include "app/dialogs/calcmodedialog.h"
#include "app/filecommands.h"
#include "calc/caliculate.h"
#include "document/asciidb.h"
#include "document/boringrecord.h"
#include "document/calcmode.h"
#include "document/results.h"
#include "platform/cnumber.h"

namespace {

// Assessments reach at most this deep unless the run covers the whole depth.
constexpr double kShallowLimit = 20.0;

class WaitCursor {
 public:
  WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~WaitCursor() { QApplication::restoreOverrideCursor(); }
  WaitCursor(const WaitCursor&) = delete;
  WaitCursor& operator=(const WaitCursor&) = delete;
};

bool IsWholeDepthRun(const BoringRecord& document, std::uint32_t mask) {
  if (mask & (calcmode::kBuild2019 | calcmode::kPort)) return true;
  return (mask & (calcmode::kRoadH14 | calcmode::kRoadH24 | calcmode::kRoadH29)) && document.wholeDepth != 0;
}

}  // namespace

double RequiredLastLayerBottom(const BoringRecord& document, std::uint32_t mask) {
  const bool wholeDepth = IsWholeDepthRun(document, mask);
  const int layers = std::clamp(static_cast<int>(document.layerCount), 0, kMaxLayers);
  const int tests = std::clamp(static_cast<int>(document.testCount), 0, kMaxTests);
  if (layers == 0 || tests == 0) return -1.0;
  const double lastBottom = document.layerBottom[layers - 1];
  if (!wholeDepth && lastBottom > kShallowLimit) return -1.0;
  for (int i = tests - 1; i >= 0; --i) {
    const double depth = std::max(document.sptStart[i] + document.penetration[i] / 100.0,
                                  static_cast<double>(document.calcDepth[i]));
    if (wholeDepth || depth <= kShallowLimit) return depth > lastBottom ? depth : -1.0;
  }
  return -1.0;
}

int CCalcCommand::CheckCalcDepth() {
  if (!g_Document) return 1;
  BoringRecord& document = *g_Document;
  const double required = RequiredLastLayerBottom(document, CalcModeMask);
  if (required < 0.0) return 1;
  const int last = std::clamp(static_cast<int>(document.layerCount), 1, kMaxLayers) - 1;
  const std::string oldBottom = cnum::Format("%.2f", static_cast<double>(document.layerBottom[last]));
  const std::string newBottom = cnum::Format("%.2f", required);
  // A deepening that two decimals cannot show (15.15 + 0.30 comes out a hair beyond 15.45) is made
  // without telling the user about a change from 15.45 m to 15.45 m.
  if (oldBottom != newBottom)
    ShowMessageBox(m_host.FrameWidget(),
                   "地盤データの深度が不足しています。\n\n地盤データの最下端の深度（" + oldBottom +
                       "m）を\n地層データの最下端の計算深度（" + newBottom + "m）に変更しました\n",
                   "計算実行", mb::kOk | mb::kIconInformation);
  document.layerBottom[last] = required;
  return 1;
}

void CCalcCommand::OnCalculate() {
  if (!g_Document) return;
  CCalcModeDialog dialog(m_host.FrameWidget(), m_host.GetMessageOwner());
  if (dialog.DoModal() == dlgid::kOk) OnRunCalculation();
}

int CCalcCommand::OnRunCalculation() {
  m_lastRunCompleted = false;
  if (!g_Document) return 0;
  WaitCursor wait;
  if (!m_host.PullPages()) return 0;
  m_host.AsciiDB().NormaliseBeforeSave();
  CheckCalcDepth();
  m_host.TransferLayerPages();
  // A failed copy has shown the writer's message; the run goes on.
  m_host.AsciiDB().WriteProjectFile(TempDataFilePath(m_host.ProgramFolder()));
  AllocResultStore();
  CCaliculate& calculator = m_host.Calculator();
  const bool completed =
      g_ResultStore.stress && calculator.CheckCalcParameters() && calculator.RunCalculation();
  m_host.SetTauMaxGiven(calculator.TauMaxGiven());
  if (completed) {
    m_lastRunCompleted = true;
    m_host.UpdateMenuState(menustate::kCalculated);
    int command = m_host.FindFirstFigureCommand();
    if (command < 1) command = kBlankSheetCommand;
    m_host.SendCommand(command);
    return 0;
  }
  // The records now belong to the new selection and are not (fully) filled: nothing may show or
  // export them (a linked start writes its results CSV at exit from the building record if any).
  FreeResultStore();
  m_host.UpdateMenuState(menustate::kOpened);
  if (m_host.HideResultViews()) m_host.ShowSoilPage();
  // The title named the figure or list that was shown.
  m_host.UpdateTitle(0);
  return 0;
}
