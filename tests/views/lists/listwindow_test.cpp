// SPDX-License-Identifier: MIT
// The list window in the real program: started with "EXEC=" on the SI sample (every standard; the
// compact building figure on the menu), a list command of the display menu shows the sheet; keys
// through the frame, scrolling with the bar and the wheel, the popup and toolbar commands (the list
// file, printing to a PDF file and cancelling the print) as a user reaches them.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QAbstractButton>
#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTimer>
#include <QWheelEvent>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/commandtable.h"
#include "app/dialogs/calcmodedialog.h"
#include "app/mainframe.h"
#include "app/menu.h"
#include "app/shellstate.h"
#include "app/toolbar/bmpbutton.h"
#include "app/toolbar/mainview.h"
#include "app/toolbar/toolbarstate.h"
#include "app/varnet24.h"
#include "document/boringrecord.h"
#include "document/newdocument.h"
#include "document/results.h"
#include "platform/cnumber.h"
#include "platform/cp932text.h"
#include "platform/drawing/recordingdc.h"
#include "platform/gui/filedialog.h"
#include "platform/gui/usermessages.h"
#include "platform/gui/windowmessage.h"
#include "platform/messagebox.h"
#include "tests/app/runningprogram.h"
#include "tests/platform/gui/guitestapp.h"
#include "tests/views/canvas/printcancel.h"
#include "views/canvas/printout.h"
#include "views/lists/listexport.h"
#include "views/lists/listview.h"

namespace {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

QString Tool(const QString& program, const QStringList& arguments) {
  QProcess tool;
  tool.start(program, arguments);
  if (!tool.waitForFinished(20000)) return {};
  return QString::fromUtf8(tool.readAllStandardOutput());
}

class ListWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    GuiTestApp();
    m_previous = fs::current_path();
    m_folder = fs::temp_directory_path() / ("listwindow_" + std::to_string(::getpid()));
    fs::remove_all(m_folder);
    fs::create_directories(m_folder);
    std::ofstream(m_folder / "VRN24.INI", std::ios::binary)
        << "[DB_TABLE]\r\nMODE=FILE\r\n[ROAD]\r\nSINK=1\r\n[ZENTRIX]\r\nMODE=1\r\n";
    fs::copy_file(fs::path(VRN_SOURCE_DIR) / "samples/SoilClass.Tbl", m_folder / "SoilClass.Tbl");
    fs::copy_file(fs::path(VRN_SOURCE_DIR) / "samples/sand_si.dat", m_folder / "sand_si.dat");
    fs::current_path(m_folder);
    m_program = runningprogram::Start("EXEC=" + (m_folder / "sand_si.dat").string(), std::nullopt);
    ASSERT_NE(m_program, nullptr);
    ASSERT_TRUE(m_boxes.boxes().empty());
  }
  void TearDown() override {
    SetPrintDialogHook({});
    runningprogram::Stop(m_program);
    fs::current_path(m_previous);
    fs::remove_all(m_folder);
  }
  CMainFrameWindow* Frame() const { return m_program->frame(); }
  CListViewWindow* List() const { return dynamic_cast<CListViewWindow*>(Frame()->listWindow()); }
  // The list command of the display menu, as a user chooses it.
  void ShowList(int command) {
    ASSERT_FALSE(Frame()->menu().isGreyed(command)) << command;
    Frame()->menu().action(command)->trigger();
  }
  void PressOnFrame(int qtKey) {
    QKeyEvent press(QEvent::KeyPress, qtKey, Qt::NoModifier);
    QCoreApplication::sendEvent(Frame(), &press);
  }
  PaperRect Frame(CListViewWindow* list) { return list->PaperFrame(); }
  CMainViewWindow* Toolbar() const { return dynamic_cast<CMainViewWindow*>(Frame()->toolbar()); }
  // The print dialog answers OK with the printer pointed at the PDF file; counts the dialogs.
  void PrintToPdf(const fs::path& path, std::function<void()> alsoWhenConfirmed = {}) {
    SetPrintDialogHook(
        [this, pdf = QString::fromStdString(path.string()), alsoWhenConfirmed](QPrinter& printer) {
          ++m_printDialogs;
          printer.setOutputFormat(QPrinter::PdfFormat);
          printer.setOutputFileName(pdf);
          if (alsoWhenConfirmed) alsoWhenConfirmed();
          return true;
        });
  }
  // One turn of the wheel over target by angle (eighths of a degree; 120 a notch, positive away from
  // the user).
  static void Wheel(QWidget* target, int angle) {
    const QPointF at(20, 20);
    QWheelEvent wheel(at, target->mapToGlobal(at), QPoint(), QPoint(0, angle), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(target, &wheel);
  }

  int m_printDialogs = 0;
  MessageBoxHook m_boxes;
  fs::path m_previous;
  fs::path m_folder;
  std::unique_ptr<CVarnet24> m_program;
};

TEST_F(ListWindow, ListCommandShowsTheSheetOfItsKind) {
  ShowList(40067);  // road H24 level 2
  CListViewWindow* list = List();
  ASSERT_NE(list, nullptr);
  EXPECT_TRUE(list->isVisible());
  EXPECT_FALSE(Frame()->figureWindow()->isVisible());
  EXPECT_EQ(list->Kind(), figure::kRoadH24Level2);
  EXPECT_EQ(Frame()->GetMessageOwner(), HandleOf(list));
  EXPECT_TRUE(Frame()->windowTitle().endsWith(QString::fromStdString(Frame()->menu().text(40067))));
  // What the paint handler draws: the title and the first test's row.
  draw::DeviceCaps caps;
  draw::RecordingDc dc(caps);
  list->OnPaintList(dc, list->ClientRect());
  EXPECT_NE(dc.FindText(cp932::ToUtf8(GetResultTitle(figure::kRoadH24Level2))), nullptr);
  EXPECT_NE(dc.FindText(cnum::Format("%.2f", g_Document->GetCalcDepth(0))), nullptr);
  // And on the screen: black text on the white page.
  const QImage image = list->grab().toImage();
  int dark = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < list->ClientRect().right; ++x) dark += qGray(image.pixel(x, y)) < 100 ? 1 : 0;
  EXPECT_GT(dark, 2000);
  EXPECT_TRUE(m_boxes.boxes().empty());
}

TEST_F(ListWindow, KeysThroughTheFrameZoomPanAndReset) {
  ShowList(40066);
  CListViewWindow* list = List();
  PressOnFrame(Qt::Key_PageDown);
  PaperRect f = list->PaperFrame();
  EXPECT_NEAR(f.left, 42, 1e-9);
  EXPECT_NEAR(f.top, 59.4, 1e-9);
  EXPECT_NEAR(f.right, 168, 1e-9);
  EXPECT_NEAR(f.bottom, 237.6, 1e-9);
  EXPECT_EQ(list->ZoomStep(), 1);
  PressOnFrame(Qt::Key_Escape);
  PressOnFrame(Qt::Key_PageUp);
  f = list->PaperFrame();
  EXPECT_NEAR(f.left, -42, 1e-9);
  EXPECT_NEAR(f.bottom, 356.4, 1e-9);
  EXPECT_EQ(list->ZoomStep(), -1);
  PressOnFrame(Qt::Key_Left);  // the sheet moves right: the frame left by a fifth of its width
  EXPECT_NEAR(list->PaperFrame().left, -42 - 58.8, 1e-9);
  // A key the window does not handle ends there; it never travels back to the frame.
  PressOnFrame(Qt::Key_A);
  QKeyEvent direct(QEvent::KeyPress, Qt::Key_F5, Qt::NoModifier);
  QCoreApplication::sendEvent(list, &direct);
  EXPECT_TRUE(direct.isAccepted());
  // Another list command resets zoom and pan, and opens the list at its top.
  list->OnListScroll(30);
  ShowList(40067);
  EXPECT_EQ(list->ZoomStep(), 0);
  EXPECT_DOUBLE_EQ(list->PaperFrame().right, 210);
  EXPECT_EQ(list->ScrollPosition(), 0);
  EXPECT_DOUBLE_EQ(list->ScrollOffset(), 0);
}

// Scrolled to its end with the bar, a list is left; whichever list the user chooses next (another
// one, the same one, one of another borehole) opens at the page's top.
TEST_F(ListWindow, ANewListOpensAtItsTopAlsoForAnotherBorehole) {
  CListViewWindow* list = List();
  QScrollBar* bar = list->findChild<QScrollBar*>();
  ASSERT_NE(bar, nullptr);
  auto scrollToTheEnd = [&] {
    bar->setValue(bar->maximum());  // as a drag of the bar does
    ASSERT_EQ(list->ScrollPosition(), 100);
    ASSERT_LT(list->PageRect().top, 0);
  };
  auto expectAtTop = [&](const char* what) {
    EXPECT_TRUE(list->isVisible()) << what;
    EXPECT_EQ(list->ScrollPosition(), 0) << what;
    EXPECT_EQ(bar->value(), 0) << what;
    EXPECT_EQ(list->PageRect().top, 0) << what;
  };
  ShowList(40066);
  scrollToTheEnd();
  ShowList(40067);
  expectAtTop("another list");
  scrollToTheEnd();
  ShowList(40067);
  expectAtTop("the same list again");

  scrollToTheEnd();
  fs::copy_file(fs::path(VRN_SOURCE_DIR) / "samples/fill_gravel.dat", m_folder / "fill_gravel.dat");
  {
    FileDialogHook files([&](const FileDialogRequest&) { return (m_folder / "fill_gravel.dat").string(); });
    Frame()->menu().action(40002)->trigger();
  }
  ASSERT_EQ(g_CurrentDataName, "fill_gravel.dat");
  // 計算実行 with the standards the file selects: OK in the analysis-type dialog.
  QTimer::singleShot(0, [] {
    auto* dialog = qobject_cast<CCalcModeDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    qobject_cast<QAbstractButton*>(dialog->control(dlgid::kOk))->click();
  });
  Frame()->menu().action(40011)->trigger();
  const int firstList = CommandFinder(Frame()->menu()).FindListCommand(+1, -1, -1);
  ASSERT_GT(firstList, 0);
  ShowList(firstList);
  expectAtTop("a list of another borehole");
}

TEST_F(ListWindow, PageSpansTheClientWidthAndScrollsBySteps) {
  ShowList(40067);
  CListViewWindow* list = List();
  const int bar = list->width() - list->ClientRect().right;
  list->resize(630 + bar, 500);
  EXPECT_EQ(list->PageRect(), (draw::Rect{0, 0, 630, 891}));
  list->OnListScroll(250);  // clamped
  EXPECT_EQ(list->ScrollPosition(), 100);
  EXPECT_EQ(list->PageRect(), (draw::Rect{0, -594, 630, 297}));
}

TEST_F(ListWindow, SaveCommandWritesTheListFileAndAsksBeforeOverwriting) {
  ShowList(40067);
  CListViewWindow* list = List();
  const fs::path target = m_folder / "out.lst";
  FileDialogHook dialogs([&](const FileDialogRequest&) { return std::optional<std::string>(target.string()); });
  list->OnCommand(CListViewWindow::kCmdSaveList);
  ASSERT_EQ(dialogs.dialogs().size(), 1u);
  EXPECT_EQ(dialogs.dialogs()[0].fileName, (m_folder / "sand_si.lst").string());
  EXPECT_EQ(dialogs.dialogs()[0].defaultExtension, "lst");
  const std::string expected =
      *lists::BuildListFile(figure::kRoadH24Level2, 0, lists::ListInputs::FromGlobals());
  EXPECT_EQ(ReadFile(target), expected);
  EXPECT_TRUE(m_boxes.boxes().empty());

  // An existing file: No leaves it as it is, Yes replaces it.
  std::ofstream(target, std::ios::binary) << "old";
  m_boxes.answerWith(mb::kIdNo);
  list->OnCommand(CListViewWindow::kCmdSaveList);
  ASSERT_EQ(m_boxes.boxes().size(), 1u);
  EXPECT_EQ(m_boxes.boxes()[0].text, "既存ファイル[" + target.string() + "]に上書きして良いですか？");
  EXPECT_EQ(m_boxes.boxes()[0].caption, "新規ファイル保存");
  EXPECT_EQ(ReadFile(target), "old");
  m_boxes.answerWith(mb::kIdYes);
  list->OnCommand(CListViewWindow::kCmdSaveList);
  EXPECT_EQ(ReadFile(target), expected);
}

TEST_F(ListWindow, SaveFailuresAreReportedAndDestroyNothing) {
  ShowList(40067);
  CListViewWindow* list = List();
  // A folder that does not exist: the write fails and says so.
  FileDialogHook missing([&](const FileDialogRequest&) {
    return std::optional<std::string>((m_folder / "no" / "out.lst").string());
  });
  list->OnCommand(CListViewWindow::kCmdSaveList);
  ASSERT_EQ(m_boxes.boxes().size(), 1u);
  EXPECT_EQ(m_boxes.boxes()[0].text, "ファイルを保存できませんでした");
  m_boxes.clear();
  // A list without data (the port standard is not calculated here) asks for no file at all.
  const fs::path kept = m_folder / "kept.lst";
  std::ofstream(kept, std::ios::binary) << "kept";
  FileDialogHook dialogs([&](const FileDialogRequest&) { return std::optional<std::string>(kept.string()); });
  list->SetKind(figure::kPort);
  list->OnCommand(CListViewWindow::kCmdSaveList);
  EXPECT_TRUE(dialogs.dialogs().empty());
  ASSERT_EQ(m_boxes.boxes().size(), 1u);
  EXPECT_EQ(ReadFile(kept), "kept");
}

TEST_F(ListWindow, PrintCommandPrintsA4PortraitWithEveryRow) {
  if (QStandardPaths::findExecutable("pdftotext").isEmpty()) GTEST_SKIP() << "pdftotext is not installed";
  ShowList(40067);
  CListViewWindow* list = List();
  const QString pdf = QString::fromStdString((m_folder / "list.pdf").string());
  PrintToPdf(m_folder / "list.pdf");
  // Zoomed on screen: the printed page is the whole sheet at normal size whatever the zoom.
  list->OnListKeyDown(34);
  list->OnCommand(CListViewWindow::kCmdPrintList);
  EXPECT_TRUE(m_boxes.boxes().empty());
  const QString info = Tool("pdfinfo", {pdf});
  const auto size = QRegularExpression(R"(Page size:\s+([\d.]+) x ([\d.]+) pts)").match(info);
  ASSERT_TRUE(size.hasMatch()) << info.toStdString();
  EXPECT_NEAR(size.captured(1).toDouble(), 210 * 72 / 25.4, 1.0);
  EXPECT_NEAR(size.captured(2).toDouble(), 297 * 72 / 25.4, 1.0);
  EXPECT_TRUE(info.contains(QRegularExpression(R"(Pages:\s+1\b)")));
  EXPECT_EQ(list->ZoomStep(), 1);
  const QString text = Tool("pdftotext", {"-layout", pdf, "-"});
  EXPECT_TRUE(text.contains(QStringLiteral("【ボーリング番号】"))) << text.toStdString();
  // The first test's row: depth, then FL of type I and type II at its end.
  const RoadResultTable& t = *g_ResultStore.roadH24;
  const int i = 0;
  QString row;
  for (const QString& line : text.split('\n'))
    if (line.trimmed().startsWith(QString::fromStdString(cnum::Format("%.2f", g_Document->GetCalcDepth(i))) + " "))
      row = line.simplified();
  ASSERT_FALSE(row.isEmpty()) << text.toStdString();
  const std::string fl = t.notTarget[i] ? "****" : cnum::Format("%2.3f", t.GetFL(figure::kRoadH24Level2, 2, i));
  EXPECT_TRUE(row.endsWith(QString::fromStdString(fl))) << row.toStdString();

  // A borehole of 100 tests prints onto two pages and loses no row.
  BoringRecord& doc = *g_Document;
  doc.testCount = 100;
  for (int k = 0; k < 100; ++k) doc.calcDepth[k] = 1.3 + 0.25 * k;
  doc.fillTopIsSurface = 0;
  list->OnCommand(CListViewWindow::kCmdPrintList);
  EXPECT_TRUE(Tool("pdfinfo", {pdf}).contains(QRegularExpression(R"(Pages:\s+2\b)")));
  const QString all = Tool("pdftotext", {"-layout", pdf, "-"});
  for (int k = 0; k < 100; ++k)
    EXPECT_TRUE(all.contains(QString::fromStdString(cnum::Format("%.2f ", 1.3 + 0.25 * k)))) << k;
}

TEST_F(ListWindow, JudgementSheetsPrintAsLayerAndResultPages) {
  if (QStandardPaths::findExecutable("pdftotext").isEmpty()) GTEST_SKIP() << "pdftotext is not installed";
  CListViewWindow* list = List();
  const QString pdf = QString::fromStdString((m_folder / "judge.pdf").string());
  PrintToPdf(m_folder / "judge.pdf");
  const char* keep = std::getenv("VRN_KEEP_LIST_PDFS");  // a folder to keep the printed sheets in
  // Building 1988, 2001, 2019, fire service, reclaimed land (lower limit).
  for (int command : {40028, 40059, 40084, 40031, 40048}) {
    SCOPED_TRACE(command);
    ASSERT_FALSE(Frame()->menu().isGreyed(command)) << "the sample no longer selects this standard";
    ShowList(command);
    list->OnCommand(CListViewWindow::kCmdPrintList);
    EXPECT_TRUE(m_boxes.boxes().empty());
    const QString info = Tool("pdfinfo", {pdf});
    EXPECT_TRUE(info.contains(QRegularExpression(R"(Pages:\s+2\b)"))) << info.toStdString();
    EXPECT_TRUE(info.contains(QStringLiteral("(A4)"))) << info.toStdString();
    const QString first = Tool("pdftotext", {"-f", "1", "-l", "1", "-layout", pdf, "-"});
    const QString second = Tool("pdftotext", {"-f", "2", "-l", "2", "-layout", pdf, "-"});
    for (const QString* page : {&first, &second})
      EXPECT_TRUE(page->contains(QStringLiteral("液状化簡易判定結果（"))) << page->toStdString();
    EXPECT_TRUE(first.contains(QStringLiteral("地層データ"))) << first.toStdString();
    EXPECT_FALSE(first.contains(QStringLiteral("計算結果")));
    EXPECT_TRUE(second.contains(QStringLiteral("計算結果"))) << second.toStdString();
    EXPECT_TRUE(second.contains(QString::fromStdString(cnum::Format("%5.2f", g_Document->calcDepth[0]).substr(1))));
    if (keep) fs::copy_file(pdf.toStdString(), fs::path(keep) / ("list-" + std::to_string(command) + ".pdf"),
                            fs::copy_options::overwrite_existing);
  }
  // A 2019 sheet of 80 tests: its results continue on a third page and no row is lost.
  ShowList(40084);
  BoringRecord& doc = *g_Document;
  doc.testCount = 80;
  for (int k = 0; k < 80; ++k) doc.calcDepth[k] = 1.3 + 0.25 * k;
  list->OnCommand(CListViewWindow::kCmdPrintList);
  EXPECT_TRUE(Tool("pdfinfo", {pdf}).contains(QRegularExpression(R"(Pages:\s+3\b)")));
  const QString third = Tool("pdftotext", {"-f", "3", "-l", "3", "-layout", pdf, "-"});
  EXPECT_TRUE(third.contains(QStringLiteral("計算結果")));
  const QString all = Tool("pdftotext", {"-layout", pdf, "-"});
  for (int k = 0; k < 80; ++k)
    EXPECT_TRUE(all.contains(QString::fromStdString(cnum::Format("%5.2f ", 1.3 + 0.25 * k).substr(k < 35 ? 1 : 0))))
        << k;
  // The toolbar's kinds without a sheet: an empty page and no save command.
  list->SetKind(figure::kBlankA3);
  for (const auto& entry : list->ContextMenuEntries()) EXPECT_NE(entry.first, CListViewWindow::kCmdSaveList);
  draw::DeviceCaps caps;
  draw::RecordingDc dc(caps);
  list->OnPaintList(dc, list->ClientRect());
  EXPECT_TRUE(dc.Texts().empty());
}

TEST_F(ListWindow, WheelOverThePageScrollsAsOverTheScrollBar) {
  ShowList(40067);
  CListViewWindow* list = List();
  QScrollBar* bar = list->findChild<QScrollBar*>();
  ASSERT_NE(bar, nullptr);
  // One notch down, then two up, over the bar and over the page from the same position.
  int overBar[2];
  int overPage[2];
  for (auto [target, after] : {std::pair<QWidget*, int*>{bar, overBar}, {list, overPage}}) {
    list->OnListScroll(50);
    Wheel(target, -120);
    after[0] = list->ScrollPosition();
    Wheel(target, 240);
    after[1] = list->ScrollPosition();
  }
  EXPECT_GT(overBar[0], 50);
  EXPECT_LT(overBar[1], 50);
  EXPECT_EQ(overPage[0], overBar[0]);
  EXPECT_EQ(overPage[1], overBar[1]);
  EXPECT_DOUBLE_EQ(list->ScrollOffset(), overPage[1] * CListViewWindow::kScrollUnit);
  // At the top the wheel goes no further and the zoom is untouched.
  list->OnListScroll(0);
  Wheel(list, 120);
  EXPECT_EQ(list->ScrollPosition(), 0);
  EXPECT_EQ(list->ZoomStep(), 0);
}

TEST_F(ListWindow, CancelAfterTheFirstPageLeavesNoPrintout) {
  // A 2019 sheet of 80 tests prints on three pages (see JudgementSheetsPrintAsLayerAndResultPages).
  ShowList(40084);
  BoringRecord& doc = *g_Document;
  doc.testCount = 80;
  for (int k = 0; k < 80; ++k) doc.calcDepth[k] = 1.3 + 0.25 * k;
  CListViewWindow* list = List();
  ASSERT_EQ(list->ListPageCount(), 3);
  const fs::path pdf = m_folder / "judge.pdf";
  std::ofstream(pdf, std::ios::binary) << "previous printout";
  // The user presses Cancel as soon as the program attends to it: after the first page.
  printtest::CancelPress cancel;
  PrintToPdf(pdf, [&cancel] { cancel.Queue(); });
  Toolbar()->button(tbid::kPrint)->click();
  EXPECT_EQ(m_printDialogs, 1);
  EXPECT_TRUE(cancel.pressed);
  EXPECT_EQ(cancel.caption, "プリント出力");
  EXPECT_TRUE(m_boxes.boxes().empty());  // no message
  EXPECT_TRUE(list->isEnabled());
  EXPECT_TRUE(Frame()->isEnabled());
  // No half document: the previous printout is as it was and nothing lies beside it.
  EXPECT_TRUE(ReadFile(pdf) == "previous printout") << "the previous printout was replaced";
  for (const auto& entry : fs::directory_iterator(m_folder))
    EXPECT_EQ(entry.path().filename().string().find("judge.pdf."), std::string::npos) << entry.path();
}

TEST_F(ListWindow, KindsWithoutASheetPrintNothing) {
  // The compact building figure (kind 20), then the toolbar's figure/list toggle: an empty list page.
  ASSERT_FALSE(Frame()->menu().isGreyed(40074));
  Frame()->menu().action(40074)->trigger();
  QCoreApplication::processEvents();  // the toolbar state
  Toolbar()->button(tbid::kFigureList)->click();
  CListViewWindow* list = List();
  ASSERT_TRUE(list->isVisible());
  ASSERT_EQ(list->Kind(), figure::kBuildCompact);
  const fs::path pdf = m_folder / "blank.pdf";
  PrintToPdf(pdf);
  ASSERT_TRUE(Toolbar()->button(tbid::kPrint)->isEnabled());
  Toolbar()->button(tbid::kPrint)->click();
  list->OnCommand(CListViewWindow::kCmdPrintList);
  EXPECT_EQ(m_printDialogs, 0);
  EXPECT_FALSE(fs::exists(pdf));
  EXPECT_TRUE(list->ContextMenuEntries().empty());  // no popup menu either
  EXPECT_TRUE(m_boxes.boxes().empty());
}

}  // namespace
