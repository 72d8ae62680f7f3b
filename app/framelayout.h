// SPDX-License-Identifier: MIT
// The layout of the main frame's client area that the frame and the display commands share.
#pragma once

// Height in pixels of the toolbar strip at the top of the client area; pages, the figure window and
// the list window are placed below it.
constexpr int kToolbarHeight = 28;
