// SPDX-License-Identifier: MIT
#include "app/toolbar/bmpbutton.h"

#include <QPainter>

#include "app/toolbar/toolbarpictures.h"
#include "app/toolbar/toolbarstate.h"
#include "platform/gui/usermessages.h"
#include "platform/gui/windowmessage.h"

CBmpButton::CBmpButton(QWidget* receiver, const QCursor& overCursor, const QCursor& pressedCursor,
                       QWidget* parent)
    : QAbstractButton(parent), m_receiver(receiver), m_overCursor(overCursor), m_pressedCursor(pressedCursor) {
  // The button never takes keyboard focus, which fits having no focus picture.
  setFocusPolicy(Qt::NoFocus);
  setCursor(m_overCursor);
}

void CBmpButton::LoadBitmaps(int normal, int pressed, int disabled) {
  // Index 0, 1 and 2 are the faces that `paintEvent` picks: normal, pressed and disabled.
  m_bitmaps[0] = normal;
  m_bitmaps[1] = pressed;
  m_bitmaps[2] = disabled;
  m_pictureRatio = 0;  // drawn at the next paint, at the screen's ratio
  update();
}

QSize CBmpButton::sizeHint() const { return {kToolbarButtonWidth, kToolbarButtonHeight}; }

void CBmpButton::paintEvent(QPaintEvent*) {
  const qreal ratio = devicePixelRatioF();
  // The pixmaps are rebuilt only when the screen's ratio differs from the one they were drawn at;
  // a ratio of 0 never matches, so the first paint after `LoadBitmaps` always redraws them.
  if (ratio != m_pictureRatio) {
    for (int face = 0; face < 3; ++face) m_pictures[face] = ToolbarBitmap(m_bitmaps[face], ratio);
    m_pictureRatio = ratio;
  }
  // Disabled wins over pressed, and pressed wins over normal.
  const int face = !isEnabled() ? 2 : isDown() ? 1 : 0;
  QPainter painter(this);
  painter.drawPixmap(0, 0, m_pictures[face]);
}

void CBmpButton::RequestHint(bool show) {
  // The receiver gets this button's address in lParam to show the hint, and 0 to hide it; with no
  // receiver nothing is sent.
  if (m_receiver)
    SendMessage(HandleOf(m_receiver), UM_HINT, 0, show ? reinterpret_cast<std::intptr_t>(this) : 0);
}

void CBmpButton::enterEvent(QEnterEvent* event) {
  QAbstractButton::enterEvent(event);
  RequestHint(true);
}

void CBmpButton::leaveEvent(QEvent* event) {
  QAbstractButton::leaveEvent(event);
  RequestHint(false);
}

void CBmpButton::mousePressEvent(QMouseEvent* event) {
  // The cursor is switched before the base class handles the press; the release puts the hover
  // cursor back.
  setCursor(m_pressedCursor);
  QAbstractButton::mousePressEvent(event);
}

void CBmpButton::mouseReleaseEvent(QMouseEvent* event) {
  setCursor(m_overCursor);
  QAbstractButton::mouseReleaseEvent(event);
}
