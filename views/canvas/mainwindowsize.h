// SPDX-License-Identifier: MIT
// The size of the main window fixed at start-up: the screen size capped at 1024 x 768 pixels. The
// start-up code sets both; until then they hold that cap. They are the default device rectangle of
// the paper mapping and the area on which the print progress box is centred.
#pragma once

extern int g_MainWindowWidth;
extern int g_MainWindowHeight;
