// SPDX-License-Identifier: MIT
#include "app/filecommands.h"

#include <filesystem>
#include <system_error>

#include "app/commandhost.h"
#include "app/documentsnapshot.h"
#include "document/asciidb.h"
#include "document/boringrecord.h"
#include "document/damagedfile.h"
#include "document/newdocument.h"
#include "platform/gui/filedialog.h"
#include "platform/textinput.h"

namespace {

// Yes/No buttons with the question icon, used by both overwrite prompts; only kIdYes goes ahead.
constexpr unsigned kYesNoQuestion = mb::kYesNo | mb::kIconQuestion;

// Why the project file at `path` was not opened.
std::string RefusalText(const ProjectFileRefusal& refusal, const std::string& path) {
  // The not-a-project-file test comes first, so it wins even when a read error is also set.
  if (refusal.notProjectFile) return "データファイル[" + path + "]はプロジェクトファイルではありません。";
  // Only too-large and out-of-memory get their own sentence; every other read error gets the
  // generic one.
  if (refusal.readError == FileReadError::kTooLarge || refusal.readError == FileReadError::kOutOfMemory)
    return FileReadErrorText(refusal.readError, path);
  return "データファイル[" + path + "]を読み込めませんでした。";
}

}  // namespace

std::string FileNameOfPath(const std::string& path) {
  // Only '/' separates; a path without one is returned whole, and a path ending in '/' gives an
  // empty name.
  const std::size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string TempDataFilePath(const std::string& programFolder) {
  return programFolder + "/" + CFileCommands::kTempFileName;
}

void CFileCommands::ReturnToProgramFolder() {
  // A failure is swallowed, and the working folder then stays where it was.
  std::error_code ignored;
  std::filesystem::current_path(m_host.ProgramFolder(), ignored);
}

void CFileCommands::AlignUnits() {
  // Needs an open document. Example: a file stored in CGS (1) while SI (0) is displayed gets
  // ConvertUnits(0); either way unitSystem ends equal to the display unit.
  BoringRecord& document = *g_Document;
  if (document.unitSystem == 1 && g_DisplayUnit == 0)
    m_host.AsciiDB().ConvertUnits(0);
  else if (document.unitSystem == 0 && g_DisplayUnit == 1)
    m_host.AsciiDB().ConvertUnits(1);
  document.unitSystem = g_DisplayUnit;
}

bool CFileCommands::PullAndNormalise() {
  // When a page rejects a cell, nothing is normalised and the caller stops.
  if (!m_host.PullPages()) return false;
  m_host.AsciiDB().NormaliseBeforeSave();
  return true;
}

bool CFileCommands::WriteDocument(const std::string& path) {
  // The writer reports its own failure.
  return m_host.AsciiDB().WriteProjectFile(path) != 0;
}

void CFileCommands::OnFileNew() {
  InitNewDocument();
  SetNewDocumentUnit(*g_Document, g_DisplayUnit);
  // The folder change and the name table happen only when the pages refreshed; the path, title and
  // menu state are reset in every case.
  if (m_host.RefreshPages()) {
    ReturnToProgramFolder();
    m_host.LoadNameTable();
  }
  m_host.SetDataFile("", "");
  m_host.UpdateTitle(0);
  m_host.UpdateMenuState(menustate::kNewDocument);
}

void CFileCommands::OnFileOpen() {
  FileDialogRequest request;
  request.owner = m_host.FrameWidget();
  request.filter = kOpenFilter;
  request.defaultExtension = "dat";
  const std::optional<std::string> chosen = RunFileDialog(request);
  if (chosen) {
    // OpenDataFile reads the path from the host, so the chosen file must be set first, and the old
    // path and name kept, to undo it on refusal.
    const std::string previousPath = m_host.DataFilePath();
    const std::string previousName = m_host.DataFileName();
    m_host.SetDataFile(*chosen, FileNameOfPath(*chosen));
    const DataFileOpening opening = OpenDataFile();
    if (opening.opened) {
      ReportDamagedFile();
    } else {
      // The previous document is back; so are the file it came from and its name.
      ReportRefusedFile(opening.refusal);
      m_host.SetDataFile(previousPath, previousName);
      m_host.UpdateTitle(0);
    }
  }
  // Also runs after a cancelled dialog.
  ReturnToProgramFolder();
}

int CFileCommands::OnOpenDataFile() {
  const DataFileOpening opening = OpenDataFile();
  if (opening.opened) {
    ReportDamagedFile();
  } else {
    ReportRefusedFile(opening.refusal);
    // Unlike OnFileOpen, a refusal here clears the path and name instead of restoring earlier
    // ones.
    m_host.SetDataFile("", "");
    m_host.UpdateTitle(0);
  }
  return 0;
}

void CFileCommands::ReportDamagedFile() {
  ShowDamagedFileBox(m_host.GetMessageOwner(), m_host.DataFilePath(), m_host.AsciiDB().LastReadDamage());
}

void CFileCommands::ReportRefusedFile(const std::string& refusal) {
  ShowMessageBox(m_host.GetMessageOwner(), refusal, "ファイルエラー！", mb::kOk | mb::kIconStop);
}

DataFileOpening CFileCommands::OpenDataFile() {
  const std::string path = m_host.DataFilePath();
  // The pages may still point at the current record: it stays allocated until the new one is read.
  DocumentSnapshot previous;
  InitNewDocument();
  if (!m_host.AsciiDB().ReadProjectFile(path)) {
    previous.Restore();
    return {false, RefusalText(m_host.AsciiDB().LastReadRefusal(), path)};
  }
  // Units are aligned before the post-load fixups, so the fixups see values in the display unit.
  AlignUnits();
  m_host.AsciiDB().ApplyPostLoadFixups();
  // The figure or list on show belongs to the borehole just replaced.
  m_host.HideResultViews();
  if (m_host.RefreshPages()) {
    ReturnToProgramFolder();
    m_host.LoadNameTable();
  }
  m_host.UpdateTitle(0);
  m_host.UpdateMenuState(menustate::kOpened);
  return {true, {}};
}

void CFileCommands::OnFileClose() {
  if (g_Document) {
    // A rejected cell cancels the whole close; the views and the document stay as they are.
    if (!PullAndNormalise()) return;
    WriteDocument(TempDataFilePath(m_host.ProgramFolder()));
  }
  m_host.HideAllViews();
  // The path is kept and only the name emptied, so the title loses the file name.
  m_host.SetDataFile(m_host.DataFilePath(), "");
  m_host.UpdateTitle(0);
  m_host.UpdateMenuState(menustate::kNoDocument);
}

void CFileCommands::OnFileSave() {
  // With no path, Save As runs instead, and it also handles the case of no document.
  if (m_host.DataFilePath().empty()) {
    OnFileSaveAs();
    return;
  }
  if (!g_Document) return;
  const std::string path = m_host.DataFilePath();
  if (ShowMessageBox(m_host.GetMessageOwner(), "既存ファイル[" + path + "]に上書きして良いですか？",
                     "ファイル上書き保存", kYesNoQuestion) != mb::kIdYes)
    return;
  if (!PullAndNormalise()) return;
  WriteDocument(path);
  ReturnToProgramFolder();
  m_host.SaveNameTable();
}

void CFileCommands::OnFileSaveAs() {
  if (!g_Document) {
    ShowMessageBox(m_host.GetMessageOwner(), "プロジェクトが設定されていません。", "新規ファイル保存",
                   mb::kOk | mb::kIconInformation);
    return;
  }
  FileDialogRequest request;
  request.owner = m_host.FrameWidget();
  request.save = true;
  request.filter = kSaveFilter;
  request.fileName = m_host.DataFilePath();
  request.defaultExtension = "dat";
  const std::optional<std::string> chosen = RunFileDialog(request);
  if (chosen) {
    std::error_code ignored;
    // An error while checking counts as not existing, so no overwrite question is asked.
    const bool exists = std::filesystem::exists(*chosen, ignored);
    if (!exists ||
        ShowMessageBox(m_host.GetMessageOwner(), "既存ファイル[" + *chosen + "]に上書きして良いですか？",
                       "新規ファイル保存", kYesNoQuestion) == mb::kIdYes) {
      // The document takes the new name only once it is in the file: after a rejected cell or a
      // failed write, the title and Save still mean the file it came from.
      if (PullAndNormalise()) {
        if (WriteDocument(*chosen)) {
          m_host.SetDataFile(*chosen, FileNameOfPath(*chosen));
          m_host.UpdateTitle(0);
        }
        ReturnToProgramFolder();
        m_host.SaveNameTable();
      }
    }
  }
  // Runs after a cancel too; repeating it after the write is harmless.
  ReturnToProgramFolder();
}
