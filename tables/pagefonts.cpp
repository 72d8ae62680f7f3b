// SPDX-License-Identifier: MIT
#include "tables/pagefonts.h"

#include "platform/drawing/fontmap.h"

QFont PageFont(int pixelSize, bool bold) {
  QFont font(QString::fromStdString(draw::MapFaceName("ＭＳ Ｐゴシック").family));
  font.setPixelSize(pixelSize);
  font.setBold(bold);
  return font;
}

QLabel* PlaceLabel(QWidget* parent, const char* utf8Text, int x, int y, const QFont& font) {
  auto* label = new QLabel(QString::fromUtf8(utf8Text), parent);
  label->setFont(font);
  label->adjustSize();
  label->move(x, y);
  return label;
}
