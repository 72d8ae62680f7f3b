// SPDX-License-Identifier: MIT
#include "app/toolbar/mainview.h"

#include <QPainter>
#include <QPixmap>

#include "app/commandids.h"
#include "app/commandtable.h"
#include "app/displayhost.h"
#include "app/mainframe.h"
#include "app/menu.h"
#include "app/toolbar/bmpbutton.h"
#include "app/toolbar/mainguide.h"
#include "app/toolbar/toolbarstate.h"
#include "platform/gui/usermessages.h"
#include "platform/gui/windowmessage.h"
#include "views/canvas/graphview.h"
#include "views/lists/listview.h"

namespace {

// A hand pointing up-left, outlined; `pressed` draws it with the finger bent (a filled tip).
QCursor HandCursor(bool pressed) {
  // The cursor picture is 32 x 32 with a transparent background; only the hand shapes are drawn on
  // it.
  QPixmap pixmap(32, 32);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(Qt::black, 1.2));
  p.setBrush(Qt::white);
  const QPolygonF finger({QPointF(6, 1), QPointF(9, 1), QPointF(9, 10), QPointF(6, 10)});
  const QPolygonF palm({QPointF(4, 10), QPointF(17, 10), QPointF(17, 20), QPointF(13, 24), QPointF(6, 24),
                        QPointF(2, 17)});
  p.drawPolygon(palm);
  // Moving the finger down 4 pixels shortens the finger that shows above the palm.
  p.drawPolygon(pressed ? finger.translated(0, 4) : finger);
  if (pressed) {
    p.setBrush(Qt::black);
    p.drawEllipse(QPointF(7.5, 6), 1.5, 1.5);
  }
  // The hot spot (7, 1) sits at the top of the upright finger.
  return QCursor(pixmap, 7, 1);
}

void SendCommand(QWidget* target, int command) {
  // The command id goes in wParam, as with a menu command; a null target is skipped.
  if (target) SendMessage(HandleOf(target), WM_COMMAND, static_cast<std::uintptr_t>(command), 0);
}

}  // namespace

QCursor ToolbarOverCursor() { return HandCursor(false); }
QCursor ToolbarPressedCursor() { return HandCursor(true); }

CMainViewWindow::CMainViewWindow(CMainFrameWindow& frame, const QCursor& overCursor, const QCursor& pressedCursor)
    : QWidget(frame.clientArea()), m_frame(frame) {
  setGeometry(0, 0, frame.clientArea()->width(), CMainFrameWindow::kToolbarHeight);
  setAutoFillBackground(true);  // the system menu colour
  // Mouse tracking makes `mouseMoveEvent` fire without a button held, so the strip hides the hint
  // when the pointer leaves a button for the bare strip.
  setMouseTracking(true);
  setCursor(overCursor);
  for (int place = 0; place < kToolbarButtonCount; ++place) {
    const ToolbarButtonSpec& spec = kToolbarButtons[place];
    // The strip is each button's receiver, so the buttons' UM_HINT messages arrive in this class's
    // `event`.
    auto* button = new CBmpButton(this, overCursor, pressedCursor, this);
    button->setGeometry(spec.left, kToolbarButtonTop, kToolbarButtonWidth, kToolbarButtonHeight);
    button->LoadBitmaps(spec.bitmaps[0], spec.bitmaps[1], spec.bitmaps[2]);
    // The button's id is stored as its object name; `OnShowHint` gets the button's spec back from
    // it with `toInt`.
    button->setObjectName(QString::number(spec.id));
    connect(button, &QAbstractButton::clicked, this, [this, id = spec.id] { OnButtonCommand(id); });
    m_buttons[place] = button;
  }
}

// A linear search over the table; an unknown id gives null.
CBmpButton* CMainViewWindow::button(int id) const {
  for (int place = 0; place < kToolbarButtonCount; ++place)
    if (kToolbarButtons[place].id == id) return m_buttons[place];
  return nullptr;
}

void CMainViewWindow::HideHint() {
  if (m_guide && m_guide->shown()) OnShowHint(nullptr);
}

void CMainViewWindow::OnButtonCommand(int id) {
  const ToolbarButtonSpec* spec = FindToolbarButton(id);
  if (!spec) return;
  // A button with a menu command hides the hint and forwards the command to the frame; only
  // buttons with command 0 reach the switch below.
  if (spec->command) {
    HideHint();
    SendCommand(&m_frame, spec->command);
    return;
  }
  switch (id) {
    case tbid::kPrint:
      // Print goes to the figure window when it is visible, else to the list window; when neither
      // is visible, nothing happens.
      if (m_frame.figureWindow() && m_frame.figureWindow()->isVisible())
        SendCommand(m_frame.figureWindow(), CGraphViewWindow::kCmdPrintFigure);
      else if (m_frame.listWindow() && m_frame.listWindow()->isVisible())
        SendCommand(m_frame.listWindow(), CListViewWindow::kCmdPrintList);
      break;
    case tbid::kInputTable: ShowInputTable(); break;
    case tbid::kFigureList: ToggleFigureList(); break;
    case tbid::kPrevious: Browse(-1); break;
    case tbid::kNext: Browse(+1); break;
    default: break;
  }
}

void CMainViewWindow::ShowInputTable() {
  HideHint();
  // Both presentation windows are hidden before the frame is asked for the soil table.
  for (QWidget* window : {m_frame.figureWindow(), m_frame.listWindow()})
    if (window && window->isVisible()) window->hide();
  SendMessage(HandleOf(&m_frame), UM_SHOW_SOIL_TABLE, 0, 0);
  m_frame.UpdateTitle(0);
}

void CMainViewWindow::ToggleFigureList() {
  QWidget* figure = m_frame.figureWindow();
  QWidget* list = m_frame.listWindow();
  // Both calls write `variant`, which is only scratch space here; `FigureListToggle` uses only the
  // two kinds.
  int figureKind = -1, listKind = -1, variant = -1;
  ViewKindOf(figure, &figureKind, &variant);
  ViewKindOf(list, &listKind, &variant);
  const ToggleAction action = FigureListToggle(list && list->isVisible(), listKind,
                                               figure && figure->isVisible(), figureKind);
  switch (action.what) {
    case ToggleAction::ShowFigure: ShowFigureOf(m_frame, action.kind); break;
    case ToggleAction::ShowList: ShowListOf(m_frame, action.kind); break;
    case ToggleAction::FirstFigure: {
      // With kind and variant -1 the search starts from no current figure; only a positive command
      // is sent.
      const int command = CommandFinder(m_frame.menu()).FindFigureCommand(+1, -1, -1);
      if (command > 0) SendCommand(&m_frame, command);
      break;
    }
    case ToggleAction::Nothing: break;
  }
}

void CMainViewWindow::Browse(int direction) {
  const CommandFinder finder(m_frame.menu());
  int kind = -1, variant = -1;
  int command;
  // A visible list takes precedence; otherwise the figure window's kind and variant are the
  // starting point for the search.
  if (m_frame.listWindow() && m_frame.listWindow()->isVisible()) {
    ViewKindOf(m_frame.listWindow(), &kind, &variant);
    command = finder.FindListCommand(direction, kind, variant);
  } else {
    ViewKindOf(m_frame.figureWindow(), &kind, &variant);
    command = finder.FindFigureCommand(direction, kind, variant);
  }
  if (command > 0) SendCommand(&m_frame, command);
}

int CMainViewWindow::OnShowHint(CBmpButton* button) {
  if (!m_guide) return 0;
  if (button) {
    // A hint already on show is left where it is.
    if (m_guide->shown()) return 0;
    const ToolbarButtonSpec* spec = FindToolbarButton(button->objectName().toInt());
    if (!spec) return 0;
    const QRect rect(button->mapToGlobal(QPoint(0, 0)), button->size());
    // The text is set before UM_SHOW_HINT, because the guide measures its text while it handles
    // that message.
    m_guide->SetText(spec->hint);
    SendMessage(HandleOf(m_guide), UM_SHOW_HINT, button->isEnabled() ? 1 : 0,
                reinterpret_cast<std::intptr_t>(&rect));
    m_guide->show();
    // The shown flag is kept apart from Qt's visibility; `HideHint` and the frame read it.
    m_guide->setShown(1);
  } else if (m_guide->shown()) {
    m_guide->hide();
    m_guide->setShown(0);
  }
  return 0;
}

int CMainViewWindow::OnToolbarState(int state) {
  const QAction* convert = m_frame.menu().action(cmd::kConvertBoringData);
  // A missing Convert action counts as greyed.
  const bool convertGreyed = !convert || !convert->isEnabled();
  const auto changes = ToolbarStateChanges(state, convertGreyed);
  for (int place = 0; place < kToolbarButtonCount; ++place) {
    // A change of Keep leaves the button as it is.
    if (changes[place] == ButtonChange::Enable) m_buttons[place]->setEnabled(true);
    if (changes[place] == ButtonChange::Disable) m_buttons[place]->setEnabled(false);
  }
  return 0;
}

bool CMainViewWindow::event(QEvent* event) {
  if (auto* message = WindowMessageEvent::From(event)) {
    // lParam is the button that `CBmpButton::RequestHint` sent, or 0 to hide the hint.
    if (message->message() == UM_HINT)
      message->setResult(OnShowHint(reinterpret_cast<CBmpButton*>(message->lParam())));
    else if (message->message() == UM_TOOLBAR_STATE)
      message->setResult(OnToolbarState(static_cast<int>(message->wParam())));
    else
      message->setResult(0);
    return true;
  }
  return QWidget::event(event);
}

void CMainViewWindow::mouseMoveEvent(QMouseEvent* event) {
  HideHint();  // the mouse is over the strip, not a button
  QWidget::mouseMoveEvent(event);
}

void CMainViewWindow::paintEvent(QPaintEvent*) {
  const int w = width();
  const int h = height();
  const QPen black(Qt::black), grey(QColor(128, 128, 128)), lightGrey(QColor(192, 192, 192));
  QPainter p(this);
  // Lines one pixel apart: black then grey along the bottom; grey on the outer top-left edge, with
  // black inside it; light grey along the inner bottom (at h - 5) and the right.
  p.setPen(black);
  p.drawLine(0, h - 1, w - 1, h - 1);
  p.setPen(grey);
  p.drawLine(0, h - 2, w - 1, h - 2);
  p.setPen(black);
  p.drawPolyline(QPolygon({QPoint(1, h - 6), QPoint(1, 1), QPoint(w - 2, 1)}));
  p.setPen(grey);
  p.drawPolyline(QPolygon({QPoint(0, h - 5), QPoint(0, 0), QPoint(w - 1, 0)}));
  p.setPen(lightGrey);
  p.drawPolyline(QPolygon({QPoint(1, h - 5), QPoint(w - 2, h - 5), QPoint(w - 2, 1)}));
}
