// SPDX-License-Identifier: MIT
// The grid pages' face ("ＭＳ Ｐゴシック", mapped to an installed family) and absolutely placed
// labels in it.
#pragma once

#include <QFont>
#include <QLabel>

QFont PageFont(int pixelSize, bool bold = false);
// A label at (x, y) in `parent`, sized to its text.
QLabel* PlaceLabel(QWidget* parent, const char* utf8Text, int x, int y, const QFont& font);
