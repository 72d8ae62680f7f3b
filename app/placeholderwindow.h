// SPDX-License-Identifier: MIT
// Stand-in for a child window of the frame whose own class is not part of the program yet (the
// toolbar, the hint window, the figure window, the list window): a plain child widget in the
// window's colours that accepts the private messages (each answered with 0) and keeps the figure
// kind and variant the display commands give it. It takes every key and does nothing with it: an
// unhandled key would travel up to the frame, which forwards keys to this window.
#pragma once

#include <QColor>
#include <QWidget>

class PlaceholderWindow : public QWidget {
 public:
  PlaceholderWindow(const char* name, const QColor& background, QWidget* parent);

  int figureKind = -1;
  int variantKind = -1;

 protected:
  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
};
