// SPDX-License-Identifier: MIT
// The soil class table read from real Firebird databases created by the test (embedded engine, by
// absolute path). The password check needs a server; that test starts one on 127.0.0.1 when the
// server program is installed and is skipped otherwise.
#include "document/import/sqldb.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <thread>

#include "importtestutil.h"
#include "platform/inifile.h"
#include "platform/messagebox.h"

using importtest::ImportTest;
using importtest::Sjis;

namespace {

class SqlDbTest : public ImportTest {
 protected:
  // Keeps this process's engine lock files apart from any other Firebird user. One folder for the
  // whole suite: the embedded engine, once loaded, keeps the folder it started with.
  static void SetUpTestSuite() {
    char pattern[] = "/tmp/vrn-sqldb-lock-XXXXXX";
    if (::mkdtemp(pattern)) s_lockDir = pattern;
    ::setenv("FIREBIRD_LOCK", s_lockDir.c_str(), 1);
  }
  static void TearDownTestSuite() {
    std::error_code ec;
    std::filesystem::remove_all(s_lockDir, ec);
  }

  void SetUp() override {
    ImportTest::SetUp();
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

  static std::string s_lockDir;
};

std::string SqlDbTest::s_lockDir;

constexpr int kServerPort = 3050;

bool AcceptsConnections(int port) {
  int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  if (fd < 0) return false;
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<std::uint16_t>(port));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  bool accepted = ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
  ::close(fd);
  return accepted;
}

// Test runs on one machine share the server's port and its security database, so one run at a time
// starts a server; false when another run held the lock for two and a half minutes.
bool TakeServerLock() {
  static int fd = ::open("/tmp/vrn-firebird-server.lock", O_RDWR | O_CREAT | O_CLOEXEC, 0666);
  for (int i = 0; fd >= 0 && i < 1500; ++i) {
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  return false;
}

// A Firebird server run for one test. A client call waits as long as the server keeps its connection
// open, so a watchdog kills a server that has not been stopped in time: the test then fails instead
// of hanging the whole run. Stop (or the destructor) ends the server: SIGTERM, then SIGKILL.
class ServerProcess {
 public:
  explicit ServerProcess(const char* program) {
    m_pid = ::fork();
    if (m_pid == 0) {
      ::prctl(PR_SET_PDEATHSIG, SIGKILL);  // no server left behind when the test is killed
      ::execl(program, program, static_cast<char*>(nullptr));
      ::_exit(127);
    }
    if (m_pid > 0) m_watchdog = std::thread([this] { KillWhenLate(); });
  }
  ~ServerProcess() { Stop(); }

  // False when the server ended or did not listen within 30 seconds.
  bool WaitUntilListening() {
    for (int i = 0; i < 300 && m_pid > 0 && !HasEnded(); ++i) {
      if (AcceptsConnections(kServerPort)) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return false;
  }

  // Ends the server; true when the watchdog had already killed it.
  bool Stop() {
    {
      std::lock_guard<std::mutex> lock(m_mutex);
      m_stopping = true;
    }
    m_wake.notify_all();
    if (m_watchdog.joinable()) m_watchdog.join();
    if (m_pid > 0) {
      ::kill(m_pid, SIGTERM);
      for (int i = 0; i < 100 && !HasEnded(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
      if (!HasEnded()) ::kill(m_pid, SIGKILL);
      ::waitpid(m_pid, nullptr, 0);
      m_pid = -1;
    }
    return m_killedLate;
  }

 private:
  // Looks without reaping, so that the process id stays this server's until Stop.
  bool HasEnded() const {
    siginfo_t info{};
    return ::waitid(P_PID, static_cast<id_t>(m_pid), &info, WEXITED | WNOHANG | WNOWAIT) == 0 &&
           info.si_pid == m_pid;
  }

  void KillWhenLate() {
    std::unique_lock<std::mutex> lock(m_mutex);
    if (!m_wake.wait_for(lock, std::chrono::seconds(120), [this] { return m_stopping; })) {
      ::kill(m_pid, SIGKILL);
      m_killedLate = true;
    }
  }

  pid_t m_pid = -1;
  std::mutex m_mutex;
  std::condition_variable m_wake;
  bool m_stopping = false;
  bool m_killedLate = false;
  std::thread m_watchdog;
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
  const char* program = "/usr/sbin/firebird";
  if (::access(program, X_OK) != 0)
    GTEST_SKIP() << "the Firebird server (" << program << ") is not installed; the password check needs it";
  if (::geteuid() != 0) GTEST_SKIP() << "starting the Firebird server needs root (its security database)";
  if (!TakeServerLock()) GTEST_SKIP() << "another test run kept its Firebird server for too long";
  if (AcceptsConnections(kServerPort)) GTEST_SKIP() << "another Firebird server already listens on port 3050";
  std::string db = MakeDatabase("served.fdb",
                                "CREATE TABLE SOIL_CLASS_TBL (SOIL_NAME VARCHAR(64), SOIL_CODE VARCHAR(8));");
  std::string security = "/var/lib/firebird/3.0/system/security3.fdb";
  std::string addUser = "printf \"create or alter user VORARU password 'rightpw'; commit;\\n\" | " +
                        std::string("timeout 60 isql-fb -q -user SYSDBA ") + security + " >/dev/null 2>&1";
  if (::system(addUser.c_str()) != 0) GTEST_SKIP() << "cannot add the test user to " << security;
  ::system(("chown firebird: '" + db + "' 2>/dev/null").c_str());
  ServerProcess server(program);
  if (!server.WaitUntilListening()) GTEST_SKIP() << "the Firebird server did not start";
  ini::WriteString("DBMS", "PASSWORD", "wrongpw", GetImportSettings().iniPath);
  MessageBoxHook hook;
  auto client = CSqlDB::Create("127.0.0.1:" + db);
  int wrong = client->CheckConnection();
  ini::WriteString("DBMS", "PASSWORD", "rightpw", GetImportSettings().iniPath);
  auto right = CSqlDB::Create("127.0.0.1:" + db);
  int good = right->CheckConnection();
  ASSERT_FALSE(server.Stop()) << "the server did not answer within two minutes";
  EXPECT_EQ(wrong, 1);
  ASSERT_FALSE(hook.boxes().empty());
  EXPECT_EQ(hook.boxes()[0].text.find("wrongpw"), std::string::npos);
  EXPECT_EQ(good, 0);
}

}  // namespace
