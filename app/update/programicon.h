// SPDX-License-Identifier: MIT
// The program's icon, drawn here: a borehole column (sand, clay, sand) under a blue water line.
#pragma once

#include <QPixmap>

// A square icon of `size` logical pixels at the given device pixel ratio.
QPixmap ProgramIcon(int size, qreal devicePixelRatio);
