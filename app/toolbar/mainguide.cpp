// SPDX-License-Identifier: MIT
#include "app/toolbar/mainguide.h"

#include <QFontMetrics>
#include <QPainter>

#include "platform/cp932text.h"
#include "platform/drawing/fontmap.h"
#include "platform/gui/usermessages.h"
#include "platform/gui/windowmessage.h"

CMainGuideWindow::CMainGuideWindow(QWidget* parent) : QWidget(parent) {
  // This size is only a start; `OnShowHint` sets the real place and width each time the hint is
  // shown.
  setGeometry(0, 0, 50, 25);
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, Qt::white);
  setPalette(palette);
  setAutoFillBackground(true);
  // Mouse events pass through the label to whatever lies below, so it never takes hovers or
  // clicks.
  setAttribute(Qt::WA_TransparentForMouseEvents);
  hide();
}

void CMainGuideWindow::SetText(const std::string& utf8) {
  // The text is converted to cp932 and cut to kTextBytes - 1 = 39 bytes, which leaves room for the
  // terminating zero.
  m_text = cp932::Cut(cp932::FromUtf8(utf8), kTextBytes - 1);
}

std::string CMainGuideWindow::Text() const { return cp932::ToUtf8(m_text); }

QFont CMainGuideWindow::HintFont() {
  // The face name goes through the font map, and the resulting family is used.
  QFont font(QString::fromStdString(draw::MapFaceName("ＭＳ ゴシック").family));
  font.setPixelSize(12);
  font.setWeight(QFont::DemiBold);
  return font;
}

QRect CMainGuideWindow::Placement(const QRect& button, int textWidth, const QPoint& parentOrigin) {
  // QRect's right() is the last pixel inside; the anchor is the edge after it.
  const int x = button.x() + button.width() - parentOrigin.x() + 9;
  // Example: a button at screen (200, 40), 20 x 20, under a parent at (100, 30) gives x = 200 + 20
  // - 100 + 9 = 129 and y = 40 + (20 - 14) / 2 - 30 = 13.
  const int y = button.y() + (button.height() - kHeight) / 2 - parentOrigin.y();
  return QRect(x, y, textWidth, kHeight);
}

int CMainGuideWindow::OnShowHint(int enabled, const QRect& button) {
  m_enabled = enabled;
  // Measured in the font it is painted in (plus the border), so the label never clips its text.
  const int textWidth = QFontMetrics(HintFont()).horizontalAdvance(QString::fromStdString(Text())) + 4;
  // Without a parent, screen coordinates are used as they are.
  const QPoint origin = parentWidget() ? parentWidget()->mapToGlobal(QPoint(0, 0)) : QPoint(0, 0);
  setGeometry(Placement(button, textWidth, origin));
  raise();
  update();
  return 0;
}

bool CMainGuideWindow::event(QEvent* event) {
  if (auto* message = WindowMessageEvent::From(event)) {
    // lParam is read as a pointer to a QRect; a message with lParam 0 is answered with 0 and
    // nothing moves.
    if (message->message() == UM_SHOW_HINT && message->lParam())
      message->setResult(OnShowHint(static_cast<int>(message->wParam()),
                                    *reinterpret_cast<const QRect*>(message->lParam())));
    else
      message->setResult(0);
    // Every window message ends here, whether or not it is handled, and never reaches QWidget.
    return true;
  }
  return QWidget::event(event);
}

void CMainGuideWindow::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setPen(Qt::black);
  painter.drawRect(rect().adjusted(0, 0, -1, -1));  // the one-pixel border
  // With no text, only the border is drawn.
  if (m_text.empty()) return;
  painter.setFont(HintFont());
  painter.setPen(m_enabled ? QColor(Qt::black) : QColor(192, 192, 192));
  painter.drawText(rect(), Qt::AlignHCenter | Qt::AlignVCenter, QString::fromStdString(Text()));
}
