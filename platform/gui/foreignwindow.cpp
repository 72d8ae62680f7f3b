// SPDX-License-Identifier: MIT
#include "platform/gui/foreignwindow.h"

#include <X11/Xlib.h>

namespace {

// Set by the error handler while a message is being sent; one UI thread sends.
bool g_sendFailed = false;

int RecordSendError(Display*, XErrorEvent*) {
  g_sendFailed = true;
  return 0;
}

}  // namespace

bool SendToForeignWindow(unsigned long window, unsigned message, std::uintptr_t wParam, std::intptr_t lParam) {
  if (window == 0) return false;
  Display* display = XOpenDisplay(nullptr);
  if (!display) return false;
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = XInternAtom(display, kForeignMessageAtom, False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(message);
  event.xclient.data.l[1] = static_cast<long>(wParam);
  event.xclient.data.l[2] = static_cast<long>(lParam);
  // Xlib's own handler would end the process on a window that no longer exists.
  g_sendFailed = false;
  XErrorHandler previous = XSetErrorHandler(RecordSendError);
  const Status sent = XSendEvent(display, window, False, NoEventMask, &event);
  XSync(display, False);
  XSetErrorHandler(previous);
  XCloseDisplay(display);
  return sent != 0 && !g_sendFailed;
}
