// SPDX-License-Identifier: MIT
// Stands in for the program that starts Varnet24 linked: opens a window on the X server that
// DISPLAY names, prints its id (decimal, the form of the command line's first field), and prints
// the first "VRN24_WINDOW_MESSAGE" client message it receives as "message wParam lParam". Exit
// code 0 after the message, 1 when none came within 30 seconds, 2 without an X server.
#include <X11/Xlib.h>
#include <poll.h>

#include <chrono>
#include <cstdio>

int main() {
  Display* display = XOpenDisplay(nullptr);
  if (!display) return 2;
  const Window window = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 40, 20, 0, 0, 0);
  const Atom type = XInternAtom(display, "VRN24_WINDOW_MESSAGE", False);
  XMapWindow(display, window);
  XSync(display, False);
  std::printf("%lu\n", window);
  std::fflush(stdout);
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (std::chrono::steady_clock::now() < end) {
    while (XPending(display)) {
      XEvent event;
      XNextEvent(display, &event);
      if (event.type == ClientMessage && event.xclient.message_type == type && event.xclient.format == 32) {
        std::printf("%ld %ld %ld\n", event.xclient.data.l[0], event.xclient.data.l[1], event.xclient.data.l[2]);
        XCloseDisplay(display);
        return 0;
      }
    }
    pollfd p{ConnectionNumber(display), POLLIN, 0};
    ::poll(&p, 1, 100);
  }
  std::printf("timeout\n");
  XCloseDisplay(display);
  return 1;
}
