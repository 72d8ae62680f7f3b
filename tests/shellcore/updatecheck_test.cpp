// SPDX-License-Identifier: MIT
// The update check without its dialog: the version file, the version comparison, and the fetch
// against a loopback server (a newer release, an older one, a declined one, a refused connection
// and a server that never answers).
#include "shellcore/updatecheck.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#include "platform/inifile.h"
#include "tests/shellcore/loopbackhttp.h"

namespace {

namespace fs = std::filesystem;

// Each case is a version file's text with the fields expected, or invalid. Lines may end in LF or
// CRLF. The marker and keys must match exactly, each MSG line is kept followed by CRLF, and the
// first DATE and VER seen are the ones that count.
TEST(VersionFile, Lines) {
  struct Case {
    const char* name;
    const char* text;
    bool valid;
    const char* date;
    const char* version;
    const char* message;
  } cases[] = {
      {"full", "ZEV_VRN\r\nDATE=2024/05/01\r\nVER=5.74\r\nMSG=a\r\nMSG=b\r\nMSG=c\r\n", true, "2024/05/01", "5.74",
       "a\r\nb\r\nc\r\n"},
      {"no message, first keys count", "DATE=1\nVER=5.8\nZEV_VRN\nDATE=2\nVER=9.9", true, "1", "5.8", ""},
      {"marker with trailing blank", "ZEV_VRN \nDATE=1\nVER=5.8\n", false, "", "", ""},
      {"lower-case keys", "ZEV_VRN\ndate=1\nver=5.8\n", false, "", "", ""},
      {"no DATE", "ZEV_VRN\nVER=5.8\n", false, "", "", ""},
      {"no VER", "ZEV_VRN\nDATE=1\n", false, "", "", ""},
  };
  for (const Case& c : cases) {
    // The text is split into lines before it is read, as a fetched file would be.
    const std::optional<VersionNotice> notice = ReadVersionFile(SplitLines(c.text));
    ASSERT_EQ(notice.has_value(), c.valid) << c.name;
    // Only a valid notice has fields to compare.
    if (!notice) continue;
    EXPECT_EQ(notice->date, c.date) << c.name;
    EXPECT_EQ(notice->versionText, c.version) << c.name;
    EXPECT_EQ(notice->message, c.message) << c.name;
  }
}

TEST(VersionFile, VersionsCompareAsIntegers) {
  struct Case {
    const char* text;
    ProgramVersion version;
  } cases[] = {{"5.74", {5, 7, 4}}, {"5.7", {5, 7, 0}},   {"5.80", {5, 8, 0}},  {"5.812", {5, 8, 12}},
               {"5.8.12", {5, 8, 12}}, {"6", {6, 0, 0}},  {"abc", {0, 0, 0}},   {"5.7x", {0, 0, 0}},
               {" 5.74 ", {5, 7, 4}}, {"", {0, 0, 0}}};
  // The digit after the point is the minor number and any digits after it are the patch: "5.74"
  // gives 5, 7, 4 and "5.812" gives 5, 8, 12. Trailing junk gives all zeros, and surrounding
  // blanks are skipped.
  for (const Case& c : cases) EXPECT_EQ(ParseVersionText(c.text), c.version) << c.text;
  // The decimal text puts the minor digit and then the patch after the point, so a zero patch is
  // written "0" and 5.7.0 becomes "5.70".
  EXPECT_EQ(VersionDecimalText({5, 7, 0}), "5.70");
  EXPECT_EQ(VersionDecimalText({5, 8, 12}), "5.812");  // reads back as 5.8.12
  // 5.7.12 is newer than 5.7.4 and older than 5.8.0, which a decimal comparison gets wrong.
  EXPECT_TRUE(ShouldAnnounce({5, 8, 0}, {5, 7, 12}, {}));
  // The cases take the arguments as release, installed and declined. A release is announced only
  // when it is newer than both the installed and the declined version.
  EXPECT_FALSE(ShouldAnnounce({5, 7, 4}, {5, 7, 12}, {}));
  EXPECT_FALSE(ShouldAnnounce({5, 7, 4}, {5, 7, 3}, {5, 8, 0}));  // declined 5.80
  EXPECT_TRUE(ShouldAnnounce({5, 8, 1}, {5, 7, 3}, {5, 8, 0}));
  EXPECT_FALSE(ShouldAnnounce({5, 7, 3}, {5, 7, 3}, {}));  // the installed one
}

TEST(VersionFile, NoticeText) {
  VersionNotice notice;
  notice.date = "2024/05/01";
  notice.versionText = "5.74";
  // The notice is the date, then the release and installed versions, and a closing line, each
  // ended by CRLF, with one blank line at the end.
  EXPECT_EQ(FormatUpdateNotice(notice, "5.73"),
            "2024/05/01\r\nZEV-Vrn 5.74 がリリースされました。\r\nインストールされているバージョンは 5.73 です。\r\n"
            "「ダウンロード」をクリックし，Webサイトからダウンロードしてください。\r\n\r\n");
}

class UpdateCheck : public ::testing::Test {
 protected:
  void SetUp() override {
    m_folder = fs::temp_directory_path() / ("updatecheck_" + std::to_string(::getpid()));
    fs::create_directories(m_folder);
    m_ini = (m_folder / "VRN24.INI").string();
  }
  void TearDown() override { fs::remove_all(m_folder); }
  void Settings(const std::string& checkVer, const std::string& server) {
    // Each call replaces the whole file with a single [UPDATE] section.
    std::ofstream(m_ini, std::ios::binary) << "[UPDATE]\r\nCHECK_VER=" << checkVer << "\r\nSERVER=" << server << "\r\n";
  }
  fs::path m_folder;
  std::string m_ini;
  const ProgramVersion m_installed{5, 7, 3};
};

// VER=5.81 parses as 5.8.1, newer than the installed 5.7.3.
const char kFile[] = "ZEV_VRN\r\nDATE=2024/05/01\r\nVER=5.81\r\nMSG=\x90\x56\x8b\x40\x94\x5c\r\n";  // 新機能 in cp932

TEST_F(UpdateCheck, NewerReleaseIsOfferedWithTheFixedRequest) {
  LoopbackHttpServer server(LoopbackHttpServer::Mode::Answer, kFile);
  // A CHECK_VER of 5.80 is 5.8.0, which the release 5.8.1 passes.
  Settings("5.80", server.Address());
  const std::optional<UpdateOffer> offer = FindUpdateOffer(m_ini, m_installed);
  ASSERT_TRUE(offer);
  EXPECT_EQ(offer->notice.versionText, "5.81");
  // The message is expected in this source's encoding, not as the cp932 bytes served.
  EXPECT_EQ(offer->notice.message, "新機能\r\n");
  EXPECT_EQ(offer->installedText, "5.73");
  // The link is the server address with the page name appended, so the address must end in '/'.
  EXPECT_EQ(offer->downloadUrl, server.Address() + "download.html");
  const std::string request = server.LastRequest();
  // An rfind at position 0 tests that the request begins with this line.
  EXPECT_EQ(request.rfind("GET /files/vrn.txt HTTP/1.1\r\n", 0), 0u) << request;
  EXPECT_NE(request.find("User-Agent: ZEV-VRN\r\n"), std::string::npos);
  EXPECT_NE(request.find("Cache-Control: no-cache\r\n"), std::string::npos);
}

TEST_F(UpdateCheck, OlderOrDeclinedReleaseIsNotOffered) {
  LoopbackHttpServer server(LoopbackHttpServer::Mode::Answer, kFile);
  Settings("5.81", server.Address());
  EXPECT_FALSE(FindUpdateOffer(m_ini, m_installed));
  // "1" parses as 1.0.0. Here the release equals the installed 5.8.1, so nothing is offered, but
  // the file is still fetched: two requests in all.
  Settings("1", server.Address());
  EXPECT_FALSE(FindUpdateOffer(m_ini, {5, 8, 1}));
  EXPECT_EQ(server.Requests(), 2);
}

TEST_F(UpdateCheck, EmptyCheckVerMakesNoConnection) {
  LoopbackHttpServer server(LoopbackHttpServer::Mode::Answer, kFile);
  Settings("", server.Address());
  // An empty CHECK_VER ends the check before any connection.
  EXPECT_FALSE(FindUpdateOffer(m_ini, m_installed));
  EXPECT_EQ(server.Requests(), 0);
}

TEST_F(UpdateCheck, RefusedAndSilentServersEndWithinTheTimeouts) {
  Settings("1", LoopbackHttpServer::RefusingAddress());
  auto start = std::chrono::steady_clock::now();
  EXPECT_FALSE(FindUpdateOffer(m_ini, m_installed));
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));

  LoopbackHttpServer silent(LoopbackHttpServer::Mode::NeverAnswer);
  Settings("1", silent.Address());
  start = std::chrono::steady_clock::now();
  EXPECT_FALSE(FindUpdateOffer(m_ini, m_installed));  // the default 10-second limit
  const auto elapsed = std::chrono::steady_clock::now() - start;
  // The window around the 10-second limit allows for timer and scheduling slack.
  EXPECT_GE(elapsed, std::chrono::seconds(9));
  EXPECT_LT(elapsed, std::chrono::seconds(12));
}

TEST_F(UpdateCheck, DecliningStoresTheDecimalForm) {
  Settings("5.00", "http://x/");
  DeclineUpdate(m_ini, ParseVersionText("5.7"));
  // The declined version is written back as its decimal text, and SERVER is left untouched.
  EXPECT_EQ(ini::ReadString("UPDATE", "CHECK_VER", "", 16, m_ini), "5.70");
  EXPECT_EQ(UpdateServer(m_ini), "http://x/");
}

}  // namespace
