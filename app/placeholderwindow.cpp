// SPDX-License-Identifier: MIT
#include "app/placeholderwindow.h"

#include <QKeyEvent>
#include <QPalette>

#include "platform/gui/windowmessage.h"

PlaceholderWindow::PlaceholderWindow(const char* name, const QColor& background, QWidget* parent)
    : QWidget(parent) {
  setObjectName(QString::fromLatin1(name));
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, background);
  setPalette(palette);
  setAutoFillBackground(true);
}

bool PlaceholderWindow::event(QEvent* event) {
  if (auto* message = WindowMessageEvent::From(event)) {
    message->setResult(0);
    return true;
  }
  return QWidget::event(event);
}

void PlaceholderWindow::keyPressEvent(QKeyEvent* event) { event->accept(); }
