// SPDX-License-Identifier: MIT
// A whole linked run of the program, headless: started with the six command-line fields by a
// "linking program" (a test window), soil classes from a Firebird database made by the test, the
// borehole imported and calculated, and at exit the results CSV and UM_LINKED_CLOSING.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <QWidget>
#include <filesystem>
#include <fstream>

#include "app/commandwiring.h"
#include "app/mainframe.h"
#include "app/shellstate.h"
#include "app/varnet24.h"
#include "document/boringrecord.h"
#include "document/import/boreholeimport.h"
#include "document/newdocument.h"
#include "platform/cp932text.h"
#include "platform/gui/usermessages.h"
#include "platform/gui/windowmessage.h"
#include "platform/messagebox.h"
#include "tests/app/linkingwindow.h"
#include "tests/platform/gui/guitestapp.h"

namespace {

namespace fs = std::filesystem;

using importtest::LinkingWindow;

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteCp932(const fs::path& path, const std::string& utf8) {
  std::ofstream(path, std::ios::binary) << cp932::FromUtf8(utf8);
}

TEST(LinkedStart, ImportsCalculatesWritesTheCsvAndNotifiesTheCaller) {
  if (::system("command -v isql-fb >/dev/null 2>&1") != 0) GTEST_SKIP() << "isql-fb is not installed";
  GuiTestApp();
  const fs::path previous = fs::current_path();
  const fs::path folder = fs::temp_directory_path() / ("linkedstart_" + std::to_string(::getpid()));
  fs::remove_all(folder);
  fs::create_directories(folder / "lock");
  fs::create_directories(folder / "data/sub");
  ::setenv("FIREBIRD_LOCK", (folder / "lock").c_str(), 1);
  ::unsetenv("SET_VRN24_INI");

  // The database system's soil classes.
  const fs::path db = folder / "qdrs.fdb";
  WriteCp932(folder / "make.sql",
             "CREATE DATABASE '" + db.string() +
                 "' USER 'VORARU' PASSWORD 'x' DEFAULT CHARACTER SET NONE;\n"
                 "CREATE TABLE SOIL_CLASS_TBL (SOIL_NAME VARCHAR(64), SOIL_CODE VARCHAR(8));\n"
                 "INSERT INTO SOIL_CLASS_TBL VALUES ('粘土', '00600');\n"
                 "INSERT INTO SOIL_CLASS_TBL VALUES ('礫混り砂', '00320');\nCOMMIT;\n");
  ASSERT_EQ(::system(("isql-fb -q -i '" + (folder / "make.sql").string() + "' >/dev/null 2>&1").c_str()), 0);

  // The program folder: settings (building 2001 for converted files) and the reference tables.
  std::ofstream(folder / "VRN24.INI", std::ios::binary) << "[ZENTRIX]\r\nMODE=1\r\n";
  WriteCp932(folder / "VrnPrm2SI.Tbl",
             "(DATATYPE=2)\r\n\"S\" \"砂\" 18 19 12 4 -1 0.3 0.05 0\r\n"
             "\"C\" \"粘土\" 16 17 80 40 30 0.01 0.001 1\r\n");
  WriteCp932(folder / "VrnPrm1.Mtl", "2\r\n\"C\" 500 699\r\n\"S\" -1 99999\r\n");
  fs::copy_file(fs::path(VRN_SOURCE_DIR) / "tests/document/import/fixtures/sjis_v400_shiga.xml",
                folder / "data/sub/B-1.XML");
  fs::current_path(folder);

  // Modal dialogs the run opens (the reference-table question) are answered with OK.
  std::vector<QString> dialogs;
  QTimer answer;
  answer.setInterval(20);
  QObject::connect(&answer, &QTimer::timeout, [&dialogs] {
    if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
      dialogs.push_back(dialog->windowTitle());
      dialog->accept();
    }
  });
  answer.start();
  LinkingWindow caller;
  MessageBoxHook boxes;  // answers every box with its default button (Yes to the exit question)
  {
    CVarnet24 program;
    StartupOptions options;
    options.tableLibraryPath = TABWERK_PATH;
    options.installCommands = InstallFrameCommands;
    const std::string commandLine = std::to_string(reinterpret_cast<long long>(&caller)) + ", SITE ," +
                                    db.string() + "," + (folder / "data").string() + ",sub,B-1.XML";
    ASSERT_TRUE(program.InitInstance(commandLine, options));
    EXPECT_EQ(g_LinkedStart, 1);
    EXPECT_TRUE(boxes.boxes().empty()) << boxes.boxes()[0].text;
    // Imported and opened as if converted, the soil codes taken from the database.
    EXPECT_TRUE(fs::exists(folder / "data/sub/B-1.DAT"));
    EXPECT_EQ(g_CurrentDataName, "B-1.DAT");
    ASSERT_NE(g_Document, nullptr);
    EXPECT_EQ(g_Document->testCount, 15);
    EXPECT_EQ(g_Document->soilCode[1], 600);  // 粘土
    EXPECT_TRUE(caller.received.empty());
    EXPECT_EQ(dialogs, std::vector<QString>{QStringLiteral("参考値テーブルの参照")});

    SendMessage(HandleOf(program.frame()), UM_RUN_CALC);  // the file's own mode line: building 2001
    EXPECT_FALSE(fs::exists(folder / "data/sub/B-1.csv"));
    program.frame()->OnAppExit();
    QCoreApplication::processEvents();
    program.ExitInstance();
  }
  const std::string csv = ReadFile(folder / "data/sub/B-1.csv");
  EXPECT_EQ(csv.rfind(cp932::FromUtf8("深度,Ｎ値,σv,σv',シルト分,粘土分,Ｉｐ,Ｎa,Ｒ,Ｌ,ＦＬ\r\n"), 0), 0u);
  EXPECT_EQ(std::count(csv.begin(), csv.end(), '\n'), 16);  // the header and 15 tests above 20 m
  ASSERT_EQ(caller.received.size(), 1u);
  EXPECT_EQ(caller.received[0].first, UM_LINKED_CLOSING);
  EXPECT_EQ(caller.received[0].second, 2u);

  FreeBoreholeImport();
  FreeDocument();
  fs::current_path(previous);
  fs::remove_all(folder);
}

}  // namespace
