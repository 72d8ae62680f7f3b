// SPDX-License-Identifier: MIT
#include "views/lists/listview.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>

#include "platform/drawing/qtdc.h"
#include "platform/gui/popupmenu.h"
#include "platform/gui/usermessages.h"
#include "platform/gui/windowmessage.h"
#include "views/canvas/graphview.h"
#include "views/lists/listpainters.h"

CListViewWindow::CListViewWindow(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("CListViewWindow"));
  // Qt::WA_OpaquePaintEvent means Qt does not clear the background, so OnPaintList must fill the
  // whole client area itself.
  setAttribute(Qt::WA_OpaquePaintEvent);  // the paint handler covers the whole client area
  setFocusPolicy(Qt::StrongFocus);
  setMouseTracking(true);
  m_scrollBar = new QScrollBar(Qt::Vertical, this);
  m_scrollBar->setFocusPolicy(Qt::NoFocus);  // the keys belong to the page
  // Positions 0-100 match the clamp in OnListScroll and kScrollUnit.
  m_scrollBar->setRange(0, 100);
  m_scrollBar->setSingleStep(1);
  m_scrollBar->setPageStep(10);
  m_scrollBar->setValue(0);
  connect(m_scrollBar, &QScrollBar::valueChanged, this, &CListViewWindow::OnListScroll);
  // Covers the parent's client area. Without a parent, the geometry is left to Qt.
  if (parent) setGeometry(parent->rect());
  hide();
  m_kind = figure::kRoadH8;
  m_basePage = PaperRect{0.0, 0.0, 210.0, 297.0};
  SetFrame(m_basePage);
  m_zoomStep = 0;
  m_scrollOffset = 0.0;
}

CListViewWindow::~CListViewWindow() = default;

int CListViewWindow::ScrollPosition() const { return m_scrollBar->value(); }

void CListViewWindow::SetFrame(const PaperRect& frame) { SetPaperFrame(m_coord, frame); }

PaperRect CListViewWindow::PaperFrame() { return PaperFrameOf(m_coord); }

draw::Rect CListViewWindow::ClientRect() const {
  // Subtracts the scroll bar's hinted width, the same width resizeEvent gives the bar at the right
  // edge, so the page is never drawn under it. A window narrower than the bar gives a zero-width
  // rectangle.
  return draw::Rect{0, 0, std::max(0, width() - m_scrollBar->sizeHint().width()), height()};
}

draw::Rect CListViewWindow::PageRect() const {
  const draw::Rect client = ClientRect();
  const int offset = static_cast<int>(m_scrollOffset);
  // The height keeps the A4 ratio: a 420-unit client width gives 594. The page moves up by the
  // scroll offset, which at position 100 is 594 device units whatever the window size.
  const int pageHeight = static_cast<int>(client.Width() / 210.0 * 297.0);
  return draw::Rect{client.left, client.top - offset, client.right, pageHeight + client.top - offset};
}

void CListViewWindow::OnPaintList(draw::Dc& dc, const draw::Rect& client) {
  dc.FillRect(client, draw::kWhite);
  const draw::Rect page = PageRect();
  // With no room beside the scroll bar, only the white fill is drawn.
  if (page.Width() <= 0 || page.Height() <= 0) return;
  // Set on each paint, because the page rectangle moves with the scroll offset and the window
  // size.
  SetDeviceRect(m_coord, page);
  DrawList(0, dc, page, 0);
}

void CListViewWindow::DrawList(int printing, draw::Dc& dc, const draw::Rect& rect, int page) {
  // The inputs are read from the globals at each call, so every paint and printed page sees the
  // current document and results.
  lists::DrawListOfKind(lists::ListCall{dc, m_coord, rect, printing, m_kind, m_zoomStep, page, m_variant},
                        lists::ListInputs::FromGlobals());
}

void CListViewWindow::DrawListPage(draw::Dc& dc, const draw::Rect& printable, int judgePage) {
  // judgePage is passed as the painter's page index; the port painter, for example, uses it to
  // pick one entry of its page split.
  DrawList(1, dc, printable, judgePage);
}

int CListViewWindow::ListPageCount() const {
  return lists::ListPageCountOfKind(m_kind, m_variant, lists::ListInputs::FromGlobals());
}

void CListViewWindow::OnListScroll(int position) {
  // setValue emits valueChanged, which calls back here with the same p. The check stops that
  // second call from setting the value again. The clamp lets callers other than the bar pass any
  // number.
  const int p = std::clamp(position, 0, 100);
  m_scrollOffset = p * kScrollUnit;
  if (m_scrollBar->value() != p) m_scrollBar->setValue(p);
  update();
}

void CListViewWindow::OnListKeyDown(int virtualKey) {
  // Escape restores the base frame and the normal text size in one step.
  if (virtualKey == vk::kEscape) {
    SetFrame(m_basePage);
    m_zoomStep = 0;
    update();
    return;
  }
  // ZoomPanFrame gives no frame for keys it does not handle, and those keys change nothing. Page
  // Up lowers the zoom step and Page Down raises it; the painters' font heights follow that step.
  const std::optional<PaperRect> frame = ZoomPanFrame(virtualKey, PaperFrame());
  if (!frame) return;
  if (virtualKey == vk::kPageUp) --m_zoomStep;
  if (virtualKey == vk::kPageDown) ++m_zoomStep;
  SetFrame(*frame);
  update();
}

void CListViewWindow::OnResetListPage() {
  m_basePage = PaperRect{0.0, 0.0, 210.0, 297.0};
  SetFrame(m_basePage);
  m_zoomStep = 0;
  // A new list opens at its top, not where the previous one was left.
  OnListScroll(0);
}

std::vector<std::pair<int, std::string>> CListViewWindow::ContextMenuEntries() const {
  // A kind without a list sheet (12, 20 through the toolbar toggle) shows an empty page: nothing to
  // save or print.
  if (!lists::HasListSheet(m_kind)) return {};
  return {{kCmdSaveList, "ﾘｽﾄﾌｧｲﾙに保存"}, {kCmdPrintList, "図表の印刷"}};
}

void CListViewWindow::OnCommand(int id) {
  if (id == kCmdSaveList) OnSaveListFile();
  if (id == kCmdPrintList) OnPrintList();
}

void CListViewWindow::OnSaveListFile() {
  if (!lists::HasListSheet(m_kind)) return;
  // Sent to the top-level window, which writes the file. Kinds without a sheet never get that far.
  SendMessage(HandleOf(window()), UM_EXPORT_LIST, 0, 0);
}

void CListViewWindow::OnPrintList() {
  if (!lists::HasListSheet(m_kind)) return;
  // The window itself is passed as the print source; its ListPageCount and DrawListPage give the
  // pages.
  PrintView(this);
}

void CListViewWindow::SetToolbarHint(WindowHandle toolbar, std::function<bool()> hintShown) {
  m_toolbar = toolbar;
  m_hintShown = std::move(hintShown);
}

bool CListViewWindow::event(QEvent* event) {
  if (auto* message = WindowMessageEvent::From(event)) {
    if (message->message() == UM_RESET_VIEW) OnResetListPage();
    // The command id travels in wParam.
    if (message->message() == WM_COMMAND) OnCommand(static_cast<int>(message->wParam()));
    // Every window message is marked handled with result 0; any other event goes to QWidget.
    message->setResult(0);
    return true;
  }
  return QWidget::event(event);
}

void CListViewWindow::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // The capabilities of this widget supply the dpi and vertical resolution that ListPainter uses
  // for font sizes and culling.
  draw::QtDc dc(painter, draw::CapsOf(*this));
  OnPaintList(dc, ClientRect());
}

void CListViewWindow::resizeEvent(QResizeEvent* event) {
  const int barWidth = m_scrollBar->sizeHint().width();
  // Places the bar full height at the right edge, with the same hinted width that ClientRect
  // subtracts.
  m_scrollBar->setGeometry(width() - barWidth, 0, barWidth, height());
  QWidget::resizeEvent(event);
}

void CListViewWindow::keyPressEvent(QKeyEvent* event) {
  // Consumed whatever the key: an ignored key would travel up to the frame, which sends it here.
  event->accept();
  if (const int key = vk::FromQtKey(event->key())) OnListKeyDown(key);
}

void CListViewWindow::mousePressEvent(QMouseEvent* event) {
  // Only the right button opens the menu; other buttons keep the default handling.
  if (event->button() != Qt::RightButton) {
    QWidget::mousePressEvent(event);
    return;
  }
  const std::vector<std::pair<int, std::string>> entries = ContextMenuEntries();
  if (entries.empty()) return;
  // TrackPopupMenu gives 0 when nothing was chosen.
  if (const int id = TrackPopupMenu(this, entries)) OnCommand(id);
}

void CListViewWindow::mouseMoveEvent(QMouseEvent* event) {
  // Asks the toolbar to hide its hint only when a toolbar and a predicate were set and the
  // predicate reports a hint shown.
  if (m_toolbar && m_hintShown && m_hintShown()) SendMessage(m_toolbar, UM_HINT, 0, 0);
  QWidget::mouseMoveEvent(event);
}

void CListViewWindow::wheelEvent(QWheelEvent* event) {
  // The wheel over the page moves the scroll bar as the wheel over the bar itself does.
  QCoreApplication::sendEvent(m_scrollBar, event);
  event->accept();
}
