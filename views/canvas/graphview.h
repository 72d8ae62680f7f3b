// SPDX-License-Identifier: MIT
// The window that shows the result figures. It holds the FigureKind (and VariantKind) shown, the
// sheet frame fitted to its client area and the paper mapping through which every figure draws, and
// it is the print job's source when the user prints the figure.
// Painting clears the client area to white and calls the draw routine registered for the kind; a
// kind without a routine shows the white sheet. Escape, Page Up/Down and the arrows reset, zoom and
// pan; the right button offers printing. While a print job draws a figure the mapping is switched to
// the printer between UM_PRINT_MAPPING 1 and 0.
//
// Window messages (platform/gui/usermessages.h), all answered 0: UM_RESET_VIEW fits the sheet of the
// kind to the client area; UM_PRINT_MAPPING switches to (wParam 1) and back from the printer
// mapping; WM_COMMAND 2001-2003 are the print commands of the context menu.
#pragma once

#include <QWidget>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "document/figurekind.h"
#include "platform/drawing/dc.h"
#include "platform/messagebox.h"  // WindowHandle
#include "views/canvas/convertcoord.h"
#include "views/canvas/printout.h"

// Windows key codes of the keys the figure and list windows handle.
namespace vk {
constexpr int kEscape = 27;
constexpr int kPageUp = 33;
constexpr int kPageDown = 34;
constexpr int kLeft = 37;
constexpr int kUp = 38;
constexpr int kRight = 39;
constexpr int kDown = 40;
// The code of a Qt key, 0 for a key without one.
int FromQtKey(int qtKey);
}  // namespace vk

class CGraphViewWindow : public QWidget, public PrintSource {
  Q_OBJECT

 public:
  static constexpr int kCmdPrintFigure = 2001;   // "図表の印刷"
  static constexpr int kCmdPrintA3Fixed = 2002;  // "Ａ３横定型印刷": A3 flag 1, then print
  static constexpr int kCmdPrintReduced = 2003;  // "プリント用紙縮小印刷": A3 flag 0, then print

  // A draw routine: (window, printing 0 screen / 1 printer, context, device rectangle). It sets the
  // window's mapping device rectangle to the rectangle, never its paper frame, and reads the result
  // records itself (the figure library binds the records of the kind when it registers).
  using FigureRoutine =
      std::function<void(CGraphViewWindow& view, int printing, draw::Dc& dc, const draw::Rect& rect)>;
  // Registers the routine of a kind (replacing any earlier one); an empty routine removes it. Kind 12
  // has DrawGraphAll from the start.
  static void RegisterFigureRoutine(FigureKind kind, FigureRoutine routine);
  static bool HasFigureRoutine(FigureKind kind);

  // A hidden child of parent over its client area; reads the printer resolution factors
  // [PRINTER_ADJUST] X_DPI_RATIO and Y_DPI_RATIO from iniPath.
  CGraphViewWindow(QWidget* parent, const std::string& iniPath);
  ~CGraphViewWindow() override;
  // The one figure window, nullptr when there is none.
  static CGraphViewWindow* Instance();

  FigureKind Kind() const { return m_kind; }
  void SetKind(FigureKind kind) { m_kind = kind; }
  VariantKind Variant() const { return m_variant; }
  void SetVariant(VariantKind variant) { m_variant = variant; }
  int A3Flag() const { return m_a3Flag; }
  void SetA3Flag(int flag) { m_a3Flag = flag; }
  int PrintingFlag() const { return m_printing; }
  void SetPrintingFlag(int flag) { m_printing = flag; }
  double XDpiRatio() const { return m_xDpiRatio; }
  double YDpiRatio() const { return m_yDpiRatio; }
  CConvertCoord& Coord() { return m_coord; }
  PaperRect BaseFrame() const { return m_baseFrame; }
  PaperRect PaperFrame();  // the mapping's current paper frame (mm)

  // Handlers (the Qt events and window messages call them; the main frame calls the key handler).
  void OnPaintFigure(draw::Dc& dc, const draw::Rect& client);
  void OnFigureKeyDown(int virtualKey);
  void OnFitPaperFrame();
  void OnPrinterMapping(std::uintptr_t wParam);
  void OnFigureMouseMove();
  void OnCommand(int id);
  void OnPrintFigure();
  void OnPrintA3Fixed();
  void OnPrintReduced();
  // The context menu of the current kind: (command, text).
  std::vector<std::pair<int, std::string>> ContextMenuEntries() const;

  // The draw routine of the kind, or nothing when the kind has none.
  void DrawFigure(int printing, draw::Dc& dc, const draw::Rect& rect);
  // Kind 12, the blank A3 sheet: draws nothing.
  void DrawGraphAll(int printing, draw::Dc& dc, const draw::Rect& rect);

  // PrintSource: the kind's sheet on one page. Portrait for kinds 4, 5, 6, 7, 9, 11 and 20, else
  // landscape; A3 for kind 12 with the A3 flag, else A4. While the job runs the window's painting
  // only clears it and the mapping is the printer's (UM_PRINT_MAPPING).
  QWidget* PrintWidget() override { return this; }
  PrinterDevMode PrintPreset() const override;
  void BeginPrint() override { m_printing = 1; }
  void EndPrint() override { m_printing = 0; }
  bool DrawPrintPage(draw::Dc& dc, const draw::Rect& page, int index) override;

  // Mouse moves hide the toolbar hint (UM_HINT, lParam 0 to the toolbar) while hintShown says one
  // is shown.
  void SetToolbarHint(WindowHandle toolbar, std::function<bool()> hintShown);

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  void SetFrame(const PaperRect& frame);

  CConvertCoord m_coord;
  PaperRect m_baseFrame{0.0, 0.0, 297.0, 210.0};
  PaperRect m_savedFrame{0.0, 0.0, 297.0, 210.0};
  FigureKind m_kind = 1;
  VariantKind m_variant = 0;
  int m_a3Flag = 0;
  int m_printing = 0;
  double m_xDpiRatio = 1.0;
  double m_yDpiRatio = 1.0;
  WindowHandle m_toolbar = nullptr;
  std::function<bool()> m_hintShown;
};

// The sheet frame (mm) of a kind fitted to a client area: A4 portrait (kinds 4, 6, 7, 9, 11, 20)
// and the 124 x 170 mm chart (kind 5) keep their proportions, centred; kind 12 is 0, 0, 420, 297;
// every other kind up to 26 is 0, 0, 297, 210, stretched; a kind above 26 keeps `previous`. A client
// area without width or height gets the sheet unfitted.
PaperRect FitSheetFrame(FigureKind kind, int clientWidth, int clientHeight, const PaperRect& previous);
// The frame after a zoom or pan key (20 % of the frame per step); nullopt for any other key.
std::optional<PaperRect> ZoomPanFrame(int virtualKey, const PaperRect& frame);
// A [PRINTER_ADJUST] ratio: the setting's leading number, 1.0 when it is missing, not a number, not
// finite or not above 0 (a ratio of 0 would make the printer mapping divide by zero).
double PrinterAdjustRatio(const std::string& iniPath, const char* key);
