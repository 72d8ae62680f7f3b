// SPDX-License-Identifier: MIT
// The soil class table read from real Firebird databases created by the test (embedded engine, by
// absolute path). The password check needs a server; that test starts one on 127.0.0.1 when the
// server program is installed and is skipped otherwise.
#include "document/import/sqldb.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "importtestutil.h"
#include "platform/inifile.h"
#include "platform/messagebox.h"

using importtest::ImportTest;
using importtest::Sjis;

namespace {

class SqlDbTest : public ImportTest {
 protected:
  void SetUp() override {
    ImportTest::SetUp();
    std::filesystem::create_directories(Path("lock"));
    // Keeps this run's engine lock files apart from any other Firebird user.
    ::setenv("FIREBIRD_LOCK", Path("lock").c_str(), 1);
    if (::system("command -v isql-fb >/dev/null 2>&1") != 0) GTEST_SKIP() << "isql-fb is not installed";
  }

  // Creates the database file with the statements (UTF-8 here, stored as cp932 bytes in columns of
  // character set NONE, as the database system keeps them). Returns its absolute path.
  std::string MakeDatabase(const std::string& name, const std::string& statements) {
    std::string db = Path(name);
    std::string script = "CREATE DATABASE '" + db +
                         "' USER 'VORARU' PASSWORD 'masterk' DEFAULT CHARACTER SET NONE;\n" + statements +
                         "\nCOMMIT;\n";
    importtest::WriteCp932(Path(name + ".sql"), script);
    std::string command = "isql-fb -q -i '" + Path(name + ".sql") + "' >'" + Path(name + ".log") + "' 2>&1";
    EXPECT_EQ(::system(command.c_str()), 0) << importtest::ReadBytes(Path(name + ".log"));
    return db;
  }
};

TEST_F(SqlDbTest, ReadsRowsInOrderWithNullsAndLongNames) {
  std::string longName;
  for (int i = 0; i < 35; ++i) longName += "砂";  // 70 bytes in cp932
  std::string db = MakeDatabase("soil.fdb",
                                "CREATE TABLE SOIL_CLASS_TBL (ID INTEGER, SOIL_NAME VARCHAR(100), SOIL_CODE "
                                "VARCHAR(10), COLOUR INTEGER);\n"
                                "INSERT INTO SOIL_CLASS_TBL VALUES (1, '砂', '11000', 255);\n"
                                "INSERT INTO SOIL_CLASS_TBL VALUES (2, '粘土', NULL, 0);\n"
                                "INSERT INTO SOIL_CLASS_TBL VALUES (3, '" +
                                    longName + "', '21000', 0);\n");
  MessageBoxHook hook;
  std::unique_ptr<CSqlDB> client = CSqlDB::Create(db);
  ASSERT_TRUE(client) << "the Firebird client library could not be loaded";
  EXPECT_EQ(client->CheckConnection(), 0);
  CAsciiDB table;
  client->LoadSoilClassTable(table);
  EXPECT_TRUE(hook.boxes().empty());
  const auto& rows = table.SoilClasses();
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].name, Sjis("砂"));
  EXPECT_EQ(rows[0].code, 11000);
  EXPECT_EQ(rows[1].name, Sjis("粘土"));
  EXPECT_EQ(rows[1].code, 3);           // NULL code keeps the default
  EXPECT_EQ(rows[2].name.size(), 62u);  // cut to 63 bytes at a character boundary
  EXPECT_EQ(rows[2].name, Sjis(longName).substr(0, 62));
  EXPECT_EQ(rows[2].code, 21000);
  int code = 0;
  table.SoilCodeFromName(Sjis("砂"), &code);
  EXPECT_EQ(code, 11000);
}

TEST_F(SqlDbTest, EmptyTableLowerCaseColumnsAndWideSelects) {
  // An empty table is read without any message and leaves the table empty.
  std::string empty =
      MakeDatabase("empty.fdb", "CREATE TABLE SOIL_CLASS_TBL (SOIL_NAME VARCHAR(64), SOIL_CODE VARCHAR(8));");
  MessageBoxHook hook;
  auto client = CSqlDB::Create(empty);
  ASSERT_TRUE(client);
  CAsciiDB table;
  table.SoilClasses().push_back({"old", 1, 0});
  EXPECT_EQ(client->CheckConnection(), 0);
  client->LoadSoilClassTable(table);
  EXPECT_TRUE(table.SoilClasses().empty());
  EXPECT_TRUE(hook.boxes().empty());

  // Column names in lower case and more than 20 columns (described again at their number).
  std::string extra;
  for (int i = 0; i < 22; ++i) extra += ", X" + std::to_string(i) + " INTEGER";
  std::string wide = MakeDatabase(
      "wide.fdb",
      "CREATE TABLE SOIL_CLASS_TBL (\"soil_name\" VARCHAR(64), \"soil_code\" CHAR(5)" + extra +
          ");\n"
          "INSERT INTO SOIL_CLASS_TBL (\"soil_name\", \"soil_code\") VALUES ('シルト', '12000');\n");
  client = CSqlDB::Create(wide);
  EXPECT_EQ(client->CheckConnection(), 0);
  client->LoadSoilClassTable(table);
  ASSERT_EQ(table.SoilClasses().size(), 1u);
  EXPECT_EQ(table.SoilClasses()[0].name, Sjis("シルト"));
  EXPECT_EQ(table.SoilClasses()[0].code, 12000);
  EXPECT_TRUE(hook.boxes().empty());

  // A row wider than the row buffer fails the query with a box; the table is left empty.
  std::string tooWide = MakeDatabase(
      "toowide.fdb",
      "CREATE TABLE SOIL_CLASS_TBL (SOIL_NAME VARCHAR(64), SOIL_CODE VARCHAR(8), NOTE VARCHAR(5000));\n"
      "INSERT INTO SOIL_CLASS_TBL VALUES ('砂', '11000', 'x');\n");
  client = CSqlDB::Create(tooWide);
  EXPECT_EQ(client->CheckConnection(), 1);
  client->LoadSoilClassTable(table);
  EXPECT_TRUE(table.SoilClasses().empty());
  ASSERT_EQ(hook.boxes().size(), 1u);
  EXPECT_EQ(hook.boxes()[0].caption, "ZEVOrvo Database");
}

TEST_F(SqlDbTest, FailedAttachIsReportedWithoutTheCredentials) {
  ini::WriteString("DBMS", "USER_NAME", "KENSA", GetImportSettings().iniPath);
  ini::WriteString("DBMS", "PASSWORD", "hidpass", GetImportSettings().iniPath);
  ini::WriteString("DBMS", "ALIAS_NAME", Path("nowhere.fdb"), GetImportSettings().iniPath);
  MessageBoxHook hook;
  auto client = CSqlDB::Create("");  // not linked: the alias of the INI file
  ASSERT_TRUE(client);
  EXPECT_EQ(client->alias(), Path("nowhere.fdb"));
  // The check reports the failure instead of claiming a usable database.
  EXPECT_EQ(client->CheckConnection(), 1);
  CAsciiDB table;
  client->LoadSoilClassTable(table);
  EXPECT_TRUE(table.SoilClasses().empty());
  ASSERT_EQ(hook.boxes().size(), 1u);  // one attach, one box
  const MessageBoxRequest& box = hook.boxes()[0];
  EXPECT_EQ(box.caption, "ZEVOrvo Database");
  EXPECT_NE(box.text.find("nowhere.fdb"), std::string::npos) << box.text;
  EXPECT_EQ(box.text.back(), '\n');
  EXPECT_EQ(box.text.find("hidpass"), std::string::npos);
}

TEST_F(SqlDbTest, ServerRefusesAWrongPassword) {
  const char* server = "/usr/sbin/firebird";
  if (::access(server, X_OK) != 0)
    GTEST_SKIP() << "the Firebird server (" << server << ") is not installed; the password check needs it";
  if (::geteuid() != 0) GTEST_SKIP() << "starting the Firebird server needs root (its security database)";
  std::string db = MakeDatabase("served.fdb",
                                "CREATE TABLE SOIL_CLASS_TBL (SOIL_NAME VARCHAR(64), SOIL_CODE VARCHAR(8));");
  std::string security = "/var/lib/firebird/3.0/system/security3.fdb";
  std::string addUser =
      "printf \"create or alter user VORARU password 'rightpw'; commit;\\n\" | isql-fb -q -user SYSDBA " +
      security + " >/dev/null 2>&1";
  if (::system(addUser.c_str()) != 0) GTEST_SKIP() << "cannot add the test user to " << security;
  ::system(("chown firebird: '" + db + "' 2>/dev/null").c_str());
  pid_t pid = ::fork();
  if (pid == 0) {
    ::execl(server, server, static_cast<char*>(nullptr));
    ::_exit(127);
  }
  ASSERT_GT(pid, 0);
  std::this_thread::sleep_for(std::chrono::seconds(2));
  int status = 0;
  if (::waitpid(pid, &status, WNOHANG) == pid) GTEST_SKIP() << "the Firebird server did not start";
  ini::WriteString("DBMS", "PASSWORD", "wrongpw", GetImportSettings().iniPath);
  MessageBoxHook hook;
  auto client = CSqlDB::Create("127.0.0.1:" + db);
  int wrong = client->CheckConnection();
  ini::WriteString("DBMS", "PASSWORD", "rightpw", GetImportSettings().iniPath);
  auto right = CSqlDB::Create("127.0.0.1:" + db);
  int good = right->CheckConnection();
  ::kill(pid, SIGTERM);
  ::waitpid(pid, &status, 0);
  EXPECT_EQ(wrong, 1);
  ASSERT_FALSE(hook.boxes().empty());
  EXPECT_EQ(hook.boxes()[0].text.find("wrongpw"), std::string::npos);
  EXPECT_EQ(good, 0);
}

}  // namespace
