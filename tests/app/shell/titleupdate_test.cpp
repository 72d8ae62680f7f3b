// SPDX-License-Identifier: MIT
// The title window, the version dialog (command 40021 through the running program) and the update
// check with its notice against a loopback server.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QPushButton>
#include <QTimer>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>

#include "app/mainframe.h"
#include "app/menu.h"
#include "app/title/titlewindow.h"
#include "app/update/programversion.h"
#include "app/update/updatecheckrun.h"
#include "app/update/updatedialog.h"
#include "app/update/versioninfodialog.h"
#include "app/varnet24.h"
#include "document/newdocument.h"
#include "platform/gui/filedialog.h"
#include "platform/gui/usermessages.h"
#include "platform/gui/windowmessage.h"
#include "platform/inifile.h"
#include "platform/messagebox.h"
#include "shellcore/rasterdata.h"
#include "tests/app/runningprogram.h"
#include "tests/platform/gui/guitestapp.h"
#include "tests/shellcore/loopbackhttp.h"

namespace {

namespace fs = std::filesystem;

// Each test gets its own folder in the temp directory, named by the process id, emptied before the
// test and removed after it; VRN24.INI's path in that folder is kept for the tests. GuiTestApp()
// is called first so that widgets can be made.
class ShellWindows : public ::testing::Test {
 protected:
  void SetUp() override {
    GuiTestApp();
    m_folder = fs::temp_directory_path() / ("titleupdate_" + std::to_string(::getpid()));
    fs::remove_all(m_folder);
    fs::create_directories(m_folder);
    m_ini = (m_folder / "VRN24.INI").string();
  }
  void TearDown() override { fs::remove_all(m_folder); }

  // A 24-bit picture, `width` x `height`, red with a blue top-left pixel.
  std::string WritePicture(int width, int height) {
    // Each bitmap row is padded to a whole number of 4-byte words. Width 1 takes (24+31)/32*4 = 4
    // bytes for its 3 bytes of colour, while width 40 takes exactly 120 and needs no padding.
    const int stride = (24 * width + 31) / 32 * 4;
    std::vector<unsigned char> rows(static_cast<std::size_t>(stride) * height, 0);
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) {
        // Rows are stored bottom-up, so picture row y goes to stored row height-1-y. Each pixel is
        // stored blue, green, red, so p[0] is blue and p[2] is red; green stays 0 from the zero
        // fill.
        unsigned char* p = &rows[static_cast<std::size_t>(stride) * (height - 1 - y) + 3 * x];
        const bool corner = x == 0 && y == 0;
        p[0] = corner ? 255 : 0;
        p[2] = corner ? 0 : 255;
      }
    std::string file = "BM";
    const auto add32 = [&file](std::uint32_t v) {
      for (int i = 0; i < 4; ++i) file += static_cast<char>((v >> (8 * i)) & 0xFF);
    };
    const auto add16 = [&file](unsigned v) {
      file += static_cast<char>(v & 0xFF);
      file += static_cast<char>((v >> 8) & 0xFF);
    };
    // The file header is 14 bytes: the size of 54 + pixel bytes, two zero reserved fields written
    // as one 32-bit zero, and pixel data at offset 54 (14 + the 40-byte info header).
    add32(static_cast<std::uint32_t>(54 + rows.size()));
    add32(0);
    add32(54);
    // Info header: its own size of 40, width, positive height (rows bottom-up), one plane, 24
    // bits. The six zero words are no compression, image size, both resolutions and both palette
    // counts.
    add32(40);
    add32(width);
    add32(height);
    add16(1);
    add16(24);
    for (int i = 0; i < 6; ++i) add32(0);
    file.append(reinterpret_cast<const char*>(rows.data()), rows.size());
    const fs::path path = m_folder / "title.bmp";
    std::ofstream(path, std::ios::binary) << file;
    return path.string();
  }

  fs::path m_folder;
  std::string m_ini;
};

TEST_F(ShellWindows, TitlePictureIsCentredAndClipped) {
  CRasterData picture(m_ini);
  picture.LoadBitmapFile(WritePicture(40, 20));
  // A 40x20 picture centred in a 100x60 window puts its top-left (blue) pixel at (30,20) and red
  // at the centre, while (20,10) lies in the background.
  CTitleWindow title(picture, 100, 60);
  QImage image = title.grab().toImage();
  EXPECT_EQ(image.pixel(30, 20), qRgb(0, 0, 255));  // the picture's corner at ((100-40)/2, (60-20)/2)
  EXPECT_EQ(image.pixel(50, 30), qRgb(255, 0, 0));
  EXPECT_NE(image.pixel(20, 10), qRgb(255, 0, 0));  // background outside it

  // A 140x80 picture centred in 100x60 starts at (-20,-10), so its blue corner is cut off and red
  // covers every pixel, (2,2) included.
  CRasterData large(m_ini);
  large.LoadBitmapFile(WritePicture(140, 80));
  CTitleWindow clipped(large, 100, 60);
  image = clipped.grab().toImage();
  EXPECT_EQ(image.pixel(50, 30), qRgb(255, 0, 0));  // covered all over, corner cut off
  EXPECT_EQ(image.pixel(2, 2), qRgb(255, 0, 0));

  // A missing file loads nothing; the test only expects the window's centre not to be red.
  CRasterData none(m_ini);
  none.LoadBitmapFile((m_folder / "missing.bmp").string());
  CTitleWindow empty(none, 100, 60);
  EXPECT_NE(empty.grab().toImage().pixel(50, 30), qRgb(255, 0, 0));
}

// The input has the form of __DATE__, "Mmm dd yyyy", whose day is padded with a space. The month
// name matches whatever its case, and an unknown month or empty text gives an empty string.
TEST(VersionDialog, BuildMonth) {
  EXPECT_EQ(BuildMonthText("Dec 12 2026"), "2026 / 12");
  EXPECT_EQ(BuildMonthText("jan  3 2025"), "2025 / 1");
  EXPECT_EQ(BuildMonthText("Foo 3 2025"), "");
  EXPECT_EQ(BuildMonthText(""), "");
}

// Clicks the button `id` of the next modal dialog that opens while it lives (none: seen() stays
// false).
class DialogAnswer {
 public:
  // Every 5 ms the timer looks for an active modal TemplateDialog. Because timers keep firing
  // inside a dialog's own modal loop, it finds the dialog while it is open, stops, notes it was
  // seen, copies an update dialog's notice and clicks the button `id`.
  explicit DialogAnswer(int id) {
    QObject::connect(&m_timer, &QTimer::timeout, [this, id] {
      auto* dialog = qobject_cast<TemplateDialog*>(QApplication::activeModalWidget());
      if (!dialog) return;
      m_timer.stop();
      m_seen = true;
      if (auto* update = qobject_cast<CUpdateDialog*>(dialog)) m_notice = update->NoticeText();
      qobject_cast<QPushButton*>(dialog->control(id))->click();
    });
    m_timer.start(5);
  }
  bool seen() const { return m_seen; }
  const std::string& notice() const { return m_notice; }

 private:
  QTimer m_timer;
  bool m_seen = false;
  std::string m_notice;
};

// The release file's VER 9.81 is above CHECK_VER 1.00, so a notice is expected. Its text is the
// DATE line, the new and installed versions, the download instruction, a blank line, then each MSG
// line. OK opens download.html under the server's address.
TEST_F(ShellWindows, UpdateNoticeOffersANewerReleaseAndStoresADeclinedOne) {
  const std::string file = "ZEV_VRN\r\nDATE=2026/12/01\r\nVER=9.81\r\nMSG=first\r\nMSG=second\r\n";
  LoopbackHttpServer server(LoopbackHttpServer::Mode::Answer, file);
  std::ofstream(m_ini, std::ios::binary) << "[UPDATE]\r\nCHECK_VER=1.00\r\nSERVER=" << server.Address() << "\r\n";
  QWidget frame;
  FileDialogHook shell;
  std::optional<DialogAnswer> answer;
  answer.emplace(dlgid::kOk);
  CheckForUpdate(&frame, m_ini);
  ASSERT_TRUE(answer->seen());
  const ProgramVersion v = InstalledVersion();
  EXPECT_EQ(answer->notice(), "2026/12/01\nZEV-Vrn 9.81 がリリースされました。\nインストールされているバージョンは " +
                        VersionDecimalText(v) +
                        " です。\n「ダウンロード」をクリックし，Webサイトからダウンロードしてください。\n\nfirst\nsecond\n");
  ASSERT_EQ(shell.opened().size(), 1u);
  EXPECT_EQ(shell.opened()[0], server.Address() + "download.html");

  // emplace destroys the previous answer, stopping its timer, before the new one starts watching.
  // Declining stores 9.81 as CHECK_VER, so the next check at the same release shows no dialog.
  answer.emplace(CUpdateDialog::kDeclineButton);
  CheckForUpdate(&frame, m_ini);
  EXPECT_TRUE(answer->seen());
  EXPECT_EQ(ini::ReadString("UPDATE", "CHECK_VER", "", 16, m_ini), "9.81");
  answer.emplace(dlgid::kCancel);
  CheckForUpdate(&frame, m_ini);  // declined: no notice
  EXPECT_FALSE(answer->seen());
  EXPECT_EQ(shell.opened().size(), 1u);
}

TEST_F(ShellWindows, NoNoticeForAnOlderReleaseOrAnUnreachableServer) {
  LoopbackHttpServer server(LoopbackHttpServer::Mode::Answer, "ZEV_VRN\r\nDATE=1\r\nVER=0.1\r\n");
  for (const std::string& address : {server.Address(), LoopbackHttpServer::RefusingAddress()}) {
    std::ofstream(m_ini, std::ios::binary) << "[UPDATE]\r\nCHECK_VER=0.01\r\nSERVER=" << address << "\r\n";
    QWidget frame;
    const DialogAnswer answer(dlgid::kCancel);
    CheckForUpdate(&frame, m_ini);
    QCoreApplication::processEvents();
    EXPECT_FALSE(answer.seen()) << address;
  }
  // Only the loopback address is reached; the refusing address never gets to the server, so one
  // request is counted across both rounds.
  EXPECT_EQ(server.Requests(), 1);
}

// ヘルプ > ダウンロード in the running program opens the page of the update server that VRN24.INI
// names, the page the start-up's notice opens; a desktop that starts no browser is told so, with the
// page's address, from both.
TEST_F(ShellWindows, DownloadOpensTheUpdateServersPageAsTheNoticeDoes) {
  // SERVER gets "vrn" appended, so the page expected is the server address + "vrn/download.html".
  LoopbackHttpServer server(LoopbackHttpServer::Mode::Answer, "ZEV_VRN\r\nDATE=2026/12/01\r\nVER=9.81\r\n");
  const std::string page = server.Address() + "vrn/download.html";
  const fs::path previous = fs::current_path();
  runningprogram::PrepareFolder(m_folder);
  // The file is opened in append mode, so the [UPDATE] section goes after whatever the prepared
  // folder's VRN24.INI already holds.
  std::ofstream(m_ini, std::ios::binary | std::ios::app)
      << "[UPDATE]\r\nCHECK_VER=1.00\r\nSERVER=" << server.Address() << "vrn\r\n";
  fs::current_path(m_folder);
  for (const bool browser : {true, false}) {
    SCOPED_TRACE(browser ? "with a browser" : "without a browser");
    MessageBoxHook boxes;
    FileDialogHook desktop;
    desktop.setOpenResult(browser);
    std::unique_ptr<CVarnet24> program;
    {
      // The notice is scoped so that its timer stops before the menu command runs and cannot
      // answer any later dialog.
      const DialogAnswer notice(dlgid::kOk);  // ダウンロード in the notice at start-up
      program = runningprogram::Start("");
      ASSERT_TRUE(program);
      EXPECT_TRUE(notice.seen());
    }
    QAction* download = program->frame()->menu().action(40075);
    ASSERT_TRUE(download && download->isEnabled());
    download->trigger();
    // Two opens of the same page are expected: the start-up notice's OK and the menu action 40075.
    // Without a browser, each of them shows one box, so two boxes in all.
    EXPECT_EQ(desktop.opened(), (std::vector<std::string>{page, page}));
    const std::size_t expectedBoxes = browser ? 0 : 2;
    ASSERT_EQ(boxes.boxes().size(), expectedBoxes);
    for (const auto& box : boxes.boxes()) {
      EXPECT_EQ(box.caption, "ダウンロード");
      EXPECT_EQ(box.text,
                "Webブラウザを起動できませんでした。ダウンロードのページは次のアドレスです。\n" + page);
      EXPECT_EQ(box.flags, mb::kOk | mb::kIconExclamation);
    }
    runningprogram::Stop(program);
  }
  fs::current_path(previous);
}

TEST_F(ShellWindows, AboutCommandShowsTheVersionDialog) {
  const fs::path previous = fs::current_path();
  runningprogram::PrepareFolder(m_folder);
  fs::current_path(m_folder);
  {
    MessageBoxHook boxes;
    std::unique_ptr<CVarnet24> program = runningprogram::Start("");
    ASSERT_TRUE(program);
    std::string maker, version, build;
    bool seen = false;
    // A zero-delay single shot runs once the event loop turns, inside the modal loop that the
    // command's SendMessage enters. It reads the three texts and ends the dialog, so that
    // SendMessage returns.
    QTimer::singleShot(0, [&] {
      auto* dialog = qobject_cast<CVersionInfoDialog*>(QApplication::activeModalWidget());
      if (!dialog) return;
      seen = true;
      maker = dialog->text(CVersionInfoDialog::kMakerText);
      version = dialog->text(CVersionInfoDialog::kVersionText);
      build = dialog->text(CVersionInfoDialog::kBuildText);
      // VRN_SHOT_DIR=<folder> keeps a picture of the dialog there, to look at.
      if (const char* shots = std::getenv("VRN_SHOT_DIR"))
        dialog->grab().save(QString::fromStdString((fs::path(shots) / "version_dialog.png").string()));
      dialog->endDialog(dlgid::kOk);
    });
    SendMessage(HandleOf(program->frame()), WM_COMMAND, 40021);
    EXPECT_TRUE(seen);
    EXPECT_EQ(maker, "東雲地工株式会社");
    const ProgramVersion v = InstalledVersion();
    // The version text is major.minor.build, each number written in decimal.
    EXPECT_EQ(version, std::to_string(v.major) + "." + std::to_string(v.minor) + "." + std::to_string(v.build));
    EXPECT_EQ(build, BuildMonthText(__DATE__));
    runningprogram::Stop(program);
  }
  fs::current_path(previous);
}

}  // namespace
