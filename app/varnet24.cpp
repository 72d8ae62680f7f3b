// SPDX-License-Identifier: MIT
#include "app/varnet24.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QScreen>
#include <QWindow>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "app/commandline.h"
#include "app/figureregistry.h"
#include "app/inisettings.h"
#include "app/mainframe.h"
#include "app/qttranslations.h"
#include "app/shellstate.h"
#include "app/terminationsignals.h"
#include "app/title/titlewindow.h"
#include "app/toolbar/mainguide.h"
#include "app/toolbar/mainview.h"
#include "app/update/updatecheckrun.h"
#include "document/asciidb.h"
#include "document/boringrecord.h"
#include "document/filedb.h"
#include "document/import/sqldb.h"
#include "platform/gui/qtmessagebox.h"
#include "platform/gui/usermessages.h"
#include "platform/gui/windowmessage.h"
#include "platform/textinput.h"
#include "shellcore/rasterdata.h"
#include "views/canvas/graphview.h"
#include "views/canvas/mainwindowsize.h"
#include "views/lists/listview.h"

namespace {

constexpr int kCapWidth = 1024;
constexpr int kCapHeight = 768;
// How long the start-up waits at most for the title window to reach the screen.
constexpr int kTitleWaitMs = 500;

std::string DefaultTableLibraryPath() {
  const std::string beside = QCoreApplication::applicationDirPath().toStdString() + "/libtabwerk.so";
  if (QFileInfo::exists(QString::fromStdString(beside))) return beside;
  return g_ProgramFolder + "/libtabwerk.so";
}

void ApplyCommandLine(const CommandLineSettings& s) {
  g_LinkedStart = s.kind == CommandLineSettings::Kind::Linked ? 1 : 0;
  g_CallerWindow = s.callerWindow;
  g_SiteMode = s.siteMode;
  g_IniFromEnvironment = s.iniFromEnvironment;
  g_SiteAlias = s.siteAlias;
  g_MapAlias = s.mapAlias;
  g_SiteDataFolder = s.siteDataFolder;
  g_MapDataFolder = s.mapDataFolder;
  g_SubFolder = s.subFolder;
  g_ImportFileName = s.fileName;
}

}  // namespace

FramePlacement CenterFrame(int screenWidth, int screenHeight) {
  const int width = std::min(screenWidth, kCapWidth);
  const int height = std::min(screenHeight, kCapHeight);
  return {std::max(0, screenWidth / 2 - width / 2), std::max(0, screenHeight / 2 - height / 2), width,
          height};
}

CVarnet24::~CVarnet24() {
  HandleTerminationSignals({});
  delete m_frame.data();
}

bool CVarnet24::InitInstance(const std::string& commandLine, const StartupOptions& options) {
  HandleTerminationSignals([this](int signal) { OnTerminationSignal(signal); });
  LoadQtJapaneseTranslations();
  // A box raised while a dialog is open stands on that dialog, not behind it on the frame.
  InstallQtMessageOwnerRule();
  QApplication::setOverrideCursor(Qt::WaitCursor);
  std::error_code error;
  g_ProgramFolder = std::filesystem::current_path(error).string();

  int screenWidth = kCapWidth;
  int screenHeight = kCapHeight;
  if (options.screenSize) {
    std::tie(screenWidth, screenHeight) = *options.screenSize;
  } else if (QScreen* screen = QGuiApplication::primaryScreen()) {
    screenWidth = screen->size().width();
    screenHeight = screen->size().height();
  }
  const FramePlacement placement = CenterFrame(screenWidth, screenHeight);
  g_MainWindowWidth = placement.width;
  g_MainWindowHeight = placement.height;

  const CommandLineSettings settings = ParseCommandLine(commandLine);
  ApplyCommandLine(settings);
  g_IniPath = SelectIniPath(g_IniFromEnvironment, std::getenv("SET_VRN24_INI"));
  const SoilTableSource source = ReadSoilTableSource(g_IniPath, g_LinkedStart != 0);
  g_FileMode = source.fileMode;
  g_SoilClassFolder = source.folder;
  g_SoilClassFile = source.file;

  m_frame = new CMainFrameWindow(placement.width, placement.height);
  m_frame->move(placement.x, placement.y);
  m_frame->SetOnClosed([] { QCoreApplication::exit(0); });
  if (!g_LinkedStart) ShowTitle(placement.width, placement.height);

  m_tableLibrary.Load(options.tableLibraryPath.empty() ? DefaultTableLibraryPath()
                                                       : options.tableLibraryPath);

  m_frame->SetStatusText(CMainFrameWindow::kIdleStatusText);
  QWidget* client = m_frame->clientArea();
  auto* toolbar = new CMainViewWindow(*m_frame, ToolbarOverCursor(), ToolbarPressedCursor());
  auto* hint = new CMainGuideWindow(client);
  toolbar->SetGuideWindow(hint);
  auto* figure = new CGraphViewWindow(client, g_IniPath);
  figures::RegisterMainFigures();
  auto* list = new CListViewWindow(client);
  hint->hide();
  figure->hide();
  list->hide();
  m_frame->SetChildWindows(toolbar, hint, figure, list);
  if (options.installCommands) options.installCommands(*m_frame);

  m_frame->SetTableLibrary(&m_tableLibrary);
  SendMessage(HandleOf(m_frame), UM_BIND_TABLES);
  if (m_frame->bindingFailed()) {
    QApplication::restoreOverrideCursor();
    ShowMessageBox(nullptr, "CAN NOT LOAD DLL", "Varnet24", mb::kOk | mb::kIconStop);
    delete m_title.data();
    delete m_frame.data();
    m_exitCode = 1;
    return false;
  }

  m_frame->show();
  m_frame->raise();
  m_frame->repaint();  // painted at once, before the document services are made
  // Every window is drawn before the check, which may keep the start-up waiting for its server.
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  CheckForUpdate(m_frame, g_IniPath);
  delete m_title.data();
  TellUnreadableSettings();
  CreateDocumentServices();
  QApplication::restoreOverrideCursor();

  if (settings.kind == CommandLineSettings::Kind::Exec) {
    g_CurrentDataPath = settings.execPath;
    g_CurrentDataName = FileNameOf(settings.execPath);
    SendMessage(HandleOf(m_frame), UM_OPEN_DATAFILE);
    // A damaged file is left on its pages for the user to check (the open has said so), a refused
    // one left no document: only a file read whole is calculated.
    if (g_Document && !m_frame->asciiDb()->LastReadDamage().Any())
      SendMessage(HandleOf(m_frame), UM_RUN_CALC);
  }
  return true;
}

void CVarnet24::ShowTitle(int width, int height) {
  m_rasterData = std::make_unique<CRasterData>(g_IniPath);
  m_rasterData->LoadBitmapFile(m_rasterData->BitmapFileName());
  m_title = new CTitleWindow(*m_rasterData, width, height);
  m_title->show();
  // Painted once the window is on the screen (a display may drop a paint that comes earlier), and
  // before the libraries load: the start-up does not return to the event loop until it is done.
  QElapsedTimer waited;
  waited.start();
  while (m_title->windowHandle() && !m_title->windowHandle()->isExposed() && waited.elapsed() < kTitleWaitMs)
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 10);
  m_title->repaint();
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void CVarnet24::TellUnreadableSettings() {
  FileReadError error = FileReadError::kNone;
  ReadWholeFile(g_IniPath, &error);
  ShowFileReadError(m_frame->GetMessageOwner(), error, g_IniPath, "警告");
}

void CVarnet24::CreateDocumentServices() {
  auto asciiDb = std::make_unique<CAsciiDB>();
  asciiDb->SetMessageOwner(HandleOf(m_frame));
  std::unique_ptr<CFileDB> fileDb;
  std::unique_ptr<CSqlDB> sqlDb;
  bool linkedImport = false;
  if (g_FileMode) {
    fileDb = std::make_unique<CFileDB>(*asciiDb, g_SoilClassFolder, g_SoilClassFile);
    fileDb->ReadSoilClassTable();
  } else {
    const std::string& alias = g_SiteMode ? g_SiteAlias : g_MapAlias;
    bool connected = false;
    {
      // The database client takes SIGTERM and SIGINT for itself when it attaches.
      HoldTerminationSignals hold;
      sqlDb = CSqlDB::Create(g_LinkedStart ? alias : std::string(), m_frame->GetMessageOwner());
      connected = sqlDb && sqlDb->usable && (sqlDb->CheckConnection() & 0xFFFF) == 0;
    }
    if (!connected) {
      if (sqlDb) sqlDb->usable = 0;
      ShowMessageBox(m_frame->GetMessageOwner(),
                     "ＱＤＲＳテーブルに接続出来ないので、\nＱＤＲＳボーリングデータ変換機能は使えません。",
                     "ボーリングデータ変換", mb::kOk | mb::kIconInformation);
      // The menu first: the toolbar's conversion button follows the greyed command.
      m_frame->UpdateMenuState(4);
      if (QWidget* toolbar = m_frame->toolbar()) SendMessage(HandleOf(toolbar), UM_TOOLBAR_STATE, 0);
    } else {
      sqlDb->LoadSoilClassTable(*asciiDb);
      sqlDb->OnTableLoaded();
      linkedImport = g_LinkedStart != 0;
    }
  }
  m_frame->SetDocumentServices(std::move(asciiDb), std::move(fileDb), std::move(sqlDb));
  if (linkedImport) {
    g_ImportPath = LinkedImportPathOfThisRun();
    SendMessage(HandleOf(m_frame), UM_IMPORT_LINKED);
  }
}

void CVarnet24::OnTerminationSignal(int signal) {
  m_endingSignal = signal;
  QCoreApplication::exit(128 + signal);  // every running loop, a modal dialog's too
}

int CVarnet24::ExitInstance() {
  // Ended by a signal: the frame has not been through the exit command yet; nobody can answer its
  // question now.
  if (m_endingSignal && m_frame) m_frame->CloseWithoutQuestion();
  delete m_frame.data();
  return m_endingSignal ? 128 + m_endingSignal : 0;
}
