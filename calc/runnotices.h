// SPDX-License-Identifier: MIT
// What a completed run tells the user about the tests it left out for one reason alone, in the order
// the notices come: a D50 not entered (missingd50.h), then a depth where γd has reached 0
// (gammadnotice.h).
#pragma once

#include "platform/messagebox.h"

// After a completed run of g_Document: each notice that has tests to name ("計算実行", information
// icon, owned by `owner`).
void ShowRunNotices(WindowHandle owner);
