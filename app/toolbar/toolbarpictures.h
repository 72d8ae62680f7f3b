// SPDX-License-Identifier: MIT
// The toolbar's pictures, drawn here as vector shapes on a 20 x 18 grid, so they are crisp at any
// whole device pixel ratio: for each button a normal face (raised), a pressed face (sunken, the
// picture one pixel down and right) and a disabled face (the picture embossed in grey).
#pragma once

#include <QPixmap>

// The picture of a bitmap id of the toolbar table (105-116, 242-262), 20 x 18 logical pixels at
// the given device pixel ratio; a null pixmap for any other id.
QPixmap ToolbarBitmap(int bitmapId, qreal devicePixelRatio);
