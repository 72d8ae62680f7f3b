// SPDX-License-Identifier: MIT
#include "views/canvas/graphview.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <cmath>
#include <map>

#include "platform/cnumber.h"
#include "platform/drawing/qtdc.h"
#include "platform/gui/popupmenu.h"
#include "platform/gui/usermessages.h"
#include "platform/gui/windowmessage.h"
#include "platform/inifile.h"
#include "views/canvas/printermetrics.h"
#include "views/canvas/printout.h"

namespace vk {
int FromQtKey(int qtKey) {
  switch (qtKey) {
    case Qt::Key_Escape:
      return kEscape;
    case Qt::Key_PageUp:
      return kPageUp;
    case Qt::Key_PageDown:
      return kPageDown;
    case Qt::Key_Left:
      return kLeft;
    case Qt::Key_Up:
      return kUp;
    case Qt::Key_Right:
      return kRight;
    case Qt::Key_Down:
      return kDown;
    default:
      return 0;
  }
}
}  // namespace vk

namespace {

constexpr std::size_t kIniValueBuffer = 10242;
constexpr double kPortraitRatio = 0.7070707070707071;  // 210 / 297
constexpr double kChartRatio = 0.7294117647058823;     // 124 / 170

CGraphViewWindow* g_instance = nullptr;

std::map<FigureKind, CGraphViewWindow::FigureRoutine>& Routines() {
  static std::map<FigureKind, CGraphViewWindow::FigureRoutine> routines = {
      {figure::kBlankA3, [](CGraphViewWindow& view, int printing, draw::Dc& dc,
                            const draw::Rect& rect) { view.DrawGraphAll(printing, dc, rect); }},
  };
  return routines;
}

// Portrait sheets fitted to the window with their proportions kept (the chart of kind 5 has its own).
bool IsPortraitKind(FigureKind kind) {
  return kind == figure::kPortChart || kind == figure::kFireStage1Figure ||
         kind == figure::kFireStage1Sheet || kind == figure::kFireNewSheet || kind == figure::kReclaimChart ||
         kind == figure::kBuildCompact;
}

// A sheet of width x height mm centred in the client area with its proportions kept.
PaperRect FitPortrait(double width, double height, double sheetRatio, double r) {
  PaperRect frame;
  if (r > sheetRatio) {
    const double c = (height * r - width) / 2.0;
    frame = {-c, 0.0, height * r - c, height};
  } else {
    const double c = (width / r - height) / 2.0;
    frame = {0.0, -c, width, width / r - c};
  }
  return frame;
}

}  // namespace

PaperRect FitSheetFrame(FigureKind kind, int clientWidth, int clientHeight, const PaperRect& previous) {
  if (kind < 0 || kind >= figure::kCount) return previous;
  if (kind == figure::kBlankA3) return PaperRect{0.0, 0.0, 420.0, 297.0};
  const bool portrait = IsPortraitKind(kind);
  if (!portrait && kind != figure::kFireStage1Chart) return PaperRect{0.0, 0.0, 297.0, 210.0};
  const double width = portrait ? 210.0 : 124.0;
  const double height = portrait ? 297.0 : 170.0;
  // A client area of no size has no ratio: show the sheet itself.
  if (clientWidth <= 0 || clientHeight <= 0) return PaperRect{0.0, 0.0, width, height};
  const double r = static_cast<double>(clientWidth) / static_cast<double>(clientHeight);
  return FitPortrait(width, height, portrait ? kPortraitRatio : kChartRatio, r);
}

std::optional<PaperRect> ZoomPanFrame(int virtualKey, const PaperRect& f) {
  const double w = 0.2 * (f.right - f.left);
  const double h = 0.2 * (f.top - f.bottom);  // negative for a frame whose top is above its bottom
  PaperRect n = f;
  switch (virtualKey) {
    case vk::kPageUp:
      n.left -= w, n.right += w, n.top += h, n.bottom -= h;
      break;
    case vk::kPageDown:
      n.left += w, n.right -= w, n.top -= h, n.bottom += h;
      break;
    case vk::kLeft:
      n.left -= w, n.right -= w;
      break;
    case vk::kRight:
      n.left += w, n.right += w;
      break;
    case vk::kUp:
      n.top += h, n.bottom += h;
      break;
    case vk::kDown:
      n.top -= h, n.bottom -= h;
      break;
    default:
      return std::nullopt;
  }
  return n;
}

double PrinterAdjustRatio(const std::string& iniPath, const char* key) {
  const std::string text = ini::ReadString("PRINTER_ADJUST", key, "1.0", kIniValueBuffer, iniPath);
  const double ratio = cnum::ToDouble(text);
  return std::isfinite(ratio) && ratio > 0.0 ? ratio : 1.0;
}

void CGraphViewWindow::RegisterFigureRoutine(FigureKind kind, FigureRoutine routine) {
  if (routine)
    Routines()[kind] = std::move(routine);
  else
    Routines().erase(kind);
}

bool CGraphViewWindow::HasFigureRoutine(FigureKind kind) { return Routines().count(kind) != 0; }

CGraphViewWindow::CGraphViewWindow(QWidget* parent, const std::string& iniPath) : QWidget(parent) {
  setAttribute(Qt::WA_OpaquePaintEvent);  // the paint handler covers the whole client area
  setFocusPolicy(Qt::StrongFocus);
  setMouseTracking(true);
  if (parent) setGeometry(parent->rect());
  hide();
  m_xDpiRatio = PrinterAdjustRatio(iniPath, "X_DPI_RATIO");
  m_yDpiRatio = PrinterAdjustRatio(iniPath, "Y_DPI_RATIO");
  m_kind = 1;
  m_a3Flag = 0;
  m_baseFrame = PaperRect{0.0, 0.0, 297.0, 210.0};
  SetFrame(m_baseFrame);
  m_printing = 0;
  g_instance = this;
  g_PrinterAdjust = PrinterAdjust{m_xDpiRatio, m_yDpiRatio};
}

CGraphViewWindow::~CGraphViewWindow() {
  if (g_instance != this) return;
  g_instance = nullptr;
  g_PrinterAdjust = PrinterAdjust{};
}

CGraphViewWindow* CGraphViewWindow::Instance() { return g_instance; }

void CGraphViewWindow::SetFrame(const PaperRect& frame) { SetPaperFrame(m_coord, frame); }

PaperRect CGraphViewWindow::PaperFrame() { return PaperFrameOf(m_coord); }

void CGraphViewWindow::OnPaintFigure(draw::Dc& dc, const draw::Rect& client) {
  dc.FillRect(client, draw::kWhite);
  // While a job prints, the mapping belongs to the printer: only clear the window.
  if (m_printing) return;
  DrawFigure(0, dc, client);
}

void CGraphViewWindow::DrawFigure(int printing, draw::Dc& dc, const draw::Rect& rect) {
  auto it = Routines().find(m_kind);
  if (it == Routines().end()) return;
  it->second(*this, printing, dc, rect);
}

void CGraphViewWindow::DrawGraphAll(int, draw::Dc&, const draw::Rect&) {}

void CGraphViewWindow::OnFigureKeyDown(int virtualKey) {
  if (virtualKey == vk::kEscape) {
    SetFrame(m_baseFrame);
    update();
    return;
  }
  const std::optional<PaperRect> frame = ZoomPanFrame(virtualKey, PaperFrame());
  if (!frame) return;
  SetFrame(*frame);
  update();
}

void CGraphViewWindow::OnFitPaperFrame() {
  m_baseFrame = FitSheetFrame(m_kind, width(), height(), m_baseFrame);
  SetFrame(m_baseFrame);
}

void CGraphViewWindow::OnPrinterMapping(std::uintptr_t wParam) {
  if (wParam == 1) {
    m_savedFrame = PaperFrame();
    if (m_kind == figure::kBlankA3 && m_a3Flag != 1) return;  // the framed sheet is reduced onto the page
    const PrinterMetrics& m = g_PrinterMetrics;
    if (m.pixelsPerCmX <= 0.0 || m.pixelsPerCmY <= 0.0) return;
    SetFrame(PaperRect{0.0, 0.0, m.printableWidth * 10.0 / m.pixelsPerCmX,
                       m.printableHeight * 10.0 / m.pixelsPerCmY});
  } else {
    SetFrame(m_savedFrame);
  }
}

void CGraphViewWindow::SetToolbarHint(WindowHandle toolbar, std::function<bool()> hintShown) {
  m_toolbar = toolbar;
  m_hintShown = std::move(hintShown);
}

void CGraphViewWindow::OnFigureMouseMove() {
  if (m_toolbar && m_hintShown && m_hintShown()) SendMessage(m_toolbar, UM_HINT, 0, 0);
}

std::vector<std::pair<int, std::string>> CGraphViewWindow::ContextMenuEntries() const {
  if (m_kind == figure::kBlankA3)
    return {{kCmdPrintA3Fixed, "Ａ３横定型印刷"}, {kCmdPrintReduced, "プリント用紙縮小印刷"}};
  return {{kCmdPrintFigure, "図表の印刷"}};
}

void CGraphViewWindow::OnCommand(int id) {
  switch (id) {
    case kCmdPrintFigure:
      OnPrintFigure();
      break;
    case kCmdPrintA3Fixed:
      OnPrintA3Fixed();
      break;
    case kCmdPrintReduced:
      OnPrintReduced();
      break;
    default:
      break;
  }
}

PrinterDevMode CGraphViewWindow::PrintPreset() const {
  PrinterDevMode mode;
  const bool portrait = IsPortraitKind(m_kind) || m_kind == figure::kFireStage1Chart;
  mode.orientation = portrait ? kOrientationPortrait : kOrientationLandscape;
  mode.paperSize = (m_kind == figure::kBlankA3 && m_a3Flag) ? kPaperA3 : kPaperA4;
  return mode;
}

bool CGraphViewWindow::DrawPrintPage(draw::Dc& dc, const draw::Rect& page, int) {
  SendMessage(HandleOf(this), UM_PRINT_MAPPING, 1, 0);
  DrawFigure(1, dc, page);
  SendMessage(HandleOf(this), UM_PRINT_MAPPING, 0, 0);
  return false;
}

void CGraphViewWindow::OnPrintFigure() { PrintView(this); }

void CGraphViewWindow::OnPrintA3Fixed() {
  m_a3Flag = 1;
  PrintView(this);
}

void CGraphViewWindow::OnPrintReduced() {
  m_a3Flag = 0;
  PrintView(this);
}

bool CGraphViewWindow::event(QEvent* event) {
  if (auto* message = WindowMessageEvent::From(event)) {
    switch (message->message()) {
      case UM_RESET_VIEW:
        OnFitPaperFrame();
        break;
      case UM_PRINT_MAPPING:
        OnPrinterMapping(message->wParam());
        break;
      case WM_COMMAND:
        OnCommand(static_cast<int>(message->wParam()));
        break;
      default:
        break;
    }
    message->setResult(0);
    return true;
  }
  return QWidget::event(event);
}

void CGraphViewWindow::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  draw::QtDc dc(painter, draw::CapsOf(*this));
  OnPaintFigure(dc, draw::Rect{0, 0, width(), height()});
}

void CGraphViewWindow::keyPressEvent(QKeyEvent* event) {
  const int key = vk::FromQtKey(event->key());
  if (key == 0) {
    QWidget::keyPressEvent(event);
    return;
  }
  OnFigureKeyDown(key);
}

void CGraphViewWindow::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::RightButton) {
    QWidget::mousePressEvent(event);
    return;
  }
  if (const int id = TrackPopupMenu(this, ContextMenuEntries())) OnCommand(id);
}

void CGraphViewWindow::mouseMoveEvent(QMouseEvent* event) {
  OnFigureMouseMove();
  QWidget::mouseMoveEvent(event);
}
