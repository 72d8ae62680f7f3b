// SPDX-License-Identifier: MIT
#include "views/canvas/printout.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>

#include "platform/drawing/qtdc.h"
#include "platform/gui/dialogtemplate.h"
#include "platform/gui/usermessages.h"
#include "platform/gui/windowmessage.h"
#include "platform/messagebox.h"
#include "views/canvas/graphview.h"
#include "views/canvas/mainwindowsize.h"
#include "views/canvas/printermetrics.h"

namespace {

const char* const kDocumentName = "液状化判定プリントアウト";
const char* const kWarningCaption = "WARNING!";
const char* const kPageFailedText = "プリンタのページを開始できないため、印刷を中止しました。";

PrintDialogHook& DialogHook() {
  static PrintDialogHook hook;
  return hook;
}

// 1 from just before the progress box appears until Cancel is pressed.
int g_printInProgress = 0;
// The page of a list job that is not a judgement sheet, 0 for the first.
int g_listPage = 0;

bool IsPortraitFigure(FigureKind kind) {
  using namespace figure;
  return kind == kPortChart || kind == kFireStage1Chart || kind == kFireStage1Figure ||
         kind == kFireStage1Sheet || kind == kFireNewSheet || kind == kReclaimChart || kind == kBuildCompact;
}

void ApplyDevMode(QPrinter& printer, const PrinterDevMode& mode) {
  if (mode.paperSize)
    printer.setPageSize(QPageSize(*mode.paperSize == kPaperA3 ? QPageSize::A3 : QPageSize::A4));
  if (mode.orientation)
    printer.setPageOrientation(*mode.orientation == kOrientationPortrait ? QPageLayout::Portrait
                                                                         : QPageLayout::Landscape);
}

bool RunPrintDialog(QPrinter& printer, QWidget* view) {
  if (DialogHook()) return DialogHook()(printer);
  QPrintDialog dialog(&printer, view);
  dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
  dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
  dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
  dialog.setOption(QAbstractPrintDialog::PrintCollateCopies, true);
  return dialog.exec() == QDialog::Accepted;
}

// The progress box "PRINT_ABORT", centred on the main window area and kept on top.
std::unique_ptr<TemplateDialog> MakeProgressBox(QWidget* owner) {
  DialogTemplate t;
  t.width = 158;
  t.height = 67;
  t.caption = "プリント出力";
  t.fontFace = "ＭＳ Ｐゴシック";
  t.fontPointSize = 9;
  t.controls = {
      {100, DialogControlKind::CenterText, "液状化判定システム", 0, 10, 158, 8},
      {101, DialogControlKind::CenterText, "プリント中", 0, 25, 158, 8},
      {dlgid::kCancel, DialogControlKind::DefaultPushButton, "Cancel", 60, 43, 43, 14},
  };
  auto box = std::make_unique<TemplateDialog>(t, owner);
  box->setWindowFlag(Qt::WindowStaysOnTopHint, true);
  box->setModal(false);
  QObject::connect(box.get(), &QDialog::finished, [](int) { g_printInProgress = 0; });
  box->move((g_MainWindowWidth - box->width()) / 2, (g_MainWindowHeight - box->height()) / 2);
  return box;
}

// Draws the pages on the printer; false when a page could not be started.
bool RunPages(QWidget* view, QPrinter& printer) {
  QPainter painter;
  if (!painter.begin(&printer)) return false;
  bool pageFailed = false;
  {
    draw::QtDc dc(painter, PrinterCaps(printer));
    if (g_printInProgress == 0) {
      printer.abort();
    } else {
      bool more = RenderFirstPrintPage(view, dc);
      while (more) {
        if (!printer.newPage()) {
          pageFailed = true;
          break;
        }
        more = RenderNextPrintPage(view, dc);
        if (g_printInProgress == 0) {
          printer.abort();
          break;
        }
      }
    }
  }
  if (pageFailed) printer.abort();
  painter.end();
  return !pageFailed;
}

}  // namespace

void SetPrintDialogHook(PrintDialogHook hook) { DialogHook() = std::move(hook); }

bool IsTwoPageList(FigureKind kind) {
  using namespace figure;
  switch (kind) {
    case kRoadH8:
    case kPort:
    case kRoadH14Level2:
    case kRoadH24Level1:
    case kRoadH24Level2:
    case kGasBoth:
    case kGasLevel1:
    case kGasLevel2:
    case kRoadH29Level1:
    case kRoadH29Level2:
    case kPlantBoth:
    case kPlantLevel1:
    case kPlantLevel2:
      return false;
    default:
      return true;
  }
}

draw::DeviceCaps PrinterCaps(QPrinter& printer) {
  draw::DeviceCaps caps = draw::CapsOf(printer);
  if (printer.colorMode() == QPrinter::GrayScale) {
    caps.planes = 1;
    caps.numColors = 2;
  } else {
    caps.planes = 3;
    caps.numColors = -1;
  }
  return caps;
}

PrinterDevMode MakePrinterDevMode(QWidget* view, FigureKind kind) {
  const QPrinter defaults;
  if (!defaults.isValid()) throw std::runtime_error("FAIL TO GET DEFAULT PRINTER INFO");
  PrinterDevMode mode;
  if (view && dynamic_cast<CGraphViewWindow*>(view)) {
    mode.orientation = IsPortraitFigure(kind) ? kOrientationPortrait : kOrientationLandscape;
    const CGraphViewWindow* figure = static_cast<CGraphViewWindow*>(view);
    mode.paperSize = (kind == figure::kBlankA3 && figure->A3Flag()) ? kPaperA3 : kPaperA4;
  } else if (view && dynamic_cast<ListPrintSource*>(view)) {
    mode.paperSize = kPaperA4;
    mode.orientation = kOrientationPortrait;
  }
  return mode;
}

bool RenderFirstPrintPage(QWidget* view, draw::Dc& dc) {
  const draw::Rect page{0, 0, g_PrinterMetrics.printableWidth, g_PrinterMetrics.printableHeight};
  if (auto* figure = dynamic_cast<CGraphViewWindow*>(view)) {
    SendMessage(HandleOf(figure), UM_PRINT_MAPPING, 1, 0);
    figure->DrawFigure(1, dc, page);
    SendMessage(HandleOf(figure), UM_PRINT_MAPPING, 0, 0);
    return false;
  }
  if (auto* list = dynamic_cast<ListPrintSource*>(view)) {
    const bool twoPages = IsTwoPageList(list->ListKind());
    g_listPage = 0;
    list->DrawListPage(dc, page, twoPages ? 1 : 0);
    return twoPages || list->ListPageCount() > 1;
  }
  return false;
}

bool RenderNextPrintPage(QWidget* view, draw::Dc& dc) {
  const draw::Rect page{0, 0, g_PrinterMetrics.printableWidth, g_PrinterMetrics.printableHeight};
  auto* list = dynamic_cast<ListPrintSource*>(view);
  if (!list) return false;
  if (IsTwoPageList(list->ListKind())) {
    // Page 2 and following: the results, after any continued layer table (the list's page count).
    g_listPage = std::max(g_listPage + 1, 2);
    list->DrawListPage(dc, page, g_listPage);
    return g_listPage < list->ListPageCount();
  }
  list->DrawListPage(dc, page, ++g_listPage);
  return g_listPage + 1 < list->ListPageCount();
}

void PrintView(QWidget* view) {
  CGraphViewWindow* figure = CGraphViewWindow::Instance();
  PrinterDevMode mode;
  try {
    mode = MakePrinterDevMode(view, figure ? figure->Kind() : 1);
  } catch (const std::exception& e) {
    ShowMessageBox(nullptr, e.what(), kWarningCaption, mb::kOk);
    return;
  }
  QPrinter printer(QPrinter::HighResolution);
  ApplyDevMode(printer, mode);
  printer.setDocName(QString::fromUtf8(kDocumentName));
  // Millimetre 0, 0 of the paper is the corner of the sheet, so nothing is shifted by a margin.
  printer.setFullPage(true);
  printer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
  if (!RunPrintDialog(printer, view)) return;

  g_PrinterMetrics = MeasurePrinter(PrinterCaps(printer), figure ? figure->XDpiRatio() : 1.0,
                                    figure ? figure->YDpiRatio() : 1.0);
  if (figure) figure->SetPrintingFlag(1);
  g_printInProgress = 1;
  std::unique_ptr<TemplateDialog> progress = MakeProgressBox(view);
  progress->show();
  if (view) view->setEnabled(false);

  const bool printed = RunPages(view, printer);

  if (view) view->setEnabled(true);
  progress.reset();
  g_printInProgress = 0;
  if (figure) figure->SetPrintingFlag(0);
  // A page that cannot be started ends the job; the user is told instead of left guessing.
  if (!printed)
    ShowMessageBox(HandleOf(view), kPageFailedText, kWarningCaption, mb::kOk | mb::kIconExclamation);
}
