// SPDX-License-Identifier: MIT
// CTitleWindow: the borderless window that covers the main window's place while the program
// starts, with the title picture of CRasterData centred in it (clipped when larger); only its
// background (the system menu colour) when no picture was loaded.
#pragma once

#include <QImage>
#include <QWidget>

class CRasterData;

class CTitleWindow : public QWidget {
 public:
  // At 0, 0 with the main window's size; not shown. `picture` is read when painting and must
  // outlive the window.
  CTitleWindow(const CRasterData& picture, int width, int height);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QImage m_image;
};
