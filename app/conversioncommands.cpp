// SPDX-License-Identifier: MIT
#include "app/conversioncommands.h"

#include <QWidget>

#include "app/commandhost.h"
#include "app/commandline.h"
#include "app/dialogs/paramdlg.h"
#include "app/filecommands.h"
#include "app/shellstate.h"
#include "document/import/boreholeconversion.h"
#include "document/import/conversionnotice.h"
#include "document/import/importsettings.h"
#include "document/import/resultcsv.h"
#include "document/results.h"
#include "platform/gui/filedialog.h"
#include "platform/gui/foreignwindow.h"
#include "platform/gui/usermessages.h"
#include "platform/messagebox.h"

namespace {
constexpr const char* kDialogTitle = "データ変換";
}  // namespace

CConversionCommands::CConversionCommands(CommandHost& host, CFileCommands& files,
                                         std::function<void()> putResultsAway)
    : m_host(host), m_files(files), m_putResultsAway(std::move(putResultsAway)) {
  ImportPrompts prompts;
  prompts.askAssumedWaterLevel = [this] {
    // Not over the previous borehole's results, which the conversion is about to replace.
    if (m_putResultsAway) m_putResultsAway();
    CBaseDepthDialog dialog(m_host.FrameWidget(), m_host.GetMessageOwner());
    dialog.DoModal();
  };
  prompts.askUseReferenceTable = [this] {
    CBaseRefTblDialog dialog(m_host.FrameWidget(), m_host.GetMessageOwner());
    dialog.DoModal();
  };
  SetImportPrompts(std::move(prompts));
  SetImportMessageOwner([this] { return m_host.GetMessageOwner(); });
}

CConversionCommands::~CConversionCommands() {
  SetImportPrompts({});
  SetImportMessageOwner({});
}

void CConversionCommands::OnConvertBoringData() {
  FileDialogRequest request;
  request.owner = m_host.FrameWidget();
  request.title = kDialogTitle;
  request.filter = kBoringFilter;
  request.fileName = g_ImportPath;  // the dialog opens on the file chosen last
  std::optional<std::string> chosen = RunFileDialog(request);
  if (!chosen) return;
  g_ImportPath = *chosen;
  Convert(g_ImportPath, static_cast<int>(BoreholeSource::kChosenFile), "");
}

void CConversionCommands::OnConvertGroundMapData() {
  FileDialogRequest request;
  request.owner = m_host.FrameWidget();
  request.title = kDialogTitle;
  request.filter = kGroundMapFilter;
  request.fileName = m_groundMapPath;
  std::optional<std::string> chosen = RunFileDialog(request);
  if (!chosen) return;
  m_groundMapPath = *chosen;
  Convert(m_groundMapPath, static_cast<int>(BoreholeSource::kGroundMap), "");
}

int CConversionCommands::OnImportLinked() {
  return Convert(g_ImportPath, static_cast<int>(BoreholeSource::kLinked), g_ImportFileName) == 1 ? 1 : 0;
}

int CConversionCommands::Convert(const std::string& path, int source, const std::string& fileName) {
  // The results on show are the previous borehole's: away before the conversion's question about
  // the reference tables (the groundwater question puts them away itself).
  ConversionOutcome outcome = ConvertBorehole(path, static_cast<BoreholeSource>(source), m_host.AsciiDB(),
                                              fileName, m_putResultsAway);
  if (!outcome.documentReplaced) return g_BoreholeImport ? 1 : 0;
  DataFileOpening opening;
  if (outcome.converted) {
    m_host.SetDataFile(outcome.dataPath, outcome.dataName);
    opening = m_files.OpenDataFile();
    if (!opening.opened) m_files.ReportRefusedFile(opening.refusal);
  }
  if (!opening.opened) {
    // The pages must never keep the record that the re-initialisation freed; the re-initialised
    // document stays when the converted file could not be written or read back.
    m_host.SetDataFile("", "");
    m_host.RefreshPages();
  }
  m_host.UpdateTitle(0);
  if (!opening.opened) return 0;
  // Told now, over the converted borehole, rather than by a calculation that stops later.
  const std::string notice = ConversionNotice(outcome.layers, outcome.leftOut);
  if (!notice.empty())
    ShowMessageBox(m_host.GetMessageOwner(), notice, kDialogTitle, mb::kOk | mb::kIconExclamation);
  return 2;
}

void WriteLinkedResultCsv() {
  if (!g_LinkedStart || !g_ResultStore.build) return;
  // g_ImportPath is the file of the last conversion command, not necessarily the linked borehole.
  std::string path = LinkedImportPathOfThisRun();
  WriteResultCsv(*g_ResultStore.build, path);
}

bool NotifyLinkingProgram(long long callerWindow) {
  if (callerWindow <= 0) return false;
  return SendToForeignWindow(static_cast<unsigned long>(callerWindow), UM_LINKED_CLOSING, 2, 0);
}
