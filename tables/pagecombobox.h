// SPDX-License-Identifier: MIT
// A drop-down list of a page that takes the mouse wheel only while it has the keyboard focus:
// turning the wheel over a page scrolls the page and changes no selection on the way.
#pragma once

#include <QComboBox>

class PageComboBox : public QComboBox {
 public:
  explicit PageComboBox(QWidget* parent);

 protected:
  void wheelEvent(QWheelEvent* event) override;
};
