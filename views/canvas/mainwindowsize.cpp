// SPDX-License-Identifier: MIT
#include "views/canvas/mainwindowsize.h"

// Both variables are defined only here; other files reach them through the header's extern
// declarations.
int g_MainWindowWidth = 1024;
int g_MainWindowHeight = 768;
