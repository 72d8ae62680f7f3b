// SPDX-License-Identifier: MIT
// The print job of the figure window and the result list window: anything that implements
// PrintSource. It presets orientation and paper by what the source shows, lets the user confirm or
// change the printer in the print dialog (a PDF file is a printer like any other), measures it
// (g_PrinterMetrics, with the [PRINTER_ADJUST] ratios of g_PrinterAdjust), and has the source draw
// its pages with the same routines as the screen. Figures print at true scale: paper millimetre 0, 0
// is the top-left corner of the sheet and one paper millimetre is one millimetre on the page (times
// the ratios). List sheets map their 210 x 297 mm page onto the whole page themselves.
//
// The job renders its pages with the source's window disabled and its progress box modal, so that no
// other window takes input meanwhile: after each page the box takes its events, and its Cancel ends
// the job there (no further page is drawn, no message). A PDF file is written beside the chosen
// one and takes its place only when every page is in it, so a cancelled or failed job leaves no half
// document and the chosen file as it was; a printer of the system still receives the pages drawn
// before Cancel, since a document it has started cannot be withdrawn. Failures are shown in a
// message box captioned "WARNING!".
#pragma once

#include <functional>
#include <optional>

#include "document/figurekind.h"
#include "platform/drawing/dc.h"

class QPrinter;
class QWidget;

// Preset of the print dialog: orientation 1 portrait / 2 landscape, paper 8 A3 / 9 A4. An empty
// field is left as the printer has it.
struct PrinterDevMode {
  std::optional<int> orientation;
  std::optional<int> paperSize;
};
constexpr int kOrientationPortrait = 1;
constexpr int kOrientationLandscape = 2;
constexpr int kPaperA3 = 8;
constexpr int kPaperA4 = 9;

// What the print job prints: the figure window, the list window.
class PrintSource {
 public:
  virtual ~PrintSource() = default;
  // The window the job disables while it prints and over which its boxes open; may be null.
  virtual QWidget* PrintWidget() = 0;
  // Orientation and paper the print dialog starts with.
  virtual PrinterDevMode PrintPreset() const = 0;
  // Called after the dialog was confirmed, before the first page, and once the job has ended
  // (printed, cancelled or failed).
  virtual void BeginPrint() {}
  virtual void EndPrint() {}
  // Draws page `index` (0 = the first) on the printer into `page`, the printable area in printer
  // dots (0, 0, printable width, printable height); true when another page follows.
  virtual bool DrawPrintPage(draw::Dc& dc, const draw::Rect& page, int index) = 0;
};

// What the print job needs of the result list window, which implements it: A4 portrait, and two
// pages for the judgement sheets (IsTwoPageList), ListPageCount() pages for every other list.
class ListPrintSource : public PrintSource {
 public:
  // The FigureKind of the list shown.
  virtual FigureKind ListKind() const = 0;
  // Draws the list painter of the kind on the printer (printing 1) into the device rectangle:
  // for the judgement sheets the printed page counted from 1 (the layer data, then the results,
  // page 2 unless the layer table is longer than a page); for every other list the printed page, 0
  // for the first.
  virtual void DrawListPage(draw::Dc& dc, const draw::Rect& printable, int judgePage) = 0;
  // Printed pages of a list (a long table continues on further pages); for a judgement sheet the
  // number of the last judgePage.
  virtual int ListPageCount() const { return 1; }

  // The list window itself when it is a QWidget.
  QWidget* PrintWidget() override;
  PrinterDevMode PrintPreset() const override;
  bool DrawPrintPage(draw::Dc& dc, const draw::Rect& page, int index) override;
};

// The preset of source (nothing for a null source). Throws std::runtime_error("FAIL TO GET DEFAULT
// PRINTER INFO") when the printer settings cannot be read.
PrinterDevMode MakePrinterDevMode(const PrintSource* source);

// Prints what source shows. Returns when the job is done, cancelled or has failed.
void PrintView(PrintSource* source);

// True for the list kinds that print as two pages (every list but 1, 3, 14-19, 21, 22, 24-26).
bool IsTwoPageList(FigureKind kind);

// Stands in for the print dialog: called with the preset printer, returns true to print (tests
// point the printer at a PDF file). An empty hook restores the dialog.
using PrintDialogHook = std::function<bool(QPrinter& printer)>;
void SetPrintDialogHook(PrintDialogHook hook);

// Capabilities of a printer as the figures see them: its resolution and page in printer dots, 3
// planes for a colour printer and 1 plane of 2 colours for a grey-scale one.
draw::DeviceCaps PrinterCaps(QPrinter& printer);
