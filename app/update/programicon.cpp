// SPDX-License-Identifier: MIT
#include "app/update/programicon.h"

#include <QPainter>

QPixmap ProgramIcon(int size, qreal devicePixelRatio) {
  // The pixmap holds size × ratio device pixels; giving it the ratio afterwards makes it paint as
  // `size` logical pixels.
  QPixmap pixmap(QSize(size, size) * devicePixelRatio);
  pixmap.setDevicePixelRatio(devicePixelRatio);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  // Drawing uses a 32 × 32 space scaled to `size`: at size 16 each unit is half a pixel.
  p.scale(size / 32.0, size / 32.0);
  p.setPen(QPen(QColor(40, 40, 40), 1.5));
  const QColor layers[] = {QColor(238, 214, 140), QColor(150, 120, 90), QColor(226, 190, 110)};
  for (int i = 0; i < 3; ++i) {
    p.setBrush(layers[i]);
    // Three 14 × 8 layers stacked from y 6 down to y 30, each outlined in dark grey.
    p.drawRect(QRectF(9, 6 + 8.0 * i, 14, 8));
  }
  p.setPen(QPen(QColor(0, 90, 200), 2));
  p.drawLine(QPointF(3, 13), QPointF(29, 13));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 90, 200));
  // A downward-pointing triangle whose tip at (16, 12) rests just above the line at y 13.
  p.drawPolygon(QPolygonF({QPointF(16, 12), QPointF(12.5, 8), QPointF(19.5, 8)}));
  return pixmap;
}
