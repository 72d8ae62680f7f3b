// SPDX-License-Identifier: MIT
#include "views/canvas/printout.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPrinter>
#include <QTemporaryDir>
#include <fstream>
#include <regex>
#include <sstream>

#include "platform/drawing/qtdc.h"
#include "platform/gui/usermessages.h"
#include "platform/gui/windowmessage.h"
#include "platform/messagebox.h"
#include "tests/platform/gui/guitestapp.h"
#include "tests/views/canvas/printcancel.h"
#include "views/canvas/graphview.h"
#include "views/canvas/printermetrics.h"

namespace {

// Points per millimetre (72 pt per inch over 25.4 mm per inch), about 2.835, so 420 mm is about
// 1190.6 pt and 297 mm about 841.9 pt.
constexpr double kPointsPerMm = 72.0 / 25.4;

// What a PDF written by the print job holds: page sizes in points and the line segments of the
// first page in millimetres of the page (origin top-left, y downward).
struct PdfFile {
  // One (width, height) pair in points for each /MediaBox found, in file order.
  std::vector<std::pair<double, double>> pageSizes;
  struct Segment {
    double x0, y0, x1, y1;
  };
  std::vector<Segment> segments;
};

// Returns the zlib-inflated bytes, or an empty string for data that is not a zlib stream, so such
// streams yield no tokens. The buffer starts at 20 times the input plus 4096 bytes and grows
// fourfold while uncompress reports it too small.
std::string Inflate(const std::string& data) {
  std::string out(data.size() * 20 + 4096, '\0');
  for (;;) {
    uLongf size = out.size();
    const int rc = uncompress(reinterpret_cast<Bytef*>(out.data()), &size,
                              reinterpret_cast<const Bytef*>(data.data()), data.size());
    if (rc == Z_OK) {
      out.resize(size);
      return out;
    }
    if (rc != Z_BUF_ERROR) return {};
    out.resize(out.size() * 4);
  }
}

// Reads the PDF text directly, without a PDF library: page sizes come from every /MediaBox,
// segments from the first content stream that has a "cm" matrix.
PdfFile ReadPdf(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  const std::string pdf((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  PdfFile file;
  // A box "x0 y0 x1 y1" gives width x1 − x0 and height y1 − y0; for "[0 0 1190.55 841.89]" that is
  // A3 landscape.
  const std::regex mediaBox(R"(/MediaBox \[([-0-9.]+) ([-0-9.]+) ([-0-9.]+) ([-0-9.]+)\])");
  for (auto it = std::sregex_iterator(pdf.begin(), pdf.end(), mediaBox); it != std::sregex_iterator(); ++it)
    file.pageSizes.emplace_back(std::stod((*it)[3]) - std::stod((*it)[1]),
                                std::stod((*it)[4]) - std::stod((*it)[2]));
  // The first content stream with a page matrix: "a 0 0 d e f cm", then paths in device units.
  std::size_t pos = 0;
  while ((pos = pdf.find("stream\n", pos)) != std::string::npos) {
    // Skips the seven characters of "stream\n" so the content starts right after the keyword.
    pos += 7;
    const std::size_t end = pdf.find("endstream", pos);
    const std::string content = Inflate(pdf.substr(pos, end - pos));
    std::istringstream tokens(content);
    std::vector<std::string> stack;
    double a = 0, d = 0, e = 0, f = 0, cx = 0, cy = 0;
    bool haveMatrix = false;
    std::string token;
    // Operands come before their operator, so numeric tokens are stacked and the operator reads
    // the last ones; any other token clears the stack after it has been handled.
    while (tokens >> token) {
      // Only the first "cm" is taken: a is read from the sixth-to-last operand, d, e and f from
      // the last three, and b and c are not used.
      if (token == "cm" && stack.size() >= 6 && !haveMatrix) {
        const std::size_t n = stack.size();
        a = std::stod(stack[n - 6]);
        d = std::stod(stack[n - 3]);
        e = std::stod(stack[n - 2]);
        f = std::stod(stack[n - 1]);
        haveMatrix = true;
      } else if ((token == "m" || token == "l") && stack.size() >= 2 && haveMatrix) {
        const double x = std::stod(stack[stack.size() - 2]), y = std::stod(stack[stack.size() - 1]);
        // "m" only moves the current point, while "l" adds a segment from it; a closed frame of
        // five points therefore gives four segments.
        if (token == "l") file.segments.push_back({cx, cy, x, y});
        cx = x;
        cy = y;
      }
      if (token.find_first_not_of("-0123456789.") == std::string::npos)
        stack.push_back(token);
      else
        stack.clear();
    }
    if (haveMatrix) {
      const double pageHeight = file.pageSizes.empty() ? 0 : file.pageSizes[0].second;
      for (auto& s : file.segments) {
        // Device units -> PDF points -> mm from the top-left corner.
        auto toMmX = [&](double x) { return (a * x + e) / kPointsPerMm; };
        // PDF y grows upward, so the height of the first page is subtracted to measure from the
        // top. With d = 1, f = 0 and a page 841.89 pt high, y = 813.54 pt gives (841.89 − 813.54)
        // / 2.835 ≈ 10 mm.
        auto toMmY = [&](double y) { return (pageHeight - (d * y + f)) / kPointsPerMm; };
        s = {toMmX(s.x0), toMmY(s.y0), toMmX(s.x1), toMmY(s.y1)};
      }
      // Stops at the first stream with a matrix, so only the first page's segments are kept.
      break;
    }
    file.segments.clear();
  }
  return file;
}

// A frame 10 mm inside the A3 landscape sheet and a 10 mm rule starting at (20, 30) mm.
void DrawTestSheet(CGraphViewWindow& view, int, draw::Dc& dc, const draw::Rect& rect) {
  // The mapping must follow the rect handed to this drawing before any ToDevice call, so each
  // point lands on the printer's device rect.
  SetDeviceRect(view.Coord(), rect);
  const draw::Point frame[5] = {ToDevice(view.Coord(), 10, 10), ToDevice(view.Coord(), 410, 10),
                                ToDevice(view.Coord(), 410, 287), ToDevice(view.Coord(), 10, 287),
                                ToDevice(view.Coord(), 10, 10)};
  // Five points make four segments (the frame is closed back at 10, 10), and the rule then adds
  // the fifth, which the tests read as segments[4].
  dc.Polyline(frame);
  const draw::Point rule[2] = {ToDevice(view.Coord(), 20, 30), ToDevice(view.Coord(), 30, 30)};
  dc.Polyline(rule);
}

// A list print source that records each page number and printable rect it is asked to draw, and
// can queue a Cancel press after a set number of pages.
class ListWindow : public QWidget, public ListPrintSource {
 public:
  explicit ListWindow(FigureKind kind, int pageCount = 1) : m_kind(kind), m_pageCount(pageCount) {}
  FigureKind ListKind() const override { return m_kind; }
  int ListPageCount() const override { return m_pageCount; }
  void DrawListPage(draw::Dc& dc, const draw::Rect& printable, int judgePage) override {
    pages.push_back(judgePage);
    rects.push_back(printable);
    dc.MoveTo(0, 0);
    // A line from the origin to the middle of the printable area gives every page a content stream
    // with a path.
    dc.LineTo(printable.right / 2, printable.bottom / 2);
    // The count is compared after the push, so the default 0 never queues a press; with 1 the
    // press is queued while the first page is drawn.
    if (pages.size() == cancelAfterPages) cancel.Queue();  // the user presses Cancel meanwhile
  }
  std::vector<int> pages;
  std::vector<draw::Rect> rects;
  std::size_t cancelAfterPages = 0;
  printtest::CancelPress cancel;

 private:
  FigureKind m_kind;
  int m_pageCount;
};

// Returns the whole file as bytes, or an empty string when it cannot be opened.
std::string FileText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

class PrintoutTest : public ::testing::Test {
 protected:
  void SetUp() override {
    GuiTestApp();
    parent = std::make_unique<QWidget>();
    parent->resize(800, 600);
    // The settings path does not exist, so the view runs without a settings file.
    view = std::make_unique<CGraphViewWindow>(parent.get(), "/nonexistent/VRN24.INI");
    pdfPath = dir.filePath("out.pdf").toStdString();
  }
  void TearDown() override {
    // The dialog hook and figure routine 12 are global and some tests replace them, so both are
    // restored here to keep them from reaching later tests.
    SetPrintDialogHook({});
    CGraphViewWindow::RegisterFigureRoutine(
        12, [](CGraphViewWindow& v, int p, draw::Dc& dc, const draw::Rect& r) { v.DrawGraphAll(p, dc, r); });
    view.reset();
    parent.reset();
  }
  // The dialog answers OK with the printer pointed at the PDF file.
  void PrintToPdf(std::string path) {
    // The path is captured by value because the hook is called later, during the print job;
    // returning true stands for the user pressing OK.
    SetPrintDialogHook([path](QPrinter& printer) {
      printer.setOutputFormat(QPrinter::PdfFormat);
      printer.setOutputFileName(QString::fromStdString(path));
      return true;
    });
  }
  QTemporaryDir dir;
  std::string pdfPath;
  std::unique_ptr<QWidget> parent;
  std::unique_ptr<CGraphViewWindow> view;
};

TEST_F(PrintoutTest, PaperPresetByWhatIsShown) {
  struct Case {
    FigureKind kind;
    int a3Flag;
    int orientation;
    int paper;
  };
  // Only kind 12 responds to the A3 flag: with flag 1 it gets A3, while kind 14 with flag 1 stays
  // on A4.
  const Case cases[] = {{6, 0, kOrientationPortrait, kPaperA4},   {5, 0, kOrientationPortrait, kPaperA4},
                        {20, 0, kOrientationPortrait, kPaperA4},  {14, 0, kOrientationLandscape, kPaperA4},
                        {12, 1, kOrientationLandscape, kPaperA3}, {12, 0, kOrientationLandscape, kPaperA4},
                        {14, 1, kOrientationLandscape, kPaperA4}};
  for (const Case& c : cases) {
    view->SetA3Flag(c.a3Flag);
    view->SetKind(c.kind);
    const PrinterDevMode mode = MakePrinterDevMode(view.get());
    EXPECT_EQ(mode.orientation, c.orientation) << c.kind;
    EXPECT_EQ(mode.paperSize, c.paper) << c.kind;
  }
  // A list window gets portrait A4 whatever the figure window shows, and a null window gets no
  // preset at all, so both optionals are left empty.
  ListWindow list(3);
  view->SetKind(4);  // whatever the figure window shows
  const PrinterDevMode listMode = MakePrinterDevMode(&list);
  EXPECT_EQ(listMode.orientation, kOrientationPortrait);
  EXPECT_EQ(listMode.paperSize, kPaperA4);
  const PrinterDevMode otherMode = MakePrinterDevMode(nullptr);
  EXPECT_FALSE(otherMode.orientation.has_value());
  EXPECT_FALSE(otherMode.paperSize.has_value());
}

TEST(PrinterMetricsTest, PixelsPerCentimetreFollowTheRatio) {
  const draw::DeviceCaps caps{600, 600, 4961, 7016, 210, 297, 1, 2, 1};
  const PrinterMetrics plain = MeasurePrinter(caps, 1.0, 1.0);
  // The first ratio of 1.0 gives 23.62 pixels per mm, and 1.02 gives 23.62 × 1.02 ≈ 24.09, so the
  // X density scales with it. The third caps value comes through as the printable width.
  EXPECT_NEAR(plain.pixelsPerCmX / 10.0, 23.62, 0.005);  // one millimetre of a figure
  const PrinterMetrics adjusted = MeasurePrinter(caps, 1.02, 1.0);
  EXPECT_NEAR(adjusted.pixelsPerCmX / 10.0, 24.09, 0.005);
  EXPECT_EQ(plain.printableWidth, 4961);
  EXPECT_EQ(plain.colourPlanes, 1);
}

TEST_F(PrintoutTest, BlankA3SheetPrintsToPdfAtTrueScale) {
  // Replaces routine 12 with the test sheet so the PDF holds only known lines at known
  // millimetres.
  CGraphViewWindow::RegisterFigureRoutine(12, DrawTestSheet);
  view->SetKind(12);
  SendMessage(HandleOf(view.get()), UM_RESET_VIEW);
  view->OnFigureKeyDown(vk::kPageDown);  // a zoom on screen does not reach the paper
  // The zoomed frame is kept so the check after the job can show that printing puts the on-screen
  // frame back.
  const PaperRect zoomed = view->PaperFrame();
  PrintToPdf(pdfPath);
  MessageBoxHook boxes;
  view->OnPrintA3Fixed();
  // A print job that goes through raises no message box.
  EXPECT_TRUE(boxes.boxes().empty());

  const PdfFile pdf = ReadPdf(pdfPath);
  ASSERT_EQ(pdf.pageSizes.size(), 1u);
  EXPECT_NEAR(pdf.pageSizes[0].first, 420 * kPointsPerMm, 1.0);  // A3 landscape
  EXPECT_NEAR(pdf.pageSizes[0].second, 297 * kPointsPerMm, 1.0);
  ASSERT_EQ(pdf.segments.size(), 5u);
  const auto& top = pdf.segments[0];
  EXPECT_NEAR(top.x0, 10, 0.1);
  EXPECT_NEAR(top.y0, 10, 0.1);
  EXPECT_NEAR(top.x1, 410, 0.1);
  // segments[1] is the right edge of the frame, from (410, 10) down to (410, 287).
  EXPECT_NEAR(pdf.segments[1].y1, 287, 0.1);
  const auto& rule = pdf.segments[4];
  EXPECT_NEAR(rule.x1 - rule.x0, 10.0, 0.05);  // a 10 mm line measures 10 mm
  EXPECT_NEAR(rule.x0, 20.0, 0.05);
  EXPECT_NEAR(rule.y0, 30.0, 0.05);

  // After the job the printing flag is cleared and the view is enabled again.
  EXPECT_EQ(view->PrintingFlag(), 0);
  EXPECT_TRUE(view->isEnabled());
  const PaperRect after = view->PaperFrame();
  EXPECT_NEAR(after.left, zoomed.left, 1e-9);
  EXPECT_NEAR(after.right, zoomed.right, 1e-9);
  EXPECT_GT(g_PrinterMetrics.pixelsPerCmX, 0.0);
}

TEST_F(PrintoutTest, BlankSheetPrintedReducedFitsTheFramedSheetOntoA4) {
  CGraphViewWindow::RegisterFigureRoutine(12, DrawTestSheet);
  view->SetKind(12);
  SendMessage(HandleOf(view.get()), UM_RESET_VIEW);
  PrintToPdf(pdfPath);
  view->OnPrintReduced();
  const PdfFile pdf = ReadPdf(pdfPath);
  ASSERT_EQ(pdf.pageSizes.size(), 1u);
  EXPECT_NEAR(pdf.pageSizes[0].first, 297 * kPointsPerMm, 1.0);  // A4 landscape
  EXPECT_NEAR(pdf.pageSizes[0].second, 210 * kPointsPerMm, 1.0);
  ASSERT_EQ(pdf.segments.size(), 5u);
  const auto& rule = pdf.segments[4];
  // Fitting the 420 mm sheet onto 297 mm of A4 scales everything by 297/420, so the 10 mm rule
  // becomes about 7.07 mm.
  EXPECT_NEAR(rule.x1 - rule.x0, 10.0 * 297.0 / 420.0, 0.05);
}

TEST_F(PrintoutTest, JudgementListsPrintTwoPagesAndOtherListsOne) {
  struct Case {
    FigureKind kind;
    std::vector<int> pages;
  };
  // Kinds 2 and 23 draw pages 1 and 2, and kinds 14 and 3 draw a single page passed as 0.
  const Case cases[] = {{2, {1, 2}}, {23, {1, 2}}, {14, {0}}, {3, {0}}};
  for (const Case& c : cases) {
    ListWindow list(c.kind);
    // Each kind writes its own file, so the page count read back belongs to this case only.
    const std::string path = dir.filePath(QString("list%1.pdf").arg(c.kind)).toStdString();
    PrintToPdf(path);
    PrintView(&list);
    EXPECT_EQ(list.pages, c.pages) << c.kind;
    const PdfFile pdf = ReadPdf(path);
    ASSERT_EQ(pdf.pageSizes.size(), c.pages.size()) << c.kind;
    EXPECT_NEAR(pdf.pageSizes[0].first, 210 * kPointsPerMm, 1.0);  // A4 portrait
    EXPECT_NEAR(pdf.pageSizes[0].second, 297 * kPointsPerMm, 1.0);
    ASSERT_FALSE(list.rects.empty());
    // The rect given to the page starts at the printable width measured for the printer.
    EXPECT_EQ(list.rects[0].right, g_PrinterMetrics.printableWidth);
    EXPECT_TRUE(list.isEnabled());
  }
  EXPECT_TRUE(IsTwoPageList(0));
  EXPECT_FALSE(IsTwoPageList(26));
}

TEST_F(PrintoutTest, APageThatCannotStartEndsTheJobWithAMessage) {
  view->SetKind(14);
  // The folder does not exist, so the first page cannot start; the job must stop with one warning
  // box and leave the view usable.
  PrintToPdf(dir.filePath("missing-folder/out.pdf").toStdString());
  MessageBoxHook boxes;
  view->OnPrintFigure();
  ASSERT_EQ(boxes.boxes().size(), 1u);
  EXPECT_EQ(boxes.boxes()[0].caption, "WARNING!");
  EXPECT_NE(boxes.boxes()[0].text.find("印刷を中止"), std::string::npos);
  EXPECT_EQ(view->PrintingFlag(), 0);
  EXPECT_TRUE(view->isEnabled());
}

TEST_F(PrintoutTest, CancelBetweenPagesEndsTheJobAndLeavesNoHalfDocument) {
  // A previous printout under the chosen name, readable by the group only.
  std::ofstream(pdfPath, std::ios::binary) << "previous printout";
  // Owner read/write plus group read, so the test can check later that a finished job keeps these
  // bits.
  QFile::setPermissions(QString::fromStdString(pdfPath),
                        QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
  PrintToPdf(pdfPath);
  MessageBoxHook boxes;
  // Cancel after page 1, and after page 3, the last of three; in both cases the job must end
  // without writing over the previous file.
  for (std::size_t cancelAfter : {1u, 3u}) {  // after the first page, after the last
    SCOPED_TRACE(cancelAfter);
    ListWindow list(14, 3);
    list.cancelAfterPages = cancelAfter;
    PrintView(&list);
    EXPECT_EQ(list.pages.size(), cancelAfter);  // no page after Cancel
    EXPECT_TRUE(list.cancel.pressed);
    // The box held the input while the job waited for its events, and stayed up after the press.
    EXPECT_EQ(list.cancel.caption, "プリント出力");
    EXPECT_TRUE(list.cancel.shownAfter);
    EXPECT_TRUE(list.isEnabled());
    // No modal window is left open once the job has returned.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);  // the box is gone
  }
  EXPECT_TRUE(boxes.boxes().empty());
  // Neither the half document nor any file beside it; the previous printout as it was.
  EXPECT_TRUE(FileText(pdfPath) == "previous printout") << "the previous printout was replaced";
  // Only the previous file is in the folder: a cancelled job leaves no partly written or temporary
  // file beside it.
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"out.pdf"});

  // A job left to finish takes the previous printout's place, with its permissions.
  ListWindow list(14, 3);
  PrintView(&list);
  EXPECT_EQ(ReadPdf(pdfPath).pageSizes.size(), 3u);
  // The replacement keeps the previous file's owner and group bits; the user bits appear because
  // the test process owns the file.
  EXPECT_EQ(QFile::permissions(QString::fromStdString(pdfPath)),
            QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadUser | QFile::WriteUser);
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"out.pdf"});
  // And a new file is made where there was none.
  const std::string fresh = dir.filePath("fresh.pdf").toStdString();
  PrintToPdf(fresh);
  PrintView(&list);
  EXPECT_EQ(ReadPdf(fresh).pageSizes.size(), 3u);
  EXPECT_TRUE(boxes.boxes().empty());
}

TEST_F(PrintoutTest, APrintoutThatCannotTakeItsPlaceIsReportedAndRemoved) {
  // A folder under the chosen name: every page is written, but the printout cannot replace it.
  const QString chosen = dir.filePath("taken.pdf");
  // A non-empty folder sits at the chosen name, so every page is drawn but the finished output
  // cannot take its place.
  ASSERT_TRUE(QDir().mkpath(chosen + "/inside"));
  PrintToPdf(chosen.toStdString());
  MessageBoxHook boxes;
  ListWindow list(14, 2);
  PrintView(&list);
  EXPECT_EQ(list.pages.size(), 2u);
  ASSERT_EQ(boxes.boxes().size(), 1u);
  EXPECT_EQ(boxes.boxes()[0].text, "出力ファイルを書き込めないため、印刷を中止しました。");
  EXPECT_EQ(boxes.boxes()[0].caption, "WARNING!");
  EXPECT_TRUE(QFileInfo(chosen + "/inside").isDir());
  // The folder is left as it was, and no leftover output file sits beside it.
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"taken.pdf"});
}

TEST_F(PrintoutTest, CancelledDialogPrintsNothingAndSaysNothing) {
  view->SetKind(14);
  // Returning false stands for Cancel in the print dialog.
  SetPrintDialogHook([](QPrinter&) { return false; });
  MessageBoxHook boxes;
  view->OnPrintFigure();
  EXPECT_TRUE(boxes.boxes().empty());
  // No output file appears at the default path.
  EXPECT_FALSE(QFile::exists(QString::fromStdString(pdfPath)));
}

TEST_F(PrintoutTest, TextsOfTheCanvasHaveGlyphsInTheirFaces) {
  // Menu entries and the progress box use the dialog face; figure labels the Mincho face.
  for (const char* text :
       {"図表の印刷", "Ａ３横定型印刷", "プリント用紙縮小印刷", "プリント出力", "液状化判定システム",
        "プリント中", "液状化判定プリントアウト", "プリンタのページを開始できないため、印刷を中止しました。",
        "出力ファイルを書き込めないため、印刷を中止しました。"}) {
    // Receives the characters the face lacks; it is passed to both checks and not read.
    std::u32string missing;
    EXPECT_TRUE(draw::FaceHasGlyphs("ＭＳ Ｐゴシック", text, &missing)) << text;
    EXPECT_TRUE(draw::FaceHasGlyphs("ＭＳ 明朝", text, &missing)) << text;
  }
}

}  // namespace
