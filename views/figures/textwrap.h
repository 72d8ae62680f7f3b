// SPDX-License-Identifier: MIT
// Multi-line text in a box, as the compact building sheet lays out a soil name that does not fit
// upright: lines broken between words, and between any two characters of Japanese text, each line
// no wider than the box (a single character wider than the box stands on a line of its own).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/drawing/dc.h"

namespace figures {

// The lines of a UTF-8 text broken for a box `width` device units wide in the current font of dc.
std::vector<std::string> WrapText(const draw::Dc& dc, std::string_view utf8, int width);

// Size of the wrapped text: the widest line and the line count times the font's cell height.
draw::Size WrappedSize(const draw::Dc& dc, const std::vector<std::string>& lines);

// Draws the lines centred on centreX, the first with its top at `top`, one cell height apart.
// Leaves the alignment as it was.
void DrawWrappedText(draw::Dc& dc, const std::vector<std::string>& lines, int centreX, int top);

}  // namespace figures
