// SPDX-License-Identifier: MIT
// CBmpButton: a toolbar button that shows one of three pictures (up, pressed, disabled; no focus
// picture), sets its own cursor while the mouse is over it and another while it is pressed, and
// asks its receiver (the toolbar) for its hint with UM_HINT (lParam = this button) when the mouse
// comes over it, and to hide it (lParam 0) when the mouse leaves.
#pragma once

#include <QAbstractButton>
#include <QCursor>
#include <QPixmap>

class CBmpButton : public QAbstractButton {
 public:
  CBmpButton(QWidget* receiver, const QCursor& overCursor, const QCursor& pressedCursor, QWidget* parent);

  // The three pictures from their bitmap ids (toolbarpictures.h), at this screen's pixel ratio.
  void LoadBitmaps(int normal, int pressed, int disabled);

  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  void RequestHint(bool show);

  QWidget* m_receiver;
  QCursor m_overCursor;
  QCursor m_pressedCursor;
  int m_bitmaps[3] = {};
  QPixmap m_pictures[3];
  qreal m_pictureRatio = 0;
};
