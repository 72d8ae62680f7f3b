// SPDX-License-Identifier: MIT
#include "app/title/titlewindow.h"

#include <QPainter>
#include <cstring>

#include "shellcore/rasterdata.h"

CTitleWindow::CTitleWindow(const CRasterData& picture, int width, int height)
    : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint) {
  setGeometry(0, 0, width, height);
  setAttribute(Qt::WA_ShowWithoutActivating);
  QPalette palette = this->palette();
  // The window's background takes the palette's Button colour and is filled by autoFillBackground.
  palette.setColor(QPalette::Window, palette.color(QPalette::Button));
  setPalette(palette);
  setAutoFillBackground(true);
  const std::vector<std::uint32_t> pixels = picture.Rgb32();
  // With no pixels `m_image` stays null, and `paintEvent` draws only the edge.
  if (pixels.empty()) return;
  m_image = QImage(picture.Width(), picture.Height(), QImage::Format_RGB32);
  // The row-major pixels are copied one row at a time through `scanLine`, so nothing depends on
  // how QImage lays out its rows in memory.
  for (int y = 0; y < picture.Height(); ++y)
    std::memcpy(m_image.scanLine(y), &pixels[static_cast<std::size_t>(y) * picture.Width()],
                sizeof(std::uint32_t) * picture.Width());
}

void CTitleWindow::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // A sunken client edge round the window.
  painter.setPen(palette().color(QPalette::Dark));
  painter.drawLine(0, 0, width() - 1, 0);
  painter.drawLine(0, 0, 0, height() - 1);
  painter.setPen(palette().color(QPalette::Light));
  painter.drawLine(0, height() - 1, width() - 1, height() - 1);
  painter.drawLine(width() - 1, 0, width() - 1, height() - 1);
  if (m_image.isNull()) return;
  // An arithmetic shift, so a larger picture is centred and clipped on every side.
  const int left = (width() - m_image.width()) >> 1;
  const int top = (height() - m_image.height()) >> 1;
  // For example, a 400-pixel-wide window and a 500-pixel-wide picture give left = -100 >> 1 = -50,
  // so 50 pixels are cut off on each side.
  painter.drawImage(left, top, m_image);
}
