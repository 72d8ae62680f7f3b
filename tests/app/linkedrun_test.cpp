// SPDX-License-Identifier: MIT
// A linked start as the geotechnical database system makes it: the closing message reaches the
// linking program's X window in another process (under Xvfb), the results CSV goes beside the
// linked borehole whatever was converted meanwhile, and SIGTERM / SIGINT end the program (with
// the Firebird client loaded) in order.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <poll.h>

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <csignal>
#include <fstream>
#include <sstream>

#include "app/shellstate.h"
#include "document/import/boreholeimport.h"
#include "document/results.h"
#include "platform/gui/filedialog.h"
#include "platform/gui/usermessages.h"
#include "platform/gui/windowmessage.h"
#include "platform/messagebox.h"
#include "tests/app/childprocess.h"
#include "tests/app/dialogs/calcmodedriver.h"
#include "tests/app/linkedfolder.h"
#include "tests/app/realprogram.h"

namespace {

using apptest::ChildProcess;
using namespace std::chrono_literals;
namespace fs = std::filesystem;

class LinkedRun : public apptest::RealProgram {
 protected:
  void TearDown() override {
    RealProgram::TearDown();
    FreeBoreholeImport();
  }
  // The linked command line for the borehole folder/data/sub/B-1.XML of linkedtest's folder.
  std::string CommandLine(const std::string& caller, const std::string& fileName = "B-1.XML") const {
    return caller + ",SITE," + (m_folder / "qdrs.fdb").string() + "," + (m_folder / "data").string() +
           ",sub," + fileName;
  }
};

// An X server of its own; display() is empty when it could not be started.
class Xvfb {
 public:
  Xvfb() {
    int ready[2];
    if (::pipe2(ready, O_CLOEXEC) != 0) return;
    m_server = std::make_unique<ChildProcess>(
        std::vector<std::string>{"/usr/bin/Xvfb", "-displayfd", std::to_string(ready[1]), "-nolisten", "tcp",
                                 "-screen", "0", "640x480x24"},
        std::vector<std::string>{}, std::string{}, ready[1]);
    ::close(ready[1]);
    pollfd p{ready[0], POLLIN, 0};
    char number[16] = {};
    if (::poll(&p, 1, 10000) == 1 && ::read(ready[0], number, sizeof number - 1) > 0)
      m_display = ":" + std::string(number, std::strcspn(number, "\n"));
    ::close(ready[0]);
  }
  const std::string& display() const { return m_display; }

 private:
  std::unique_ptr<ChildProcess> m_server;
  std::string m_display;
};

TEST_F(LinkedRun, TheClosingMessageReachesTheLinkingProgramsWindow) {
  if (::access("/usr/bin/Xvfb", X_OK) != 0) GTEST_SKIP() << "Xvfb is not installed (scripts/install-deps.sh installs it)";
  // The linking program's window on an X server of its own. Another X server starting at the same
  // moment on this machine can take the display number away: then start again.
  std::unique_ptr<Xvfb> server;
  std::unique_ptr<ChildProcess> linking;
  std::optional<std::string> window;
  for (int attempt = 0; attempt < 3 && !window; ++attempt) {
    linking.reset();
    server = std::make_unique<Xvfb>();
    if (server->display().empty()) continue;
    linking = std::make_unique<ChildProcess>(std::vector<std::string>{LINKING_CLIENT_PATH},
                                             std::vector<std::string>{"DISPLAY=" + server->display()});
    window = linking->readLine(10s);
  }
  ASSERT_TRUE(window) << "no X server could be started";
  const std::string previousDisplay = qEnvironmentVariable("DISPLAY").toStdString();
  ::setenv("DISPLAY", server->display().c_str(), 1);

  MessageBoxHook boxes;  // no such database here: the start says so and imports nothing
  ASSERT_TRUE(Start(CommandLine(*window)));
  EXPECT_EQ(g_LinkedStart, 1);
  ASSERT_TRUE(Choose(40006));
  EXPECT_EQ(m_program->frame(), nullptr);
  EXPECT_EQ(linking->readLine(10s), std::optional<std::string>(std::to_string(UM_LINKED_CLOSING) + " 2 0"));

  if (previousDisplay.empty())
    ::unsetenv("DISPLAY");
  else
    ::setenv("DISPLAY", previousDisplay.c_str(), 1);
}

TEST_F(LinkedRun, TheResultsCsvGoesBesideTheLinkedBoreholeAfterAnotherConversion) {
  if (!linkedtest::HasFirebirdTools()) GTEST_SKIP() << "isql-fb is not installed";
  fs::current_path(m_previous);
  ASSERT_TRUE(linkedtest::MakeLinkedProgramFolder(m_folder));
  fs::current_path(m_folder);
  fs::create_directories(m_folder / "other");
  fs::copy_file(m_folder / "data/sub/B-1.XML", m_folder / "other/B-2.XML");
  QTimer answer;  // the reference-table question of each import: OK
  answer.setInterval(20);
  QObject::connect(&answer, &QTimer::timeout, [] {
    if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) dialog->accept();
  });
  answer.start();
  MessageBoxHook boxes;  // default buttons: Yes to the exit question

  ASSERT_TRUE(Start(CommandLine("0")));
  ASSERT_EQ(g_CurrentDataName, "B-1.DAT");
  {
    FileDialogHook chooser([this](const FileDialogRequest&) { return (m_folder / "other/B-2.XML").string(); });
    ASSERT_TRUE(Choose(40003));
  }
  ASSERT_EQ(g_CurrentDataName, "B-2.DAT");
  SendMessage(HandleOf(Frame()), UM_RUN_CALC);  // the converted file's own mode line: building 2001
  ASSERT_NE(g_ResultStore.build, nullptr);
  ASSERT_TRUE(Choose(40006));
  EXPECT_EQ(m_program->frame(), nullptr);
  EXPECT_TRUE(fs::exists(m_folder / "data/sub/B-1.csv"));
  EXPECT_FALSE(fs::exists(m_folder / "other/B-2.csv"));
}

// A calculation that is refused leaves no record behind: the results CSV at exit does not carry
// the unfilled building record of the refused run.
TEST_F(LinkedRun, ARefusedCalculationLeavesNoResultsCsv) {
  if (!linkedtest::HasFirebirdTools()) GTEST_SKIP() << "isql-fb is not installed";
  fs::current_path(m_previous);
  ASSERT_TRUE(linkedtest::MakeLinkedProgramFolder(m_folder));
  fs::current_path(m_folder);
  QTimer answer;  // the reference-table question of the import: OK
  answer.setInterval(20);
  QObject::connect(&answer, &QTimer::timeout, [] {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (dialog && !qobject_cast<CCalcModeDialog*>(dialog)) dialog->accept();
  });
  answer.start();
  MessageBoxHook boxes;  // default buttons: Yes to the exit question

  ASSERT_TRUE(Start(CommandLine("0")));
  ASSERT_EQ(g_CurrentDataName, "B-1.DAT");
  SendMessage(HandleOf(Frame()), UM_RUN_CALC);  // the converted file's own mode line: building 2001
  ASSERT_NE(g_ResultStore.build, nullptr);
  ASSERT_TRUE(Choose(40001));  // File > New: no layers, no tests
  DriveCalcModeDialog({calcbox::kBuild2001});
  boxes.clear();
  ASSERT_TRUE(Choose(40011));
  ASSERT_EQ(boxes.boxes().size(), 1u);
  EXPECT_EQ(boxes.boxes()[0].caption, "計算エラー");
  EXPECT_EQ(g_ResultStore.build, nullptr);
  ASSERT_TRUE(Choose(40006));
  EXPECT_EQ(m_program->frame(), nullptr);
  EXPECT_FALSE(fs::exists(m_folder / "data/sub/B-1.csv"));
}

// Whether the program (not the test's fork before it runs the program) has loaded the library.
bool HasLoaded(pid_t pid, const std::string& library) {
  std::ifstream maps("/proc/" + std::to_string(pid) + "/maps");
  std::stringstream text;
  text << maps.rdbuf();
  const std::string program = fs::path(VARNET24_PATH).filename().string();
  return text.str().find(program) != std::string::npos && text.str().find(library) != std::string::npos;
}

TEST_F(LinkedRun, TerminationSignalsEndTheProgramWithTheDatabaseClientLoaded) {
  if (!linkedtest::HasFirebirdTools()) GTEST_SKIP() << "isql-fb is not installed";
  fs::current_path(m_previous);
  ASSERT_TRUE(linkedtest::MakeLinkedProgramFolder(m_folder));
  fs::copy_file(TABWERK_PATH, m_folder / "libtabwerk.so");
  for (int signal : {SIGTERM, SIGINT}) {
    SCOPED_TRACE(signal);
    // A borehole file that is not there: the start imports nothing and waits for the user.
    ChildProcess program({VARNET24_PATH, CommandLine("0", "missing.db")},
                         {"QT_QPA_PLATFORM=offscreen", "FIREBIRD_LOCK=" + (m_folder / "lock").string()},
                         m_folder.string());
    const auto end = std::chrono::steady_clock::now() + 30s;
    while (!HasLoaded(program.pid(), "libfbclient") && !program.waitFor(0ms) && std::chrono::steady_clock::now() < end)
      std::this_thread::sleep_for(50ms);
    ASSERT_TRUE(HasLoaded(program.pid(), "libfbclient"));
    std::this_thread::sleep_for(1500ms);  // past the attach, into the message loop
    ASSERT_FALSE(program.waitFor(0ms)) << "ended before the signal";
    ::kill(program.pid(), signal);
    const std::optional<int> status = program.waitFor(20s);
    ASSERT_TRUE(status) << "still running after the signal";
    ASSERT_TRUE(WIFEXITED(*status)) << "ended by the signal itself, without its tear-down";
    EXPECT_EQ(WEXITSTATUS(*status), 128 + signal);
  }
}

}  // namespace
