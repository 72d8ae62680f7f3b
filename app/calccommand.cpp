// SPDX-License-Identifier: MIT
#include "app/calccommand.h"

#include <QApplication>
#include <optional>

#include "app/commandhost.h"
#include "app/dialogs/calcmodedialog.h"
#include "app/filecommands.h"
#include "calc/calcpreparation.h"
#include "calc/caliculate.h"
#include "calc/runnotices.h"
#include "document/asciidb.h"
#include "document/boringrecord.h"
#include "document/results.h"

namespace {

class WaitCursor {
 public:
  WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~WaitCursor() { QApplication::restoreOverrideCursor(); }
  WaitCursor(const WaitCursor&) = delete;
  WaitCursor& operator=(const WaitCursor&) = delete;
};

}  // namespace

void CCalcCommand::OnCalculate() {
  if (!g_Document) return;
  CCalcModeDialog dialog(m_host.FrameWidget(), m_host.GetMessageOwner());
  if (dialog.DoModal() == dlgid::kOk) OnRunCalculation();
}

int CCalcCommand::OnRunCalculation() {
  m_lastRunCompleted = false;
  if (!g_Document) return 0;
  std::optional<WaitCursor> wait(std::in_place);
  // A refused entry has been reported, by its page or by the preparation; nothing has changed.
  if (!m_host.PullPages()) return 0;
  const PreparationOutcome prepared = PrepareCalculation(m_host.AsciiDB(), m_host.FrameWidget());
  if (prepared == PreparationOutcome::kEntryRefused) return 0;
  if (prepared == PreparationOutcome::kReady) {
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
      // A notice waits for the user: not under the wait cursor.
      wait.reset();
      ShowRunNotices(m_host.FrameWidget());
      return 0;
    }
  }
  // The records belong to another borehole or selection, or are not (fully) filled: nothing may show
  // or export them (a linked start writes its results CSV at exit from the building record if any).
  FreeResultStore();
  m_host.UpdateMenuState(menustate::kOpened);
  if (m_host.HideResultViews()) m_host.ShowSoilPage();
  // The title named the figure or list that was shown.
  m_host.UpdateTitle(0);
  return 0;
}
