// SPDX-License-Identifier: MIT
#include "app/framecommandhost.h"

#include "app/commandids.h"
#include "app/commandtable.h"
#include "app/mainframe.h"
#include "app/shellstate.h"
#include "calc/caliculate.h"
#include "document/asciidb.h"
#include "document/boringrecord.h"
#include "platform/gui/usermessages.h"
#include "platform/gui/windowmessage.h"

FrameCommandHost::FrameCommandHost(CMainFrameWindow& frame) : FrameForwarding(frame) {}
FrameCommandHost::~FrameCommandHost() = default;

QWidget* FrameCommandHost::FrameWidget() { return &m_frame; }
std::string FrameCommandHost::DataFilePath() { return g_CurrentDataPath; }
std::string FrameCommandHost::DataFileName() { return g_CurrentDataName; }

void FrameCommandHost::SetDataFile(const std::string& path, const std::string& name) {
  g_CurrentDataPath = path;
  g_CurrentDataName = name;
}

CAsciiDB& FrameCommandHost::AsciiDB() { return *m_frame.asciiDb(); }

CCaliculate& FrameCommandHost::Calculator() {
  if (!m_calculator) m_calculator = std::make_unique<CCaliculate>(m_frame.asciiDb());
  return *m_calculator;
}

void FrameCommandHost::SetTauMaxGiven(int given) { m_frame.m_tauMaxGiven = given; }

bool FrameCommandHost::RefreshPages() {
  m_frame.RefreshPages();
  return m_frame.tablePage(kSoilPage) != nullptr;
}

void FrameCommandHost::TransferLayerPages() {
  const TabwerkExports& tables = m_frame.tables();
  if (!tables.IsBound() || !g_Document) return;
  tables.TransferStructTbl1(g_Document, g_FillColumnFlag);
  tables.TransferStructTbl2(g_Document);
}

void FrameCommandHost::LoadNameTable() {
  if (m_frame.tables().IsBound()) m_frame.tables().LoadNameTable();
}

void FrameCommandHost::SaveNameTable() {
  if (m_frame.tables().IsBound()) m_frame.tables().SaveNameTable();
}

void FrameCommandHost::HideAllViews() {
  m_frame.HideOtherTables(nullptr);
  HideResultViews();
  m_frame.show();
}

bool FrameCommandHost::HideResultViews() {
  bool wasVisible = false;
  for (QWidget* window : {m_frame.figureWindow(), m_frame.listWindow()}) {
    if (window && window->isVisible()) {
      window->hide();
      wasVisible = true;
    }
  }
  return wasVisible;
}


int FrameCommandHost::FindFirstFigureCommand() {
  // Kind -1 has no row: the search starts from the top of the table.
  return CommandFinder(m_frame.menu()).FindFigureCommand(+1, -1, -1);
}

void FrameCommandHost::SendCommand(int command) {
  SendMessage(HandleOf(&m_frame), WM_COMMAND, static_cast<std::uintptr_t>(command & 0xFFFF), 0);
}

FrameCommands::FrameCommands(CMainFrameWindow& frame)
    : QObject(&frame), m_host(frame), m_files(m_host), m_calc(m_host) {}

bool FrameCommands::OnCommand(int id) {
  switch (id) {
    case cmd::kFileNew:
      m_files.OnFileNew();
      return true;
    case cmd::kFileOpen:
      m_files.OnFileOpen();
      return true;
    case cmd::kFileClose:
      m_files.OnFileClose();
      return true;
    case cmd::kFileSave:
      m_files.OnFileSave();
      return true;
    case cmd::kFileSaveAs:
      m_files.OnFileSaveAs();
      return true;
    case cmd::kCalculate:
      m_calc.OnCalculate();
      return true;
    default:
      return false;
  }
}

bool FrameCommands::OnMessage(unsigned message) {
  switch (message) {
    case UM_OPEN_DATAFILE:
      m_files.OnOpenDataFile();
      return true;
    case UM_RUN_CALC:
      m_calc.OnRunCalculation();
      return true;
    default:
      return false;
  }
}
