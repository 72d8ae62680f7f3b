// SPDX-License-Identifier: MIT
// The window that shows a result list: an A4 portrait page (210 x 297 mm) mapped onto the width of
// its client area, scrolled with the vertical scroll bar or the mouse wheel over the page (position
// 0-100, 5.94 device units per step whatever the window size), zoomed and panned with the keys
// (Escape resets, Page Up/Down zoom out/in by 40 %, the arrows pan by a fifth of the frame). The
// right button offers "ﾘｽﾄﾌｧｲﾙに保存" (3001: UM_EXPORT_LIST to the main frame, whose handler writes
// the file) and "図表の印刷" (3002: the print job). Painting fills the client area white and calls
// the list painter of the kind; the print job calls the same painter on the printer. A kind without
// a list sheet (12 and 20, which the toolbar toggle can show) has an empty page and nothing to save
// or print: both commands do nothing and the popup menu does not open.
//
// Every key that reaches the window is consumed here: an unhandled one is not passed on, because
// the main frame forwards its own keys to this window.
//
// Window messages (platform/gui/usermessages.h), all answered 0: UM_RESET_VIEW (a list chosen)
// restores the whole page and the normal text size and scrolls to the page's top; WM_COMMAND 3001,
// 3002.
#pragma once

#include <QWidget>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "document/figurekind.h"
#include "platform/drawing/dc.h"
#include "platform/messagebox.h"  // WindowHandle
#include "views/canvas/convertcoord.h"
#include "views/canvas/printout.h"

class QScrollBar;

class CListViewWindow : public QWidget, public ListPrintSource {
  Q_OBJECT

 public:
  static constexpr int kCmdSaveList = 3001;   // "ﾘｽﾄﾌｧｲﾙに保存"
  static constexpr int kCmdPrintList = 3002;  // "図表の印刷"
  static constexpr double kScrollUnit = 5.94;  // device units per scroll position

  // A hidden child over parent's client area, showing kind 1.
  explicit CListViewWindow(QWidget* parent);
  ~CListViewWindow() override;

  FigureKind Kind() const { return m_kind; }
  void SetKind(FigureKind kind) { m_kind = kind; }
  VariantKind Variant() const { return m_variant; }
  void SetVariant(VariantKind variant) { m_variant = variant; }
  int ZoomStep() const { return m_zoomStep; }
  double ScrollOffset() const { return m_scrollOffset; }
  int ScrollPosition() const;
  CConvertCoord& Coord() { return m_coord; }
  PaperRect PaperFrame();  // the mapping's paper frame (mm)

  // The client area beside the scroll bar, and the page's device rectangle in it.
  draw::Rect ClientRect() const;
  draw::Rect PageRect() const;

  // Handlers (the Qt events and window messages call them).
  void OnPaintList(draw::Dc& dc, const draw::Rect& client);
  void OnListScroll(int position);  // the scroll bar moved to position (clamped to 0-100)
  void OnListKeyDown(int virtualKey);
  void OnResetListPage();
  void OnCommand(int id);
  void OnSaveListFile();
  void OnPrintList();
  std::vector<std::pair<int, std::string>> ContextMenuEntries() const;
  // Mouse moves hide the toolbar hint (UM_HINT, lParam 0 to the toolbar) while hintShown says one
  // is shown.
  void SetToolbarHint(WindowHandle toolbar, std::function<bool()> hintShown);

  // The painter of the kind: printing 0 on screen into the page rectangle, 1 on the printer into
  // the printable rectangle; page is the printed page (0-based).
  void DrawList(int printing, draw::Dc& dc, const draw::Rect& rect, int page);

  // ListPrintSource.
  FigureKind ListKind() const override { return m_kind; }
  void DrawListPage(draw::Dc& dc, const draw::Rect& printable, int judgePage) override;
  int ListPageCount() const override;

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

 private:
  void SetFrame(const PaperRect& frame);

  CConvertCoord m_coord;
  PaperRect m_basePage{0.0, 0.0, 210.0, 297.0};
  double m_scrollOffset = 0.0;
  int m_zoomStep = 0;
  FigureKind m_kind = figure::kRoadH8;
  VariantKind m_variant = 0;
  QScrollBar* m_scrollBar = nullptr;
  WindowHandle m_toolbar = nullptr;
  std::function<bool()> m_hintShown;
};
