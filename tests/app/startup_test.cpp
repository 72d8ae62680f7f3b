// SPDX-License-Identifier: MIT
// Start-up, page hosting and exit of the whole shell, headless, in a program folder of its own.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QStatusBar>
#include <QTabBar>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/commandids.h"
#include "app/commandwiring.h"
#include "app/commandtable.h"
#include "app/mainframe.h"
#include "app/menu.h"
#include "app/shellstate.h"
#include "app/varnet24.h"
#include "document/boringrecord.h"
#include "document/newdocument.h"
#include "document/reftable.h"
#include "document/seismiccoef.h"
#include "platform/gui/usermessages.h"
#include "platform/gui/windowmessage.h"
#include "platform/messagebox.h"
#include "platform/sharedlib.h"
#include "tests/platform/gui/guitestapp.h"

namespace {

namespace fs = std::filesystem;

// Records the private messages that reach the frame's handler.
class FrameMessageRecorder : public QObject {
 public:
  // Message ids in the order they reached the frame.
  std::vector<unsigned> messages;

 protected:
  // Installed on the application, this sees every event. It records only window messages whose
  // target is a CMainFrameWindow, and it returns false so each event still reaches its handler.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (auto* message = WindowMessageEvent::From(event); message && qobject_cast<CMainFrameWindow*>(watched))
      messages.push_back(message->message());
    return false;
  }
};

// Counts the dialogs that are shown and cancels each one.
class DialogCanceller : public QObject {
 public:
  int shown = 0;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // The reject is queued, so it runs from the dialog's own event loop after showing, and the
    // command that opened the dialog then returns. Each Show is counted, so a dialog opened twice
    // counts 2.
    if (auto* dialog = qobject_cast<QDialog*>(watched); dialog && event->type() == QEvent::Show) {
      ++shown;
      QMetaObject::invokeMethod(dialog, &QDialog::reject, Qt::QueuedConnection);
    }
    return false;
  }
};

// Read in binary, so the CRLF line ends are compared byte for byte.
std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The INI written to each folder, with CRLF line ends. The exit tests compare the file against it
// exactly, and SINK here follows g_ShowRoadSettlement.
const std::string kIni = "[DB_TABLE]\r\nMODE=FILE\r\n[ROAD]\r\nSINK=1\r\n";

class Startup : public ::testing::Test {
 protected:
  void SetUp() override {
    GuiTestApp();
    m_previous = fs::current_path();
    m_folder = fs::temp_directory_path() / ("startup_" + std::to_string(::getpid()));
    fs::remove_all(m_folder);
    fs::create_directories(m_folder);
    std::ofstream(m_folder / "VRN24.INI", std::ios::binary) << kIni;
    fs::copy_file(fs::path(VRN_SOURCE_DIR) / "samples/SoilClass.Tbl", m_folder / "SoilClass.Tbl");
    fs::copy_file(fs::path(VRN_SOURCE_DIR) / "samples/sand_si.dat", m_folder / "sand_si.dat");
    fs::current_path(m_folder);
    ::unsetenv("SET_VRN24_INI");
    qApp->installEventFilter(&m_recorder);
  }
  // The filter goes first so that no message is recorded while the program is torn down.
  // processEvents then runs the deferred deletions before the globals are freed.
  void TearDown() override {
    qApp->removeEventFilter(&m_recorder);
    m_program.reset();
    QCoreApplication::processEvents();
    // The exit command frees these; a frame deleted without it leaves them to the fixture.
    FreeDocument();
    FreeRefValueList();
    fs::current_path(m_previous);
    fs::remove_all(m_folder);
  }
  // The screen size is passed in so the frame's placement can be checked without a real screen.
  bool Start(const std::string& commandLine, const std::string& library = TABWERK_PATH,
             std::pair<int, int> screen = {1920, 1080}) {
    m_program = std::make_unique<CVarnet24>();
    StartupOptions options;
    options.tableLibraryPath = library;
    options.installCommands = InstallFrameCommands;
    options.screenSize = screen;
    return m_program->InitInstance(commandLine, options);
  }
  CMainFrameWindow* Frame() const { return m_program->frame(); }
  // A page that does not exist yet counts as not shown.
  int VisiblePages() const {
    int visible = 0;
    for (int i = 0; i < kTablePageCount; ++i) {
      WindowHandle page = Frame()->tablePage(static_cast<TablePageIndex>(i));
      visible += page && WidgetOf(page)->isVisible() ? 1 : 0;
    }
    return visible;
  }

  fs::path m_previous;
  fs::path m_folder;
  FrameMessageRecorder m_recorder;
  std::unique_ptr<CVarnet24> m_program;
};

TEST_F(Startup, InteractiveStartShowsTheCentredFrameWithoutADocument) {
  MessageBoxHook boxes;
  ASSERT_TRUE(Start(""));
  CMainFrameWindow* frame = Frame();
  ASSERT_NE(frame, nullptr);
  EXPECT_TRUE(frame->isVisible());
  // The 1024x768 frame is centred on the 1920x1080 screen: (1920 - 1024) / 2 = 448 and (1080 -
  // 768) / 2 = 156.
  EXPECT_EQ(frame->size(), QSize(1024, 768));
  EXPECT_EQ(frame->pos(), QPoint(448, 156));
  EXPECT_EQ(frame->windowTitle(), QStringLiteral("液状化判定プログラム（ＺＥＶ-Ｖｒｎ）"));
  EXPECT_EQ(frame->StatusText(), "レディ");
  // An interactive start sends the frame only the table-binding message.
  EXPECT_EQ(m_recorder.messages, std::vector<unsigned>{UM_BIND_TABLES});
  EXPECT_TRUE(boxes.boxes().empty());
  EXPECT_EQ(g_ProgramFolder, fs::current_path().string());
  EXPECT_EQ(g_IniPath, "./VRN24.INI");
  EXPECT_EQ(g_FileMode, 1);
  EXPECT_EQ(g_LinkedStart, 0);
  // The pages exist but none is shown; the menu is in the no-document state.
  EXPECT_EQ(VisiblePages(), 0);
  // The soil page has no handle until it is first shown.
  EXPECT_EQ(frame->tablePage(kSoilPage), nullptr);
  EXPECT_EQ(frame->GetMessageOwner(), HandleOf(frame));
  EXPECT_TRUE(frame->menu().isGreyed(40011));
  EXPECT_TRUE(frame->menu().isGreyed(40020));
  EXPECT_FALSE(frame->menu().isGreyed(40003));
  EXPECT_FALSE(frame->menu().contains(40015));
  EXPECT_FALSE(frame->menu().contains(40074));  // [ZENTRIX] MODE is not 1
  EXPECT_FALSE(frame->menu().isGreyed(40001));
}

// An 800x600 screen is smaller than 1024x768, so the frame fills it from (0, 0). CenterFrame on
// 1920x1080 still gives the centred size.
TEST_F(Startup, SmallScreenTakesTheWholeScreen) {
  ASSERT_TRUE(Start("", TABWERK_PATH, {800, 600}));
  EXPECT_EQ(Frame()->size(), QSize(800, 600));
  EXPECT_EQ(Frame()->pos(), QPoint(0, 0));
  const FramePlacement p = CenterFrame(1920, 1080);
  EXPECT_EQ(std::make_tuple(p.x, p.y, p.width, p.height), std::make_tuple(448, 156, 1024, 768));
}

TEST_F(Startup, DamagedTitlePictureLeavesTheTitleEmptyAndTheStartGoesOn) {
  // 16 bits per pixel whose header gives a colour count: nothing to draw, and no stop of the start-up.
  fs::copy_file(fs::path(VRN_SOURCE_DIR) / "tests/fuzz/crashes/titlebitmap/16bit-with-colour-count.bmp",
                m_folder / "VRN24.BMP");
  MessageBoxHook boxes;
  ASSERT_TRUE(Start(""));
  EXPECT_TRUE(Frame()->isVisible());
  EXPECT_TRUE(boxes.boxes().empty());
}

TEST_F(Startup, ExecStartOpensTheFileAndCalculatesIt) {
  MessageBoxHook boxes;
  ASSERT_TRUE(Start("EXEC=" + (m_folder / "sand_si.dat").string()));
  ASSERT_GE(m_recorder.messages.size(), 3u);
  // The file is bound, opened and calculated in that order; later messages are not checked.
  EXPECT_EQ(std::vector<unsigned>(m_recorder.messages.begin(), m_recorder.messages.begin() + 3),
            (std::vector<unsigned>{UM_BIND_TABLES, UM_OPEN_DATAFILE, UM_RUN_CALC}));
  EXPECT_EQ(g_CurrentDataName, "sand_si.dat");
  EXPECT_TRUE(Frame()->windowTitle().startsWith(
      QStringLiteral("液状化判定プログラム（ＺＥＶ-Ｖｒｎ）[sand_si.dat] ")));
  ASSERT_NE(g_Document, nullptr);
  EXPECT_EQ(g_Document->unitSystem, 0);
  EXPECT_FALSE(Frame()->menu().isGreyed(40011));
  // -1 means no enabled figure command was found.
  EXPECT_NE(CommandFinder(Frame()->menu()).FindFigureCommand(1, -1, -1), -1);  // results to show
  EXPECT_TRUE(boxes.boxes().empty());
  // The first figure is shown: it, not a page, owns the message boxes now.
  ASSERT_TRUE(Frame()->figureWindow()->isVisible());
  EXPECT_EQ(VisiblePages(), 0);
  EXPECT_EQ(Frame()->GetMessageOwner(), HandleOf(Frame()->figureWindow()));
  // The title names the file and the figure shown, the first one the calculation enabled.
  const int shown = CommandFinder(Frame()->menu()).FindFigureCommand(1, -1, -1);
  EXPECT_EQ(Frame()->windowTitle().toStdString(),
            FormatWindowTitle("sand_si.dat", Frame()->menu().text(shown)));
}

TEST_F(Startup, ExecStartWithAMissingFileStaysWithoutAFileName) {
  MessageBoxHook boxes;  // the open command reports the unreadable file
  ASSERT_TRUE(Start("EXEC=" + (m_folder / "none.dat").string()));
  EXPECT_TRUE(g_CurrentDataName.empty());
  // The title keeps its brackets with nothing between them.
  EXPECT_EQ(Frame()->windowTitle(), QStringLiteral("液状化判定プログラム（ＺＥＶ-Ｖｒｎ）[] "));
  EXPECT_TRUE(Frame()->menu().isGreyed(40011));
}

TEST_F(Startup, LinkedStartUsesTheDatabaseAndTheIniOfTheEnvironment) {
  const fs::path iniFolder = m_folder / "linked";
  fs::create_directories(iniFolder);
  std::ofstream(iniFolder / "VRN24.INI", std::ios::binary) << "[DB_TABLE]\r\nMODE=FILE\r\n[ZENTRIX]\r\nMODE=1\r\n";
  ::setenv("SET_VRN24_INI", (iniFolder.string() + "\n").c_str(), 1);
  MessageBoxHook boxes;
  ASSERT_TRUE(Start("123,MAPZ,nosuchalias," + m_folder.string() + ",,B-1.xml"));
  EXPECT_EQ(g_LinkedStart, 1);
  EXPECT_EQ(g_IniPath, iniFolder.string() + "/VRN24.INI");
  EXPECT_EQ(g_FileMode, 0);  // a linked start always takes the database
  EXPECT_TRUE(Frame()->menu().contains(40074));
  // The database cannot be used here: the user is told, the conversion is greyed, nothing is
  // imported.
  ASSERT_FALSE(boxes.boxes().empty());
  EXPECT_EQ(boxes.boxes().back().text,
            "ＱＤＲＳテーブルに接続出来ないので、\nＱＤＲＳボーリングデータ変換機能は使えません。");
  EXPECT_EQ(boxes.boxes().back().caption, "ボーリングデータ変換");
  EXPECT_TRUE(Frame()->menu().isGreyed(40003));
  // No import message reached the frame.
  EXPECT_EQ(std::count(m_recorder.messages.begin(), m_recorder.messages.end(), UM_IMPORT_LINKED), 0);
  ::unsetenv("SET_VRN24_INI");
}

// One case names a library file that does not exist; the other is a stub without the GetStructTbl9
// export. Both end the start with exit code 1, no frame and one box.
TEST_F(Startup, MissingLibraryOrExportEndsWithCanNotLoadDll) {
  struct Case {
    const char* what;
    std::string library;
  } cases[] = {{"no library", (m_folder / "libtabwerk.so").string()},
               {"no GetStructTbl9", STUB_TABWERK_NOGET9_PATH}};
  for (const Case& c : cases) {
    MessageBoxHook boxes;
    EXPECT_FALSE(Start("", c.library)) << c.what;
    EXPECT_EQ(m_program->exitCode(), 1) << c.what;
    EXPECT_EQ(m_program->frame(), nullptr) << c.what;
    ASSERT_EQ(boxes.boxes().size(), 1u) << c.what;
    EXPECT_EQ(boxes.boxes()[0].text, "CAN NOT LOAD DLL");
  }
  // The stub is loaded here just to read its call log.
  SharedLibrary stub(STUB_TABWERK_NOGET9_PATH);
  ASSERT_TRUE(stub.IsLoaded());
  EXPECT_STREQ(stub.FindAs<const char* (*)()>("StubCallLog")(), "");  // no export was called
}

TEST_F(Startup, BindingCreatesTheSoilPageInSiThenTheOthers) {
  SharedLibrary stub(STUB_TABWERK_PATH);
  // The log is cleared before Start, so it holds only the calls made while binding. The soil table
  // is created first, then the unit mode is set, then the other seven tables.
  stub.FindAs<void (*)()>("StubClearLog")();
  ASSERT_TRUE(Start("", STUB_TABWERK_PATH));
  const std::string folder = fs::current_path().string();
  EXPECT_EQ(std::string(stub.FindAs<const char* (*)()>("StubCallLog")()),
            "CreateSoilTable(./土質区分.name," + folder + "," + folder +
                ");SetUnitMode(1);CreatePropTable;CreateRoadTable;CreateBuildTable;CreatePortTable;"
                "CreateFireTable;CreateReclaimTable;CreateGasTable;");
}

TEST_F(Startup, AChosenTabShowsThatPageAndHidesTheOthers) {
  ASSERT_TRUE(Start(""));
  SendMessage(HandleOf(Frame()), UM_SHOW_SOIL_TABLE);  // as the toolbar's soil-page button does
  WindowHandle soil = Frame()->tablePage(kSoilPage);
  ASSERT_NE(soil, nullptr);
  const TablePlacement placement = Frame()->CurrentTablePlacement();
  EXPECT_EQ(WidgetOf(soil)->geometry(), QRect(placement.left, placement.top, placement.width, placement.height));
  EXPECT_EQ(placement.width, Frame()->centralWidget()->width());
  // Cleared so that only the message caused by the tab change is compared.
  m_recorder.messages.clear();
  WidgetOf(soil)->findChild<QTabBar*>()->setCurrentIndex(kRoadPage);  // the user picks the road tab
  EXPECT_EQ(m_recorder.messages, std::vector<unsigned>{UM_SHOW_ROAD_TABLE});
  WindowHandle road = Frame()->tablePage(kRoadPage);
  ASSERT_NE(road, nullptr);
  EXPECT_TRUE(WidgetOf(road)->isVisible());
  EXPECT_FALSE(WidgetOf(soil)->isVisible());
  EXPECT_EQ(VisiblePages(), 1);
  // The page that is shown becomes the owner of message boxes.
  EXPECT_EQ(Frame()->GetMessageOwner(), road);

  // The shown page follows the frame's size; picking its own tab again sends nothing.
  Frame()->resize(900, 700);
  QCoreApplication::processEvents();
  const TablePlacement resized = Frame()->CurrentTablePlacement();
  EXPECT_EQ(resized.width, Frame()->centralWidget()->width());
  EXPECT_EQ(WidgetOf(road)->geometry(), QRect(resized.left, resized.top, resized.width, resized.height));
  m_recorder.messages.clear();
  WidgetOf(road)->findChild<QTabBar*>()->setCurrentIndex(kRoadPage);
  EXPECT_TRUE(m_recorder.messages.empty());
}

TEST_F(Startup, UserReferenceTableIsReadAndHandedToThePages) {
  // A comment line and two records. Code "001" has length 3 and "0002" has length 4; name "sand"
  // has length 4.
  std::ofstream(m_folder / "sand.utl", std::ios::binary)
      << "; comment\r\n\"001\" \"sand\" 18 19 10 5 -1 0.2 0.01 0\r\n\"0002\" \"clay\" 16 17 90 40 30 0.01 0.001 1\r\n";
  SharedLibrary stub(STUB_TABWERK_PATH);
  ASSERT_TRUE(Start("", STUB_TABWERK_PATH));
  // Cleared after Start, so the log shows only the transfer.
  stub.FindAs<void (*)()>("StubClearLog")();
  const char name[] = "sand.utl";
  // The file name goes through the last argument as an integer. The local buffer is enough because
  // SendMessage is handled before it returns.
  SendMessage(HandleOf(Frame()), UM_LOAD_USER_TABLE, 0, reinterpret_cast<std::intptr_t>(name));
  ASSERT_NE(g_RefValueList, nullptr);
  EXPECT_EQ(g_RefValueList->codeLength, 3);
  EXPECT_EQ(g_RefValueList->nameLength, 4);
  ASSERT_NE(g_RefValueList->next, nullptr);
  EXPECT_EQ(g_RefValueList->next->codeLength, 4);
  // A posted message is handled only when the event queue runs.
  PostMessage(HandleOf(Frame()), UM_REQUEST_USER_TABLE);
  QCoreApplication::processEvents();
  // The two records read above are handed over in one call.
  EXPECT_EQ(std::string(stub.FindAs<const char* (*)()>("StubCallLog")()), "TransferUserTbl(2);");
}

TEST_F(Startup, ExitWithoutADocumentAsksNothingAndLeavesTheIniAlone) {
  MessageBoxHook boxes;
  ASSERT_TRUE(Start(""));
  SendMessage(HandleOf(Frame()), WM_COMMAND, 40006);
  QCoreApplication::processEvents();
  EXPECT_TRUE(boxes.boxes().empty());
  EXPECT_EQ(m_program->frame(), nullptr);
  // The switches did not change, so the INI is left byte for byte as written.
  EXPECT_EQ(ReadFile(m_folder / "VRN24.INI"), kIni);
}

TEST_F(Startup, ExitQuestionWithADocumentAndWriteBackOfChangedSwitches) {
  SharedLibrary stub(STUB_TABWERK_PATH);
  ASSERT_TRUE(Start("EXEC=" + (m_folder / "sand_si.dat").string(), STUB_TABWERK_PATH));
  {
    MessageBoxHook no([](const MessageBoxRequest&) { return mb::kIdNo; });
    Frame()->close();  // the close box runs the exit command
    QCoreApplication::processEvents();
    // The close box asks the exit question; answered No, the frame stays.
    ASSERT_EQ(no.boxes().size(), 1u);
    EXPECT_EQ(no.boxes()[0].text, "液状化判定プログラムを終了させますか？");
    EXPECT_EQ(no.boxes()[0].caption, "ﾌﾟﾛｸﾞﾗﾑ終了");
    EXPECT_EQ(no.boxes()[0].flags, mb::kYesNo | mb::kIconQuestion);
    ASSERT_NE(m_program->frame(), nullptr);
    EXPECT_TRUE(Frame()->isVisible());
  }
  g_ShowRoadSettlement = 0;  // as after toggling the road settlement display once
  stub.FindAs<void (*)()>("StubClearLog")();
  // Answered Yes, the exit frees the document and destroys the eight tables in the order they were
  // created.
  MessageBoxHook yes([](const MessageBoxRequest&) { return mb::kIdYes; });
  SendMessage(HandleOf(Frame()), WM_COMMAND, 40006);
  QCoreApplication::processEvents();
  EXPECT_EQ(m_program->frame(), nullptr);
  EXPECT_EQ(g_Document, nullptr);
  EXPECT_EQ(std::string(stub.FindAs<const char* (*)()>("StubCallLog")()),
            "DestroySoilTable;DestroyPropTable;DestroyRoadTable;DestroyBuildTable;DestroyPortTable;"
            "DestroyFireTable;DestroyReclaimTable;DestroyGasTable;");
  // Only SINK is rewritten, to follow the changed switch.
  EXPECT_EQ(ReadFile(m_folder / "VRN24.INI"), "[DB_TABLE]\r\nMODE=FILE\r\n[ROAD]\r\nSINK=0\r\n");
}

// A click on a display-menu item runs its command once: a switch changes and its check mark
// follows, a dialog opens once.
TEST_F(Startup, DisplayMenuCommandsRunOnce) {
  MessageBoxHook boxes;
  ASSERT_TRUE(Start("EXEC=" + (m_folder / "sand_si.dat").string()));
  MainMenu& menu = Frame()->menu();
  ASSERT_EQ(g_ShowRoadSettlement, 1);
  // One trigger must toggle the switch once; a second run would put it back to 1.
  menu.action(cmd::kToggleRoadSettlement)->trigger();
  EXPECT_EQ(g_ShowRoadSettlement, 0);
  EXPECT_FALSE(menu.isChecked(cmd::kToggleRoadSettlement));
  const int buildingPL = g_ShowBuildingPL;
  menu.action(cmd::kToggleBuildingPL)->trigger();
  // XOR with 1 toggles from whatever value the INI gave.
  EXPECT_EQ(g_ShowBuildingPL, buildingPL ^ 1);
  EXPECT_EQ(menu.isChecked(cmd::kToggleBuildingPL), g_ShowBuildingPL != 0);

  DialogCanceller dialogs;
  // The canceller is installed just around the reduction-factor command, so shown counts only that
  // command's dialogs.
  qApp->installEventFilter(&dialogs);
  menu.action(cmd::kReductionFactor)->trigger();
  qApp->removeEventFilter(&dialogs);
  EXPECT_EQ(dialogs.shown, 1);
}

}  // namespace
