// SPDX-License-Identifier: MIT
// Private window messages to a window of another program: the program that started this one linked
// names its window by its X11 window id. The message travels as an X ClientMessage event through
// the X server that DISPLAY names; its encoding is given with UM_LINKED_CLOSING in usermessages.h.
#pragma once

#include <cstdint>

// The message type atom of such a ClientMessage.
inline constexpr const char* kForeignMessageAtom = "VRN24_WINDOW_MESSAGE";

// Sends the message to the window and waits until the X server has taken it (the server, not the
// receiving program: X has no synchronous send between programs). False when the window id is 0,
// no X server can be reached or the server knows no such window; nothing is reported then.
bool SendToForeignWindow(unsigned long window, unsigned message, std::uintptr_t wParam, std::intptr_t lParam);
