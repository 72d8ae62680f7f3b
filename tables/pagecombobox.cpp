// SPDX-License-Identifier: MIT
#include "tables/pagecombobox.h"

#include <QWheelEvent>

PageComboBox::PageComboBox(QWidget* parent) : QComboBox(parent) {
  setFocusPolicy(Qt::StrongFocus);  // the wheel alone gives no focus
}

void PageComboBox::wheelEvent(QWheelEvent* event) {
  if (!hasFocus()) {
    event->ignore();  // on to the page, which scrolls
    return;
  }
  QComboBox::wheelEvent(event);
}
