// SPDX-License-Identifier: MIT
#include "views/canvas/graphview.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <filesystem>
#include <fstream>

#include "platform/drawing/recordingdc.h"
#include "platform/gui/usermessages.h"
#include "platform/gui/windowmessage.h"
#include "tests/platform/gui/guitestapp.h"
#include "views/canvas/printermetrics.h"
#include "views/canvas/printout.h"

namespace {

constexpr double kTol = 1e-9;

void ExpectFrame(const PaperRect& f, double l, double t, double r, double b, double tol,
                 const std::string& what) {
  EXPECT_NEAR(f.left, l, tol) << what;
  EXPECT_NEAR(f.top, t, tol) << what;
  EXPECT_NEAR(f.right, r, tol) << what;
  EXPECT_NEAR(f.bottom, b, tol) << what;
}

TEST(FitSheetFrameTest, SheetsByKindAndClientArea) {
  struct Case {
    FigureKind kind;
    int w, h;
    PaperRect expected;
    double tol;
  };
  const PaperRect previous{1, 2, 3, 4};
  const Case cases[] = {
      {4, 800, 600, {-93, 0, 303, 297}, kTol},
      {4, 300, 600, {0, -61.5, 210, 358.5}, kTol},
      {20, 800, 600, {-93, 0, 303, 297}, kTol},
      {5, 800, 600, {-51.33, 0, 175.33, 170}, 0.005},
      {4, 700, 990, {0, 0, 210, 297}, 1e-6},  // exactly the sheet's ratio
      {14, 800, 600, {0, 0, 297, 210}, kTol},
      {0, 300, 900, {0, 0, 297, 210}, kTol},  // landscape sheets are stretched
      {12, 800, 600, {0, 0, 420, 297}, kTol},
      {27, 800, 600, previous, kTol},
      {-1, 800, 600, previous, kTol},
      {9, 800, 0, {0, 0, 210, 297}, kTol},  // no client height: the sheet unfitted
  };
  for (const Case& c : cases) {
    const PaperRect f = FitSheetFrame(c.kind, c.w, c.h, previous);
    ExpectFrame(f, c.expected.left, c.expected.top, c.expected.right, c.expected.bottom, c.tol,
                "kind " + std::to_string(c.kind) + " " + std::to_string(c.w) + "x" + std::to_string(c.h));
  }
}

TEST(ZoomPanFrameTest, KeysMoveTheFrameByAFifth) {
  struct Case {
    int key;
    PaperRect expected;
  };
  const Case cases[] = {
      {vk::kPageDown, {59.4, 42, 237.6, 168}}, {vk::kPageUp, {-59.4, -42, 356.4, 252}},
      {vk::kLeft, {-59.4, 0, 237.6, 210}},     {vk::kRight, {59.4, 0, 356.4, 210}},
      {vk::kUp, {0, -42, 297, 168}},           {vk::kDown, {0, 42, 297, 252}},
  };
  for (const Case& c : cases) {
    const auto f = ZoomPanFrame(c.key, PaperRect{0, 0, 297, 210});
    ASSERT_TRUE(f.has_value()) << c.key;
    ExpectFrame(*f, c.expected.left, c.expected.top, c.expected.right, c.expected.bottom, 1e-9,
                "key " + std::to_string(c.key));
  }
  EXPECT_FALSE(ZoomPanFrame(65, PaperRect{0, 0, 297, 210}).has_value());
  EXPECT_FALSE(ZoomPanFrame(vk::kEscape, PaperRect{0, 0, 297, 210}).has_value());
}

class GraphViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    GuiTestApp();
    parent = std::make_unique<QWidget>();
    parent->resize(800, 600);
    view = std::make_unique<CGraphViewWindow>(parent.get(), "/nonexistent/VRN24.INI");
  }
  void TearDown() override {
    SetPrintDialogHook({});
    view.reset();
    parent.reset();
  }
  std::unique_ptr<QWidget> parent;
  std::unique_ptr<CGraphViewWindow> view;
};

TEST_F(GraphViewTest, ConstructionState) {
  EXPECT_EQ(CGraphViewWindow::Instance(), view.get());
  EXPECT_FALSE(view->isVisible());
  EXPECT_EQ(view->Kind(), 1);
  EXPECT_EQ(view->A3Flag(), 0);
  EXPECT_EQ(view->PrintingFlag(), 0);
  ExpectFrame(view->PaperFrame(), 0, 0, 297, 210, kTol, "initial frame");
  EXPECT_DOUBLE_EQ(view->XDpiRatio(), 1.0);  // no INI file: the default
  EXPECT_EQ(view->size(), QSize(800, 600));
}

TEST_F(GraphViewTest, ResetViewFitsAndEscapeReturnsToTheLastFit) {
  view->SetKind(4);
  EXPECT_EQ(SendMessage(HandleOf(view.get()), UM_RESET_VIEW), 0);
  ExpectFrame(view->PaperFrame(), -93, 0, 303, 297, kTol, "fitted");
  view->OnFigureKeyDown(vk::kPageDown);
  view->OnFigureKeyDown(vk::kLeft);
  EXPECT_LT(view->PaperFrame().right - view->PaperFrame().left, 396.0 - 1.0);
  view->resize(300, 600);  // a resize does not refit
  view->OnFigureKeyDown(vk::kEscape);
  ExpectFrame(view->PaperFrame(), -93, 0, 303, 297, kTol, "after escape");
  view->OnFigureKeyDown('A');  // ignored
  ExpectFrame(view->PaperFrame(), -93, 0, 303, 297, kTol, "after another key");
}

TEST_F(GraphViewTest, PrinterMappingIsTrueScaleAndGivesTheZoomBack) {
  // A4 landscape at 600 dpi, full page.
  g_PrinterMetrics = MeasurePrinter(draw::DeviceCaps{600, 600, 7016, 4961, 297, 210, 3, -1, 24}, 1.0, 1.0);
  view->SetKind(14);
  SendMessage(HandleOf(view.get()), UM_RESET_VIEW);
  view->OnFigureKeyDown(vk::kPageDown);
  const PaperRect zoomed = view->PaperFrame();
  SendMessage(HandleOf(view.get()), UM_PRINT_MAPPING, 1);
  ExpectFrame(view->PaperFrame(), 0, 0, 7016 * 25.4 / 600, 4961 * 25.4 / 600, 1e-9, "printer");
  // 10 mm of paper is 236 printer dots.
  SetDeviceRect(view->Coord(), draw::Rect{0, 0, 7016, 4961});
  EXPECT_EQ(ToDevice(view->Coord(), 10, 10), (draw::Point{236, 236}));
  SendMessage(HandleOf(view.get()), UM_PRINT_MAPPING, 0);
  ExpectFrame(view->PaperFrame(), zoomed.left, zoomed.top, zoomed.right, zoomed.bottom, kTol, "back");

  // The blank sheet printed reduced keeps the frame on screen.
  view->SetKind(12);
  SendMessage(HandleOf(view.get()), UM_RESET_VIEW);
  view->SetA3Flag(0);
  SendMessage(HandleOf(view.get()), UM_PRINT_MAPPING, 1);
  ExpectFrame(view->PaperFrame(), 0, 0, 420, 297, kTol, "reduced A3");
  SendMessage(HandleOf(view.get()), UM_PRINT_MAPPING, 0);
  ExpectFrame(view->PaperFrame(), 0, 0, 420, 297, kTol, "reduced A3 back");
}

TEST_F(GraphViewTest, PaintDispatchesToTheKindsRoutineExceptWhilePrinting) {
  int calls = 0;
  CGraphViewWindow::RegisterFigureRoutine(
      14, [&calls](CGraphViewWindow& v, int printing, draw::Dc& dc, const draw::Rect& rect) {
        ++calls;
        EXPECT_EQ(printing, 0);
        SetDeviceRect(v.Coord(), rect);
        const draw::Point a = ToDevice(v.Coord(), 0, 0), b = ToDevice(v.Coord(), 297, 210);
        dc.MoveTo(a.x, a.y);
        dc.LineTo(b.x, b.y);
      });
  view->SetKind(14);
  draw::RecordingDc dc(draw::DeviceCaps{});
  view->OnPaintFigure(dc, draw::Rect{0, 0, 800, 600});
  ASSERT_EQ(dc.records().size(), 2u);
  EXPECT_EQ(dc.records()[0].kind, draw::RecordKind::Fill);
  EXPECT_EQ(dc.records()[0].colour, draw::kWhite);
  EXPECT_EQ(dc.records()[1].points, (std::vector<draw::Point>{{0, 0}, {800, 600}}));

  dc.clear();
  view->SetPrintingFlag(1);
  view->OnPaintFigure(dc, draw::Rect{0, 0, 800, 600});
  EXPECT_EQ(dc.records().size(), 1u);  // white only
  view->SetPrintingFlag(0);

  dc.clear();
  view->SetKind(3);  // no routine yet: a white sheet
  view->OnPaintFigure(dc, draw::Rect{0, 0, 800, 600});
  EXPECT_EQ(dc.records().size(), 1u);
  EXPECT_EQ(calls, 1);
  CGraphViewWindow::RegisterFigureRoutine(14, {});
  EXPECT_FALSE(CGraphViewWindow::HasFigureRoutine(14));
  EXPECT_TRUE(CGraphViewWindow::HasFigureRoutine(12));
}

TEST_F(GraphViewTest, ContextMenuByKindAndCommandsReachThePrintJob) {
  view->SetKind(12);
  auto entries = view->ContextMenuEntries();
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0], (std::pair<int, std::string>{2002, "Ａ３横定型印刷"}));
  EXPECT_EQ(entries[1], (std::pair<int, std::string>{2003, "プリント用紙縮小印刷"}));
  view->SetKind(14);
  entries = view->ContextMenuEntries();
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0], (std::pair<int, std::string>{2001, "図表の印刷"}));

  int dialogs = 0;
  SetPrintDialogHook([&dialogs](QPrinter&) {
    ++dialogs;
    return false;  // the user cancels
  });
  view->SetKind(12);
  SendMessage(HandleOf(view.get()), WM_COMMAND, 2002);
  EXPECT_EQ(view->A3Flag(), 1);
  SendMessage(HandleOf(view.get()), WM_COMMAND, 2003);
  EXPECT_EQ(view->A3Flag(), 0);
  SendMessage(HandleOf(view.get()), WM_COMMAND, 2001);
  EXPECT_EQ(dialogs, 3);
  EXPECT_EQ(view->PrintingFlag(), 0);
}

TEST_F(GraphViewTest, WidgetPaintsWhiteThenTheFigureAndKeysReachTheFrame) {
  CGraphViewWindow::RegisterFigureRoutine(
      14, [](CGraphViewWindow& v, int, draw::Dc& dc, const draw::Rect& rect) {
        SetDeviceRect(v.Coord(), rect);
        const draw::Point a = ToDevice(v.Coord(), 0, 105),
                          b = ToDevice(v.Coord(), 297, 105);  // across the middle
        dc.MoveTo(a.x, a.y);
        dc.LineTo(b.x, b.y);
      });
  view->SetKind(14);
  SendMessage(HandleOf(view.get()), UM_RESET_VIEW);
  QImage image(800, 600, QImage::Format_RGB32);
  image.fill(Qt::red);
  view->render(&image);
  EXPECT_EQ(image.pixel(10, 10), qRgb(255, 255, 255));
  EXPECT_EQ(image.pixel(400, 300), qRgb(0, 0, 0));

  QKeyEvent pageDown(QEvent::KeyPress, Qt::Key_PageDown, Qt::NoModifier);
  QCoreApplication::sendEvent(view.get(), &pageDown);
  ExpectFrame(view->PaperFrame(), 59.4, 42, 237.6, 168, 1e-9, "page down key");
  QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QCoreApplication::sendEvent(view.get(), &escape);
  ExpectFrame(view->PaperFrame(), 0, 0, 297, 210, 1e-9, "escape key");
  CGraphViewWindow::RegisterFigureRoutine(14, {});
}

class MessageRecorder : public QWidget {
 public:
  std::vector<std::pair<unsigned, std::intptr_t>> received;

 protected:
  bool event(QEvent* e) override {
    if (auto* m = WindowMessageEvent::From(e)) {
      received.emplace_back(m->message(), m->lParam());
      return true;
    }
    return QWidget::event(e);
  }
};

TEST_F(GraphViewTest, MouseMoveHidesAShownToolbarHint) {
  MessageRecorder toolbar;  // constructed after the application
  bool shown = false;
  view->SetToolbarHint(HandleOf(&toolbar), [&shown] { return shown; });
  view->OnFigureMouseMove();
  EXPECT_TRUE(toolbar.received.empty());
  shown = true;
  view->OnFigureMouseMove();
  ASSERT_EQ(toolbar.received.size(), 1u);
  EXPECT_EQ(toolbar.received[0], (std::pair<unsigned, std::intptr_t>{UM_HINT, 0}));
}

TEST(PrinterAdjustRatioTest, NumbersAreTakenAndEverythingElseIsOne) {
  GuiTestApp();
  QTemporaryDir dir;
  const std::string path = dir.filePath("VRN24.INI").toStdString();
  struct Case {
    const char* value;
    double expected;
  };
  const Case cases[] = {{"1.02", 1.02}, {"0.98 ", 0.98}, {"abc", 1.0}, {"0", 1.0}, {"-2", 1.0}, {"", 1.0}};
  for (const Case& c : cases) {
    std::ofstream(path, std::ios::trunc) << "[PRINTER_ADJUST]\r\nX_DPI_RATIO=" << c.value << "\r\n";
    EXPECT_DOUBLE_EQ(PrinterAdjustRatio(path, "X_DPI_RATIO"), c.expected) << c.value;
    EXPECT_DOUBLE_EQ(PrinterAdjustRatio(path, "Y_DPI_RATIO"), 1.0);
  }
  EXPECT_DOUBLE_EQ(PrinterAdjustRatio(dir.filePath("missing.ini").toStdString(), "X_DPI_RATIO"), 1.0);
}

}  // namespace
