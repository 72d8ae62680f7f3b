// SPDX-License-Identifier: MIT
// SIGTERM and SIGINT end the program in order. The handlers only write the signal number into a
// socket pair; the callback runs in the event loop (also a modal dialog's), never in the handler.
#pragma once

#include <functional>

// Installs the handlers (again, when called a second time) and keeps onSignal, which receives the
// signal number; an empty onSignal puts the default actions back. Needs the QCoreApplication.
void HandleTerminationSignals(std::function<void(int signal)> onSignal);

// While alive, SIGTERM and SIGINT are held back on this thread: a library loaded and attached
// meanwhile (the Firebird client puts handlers of its own on both and starts threads) cannot take
// them, and its threads inherit the block. At the end puts the handlers back in place (when they
// are installed) and lets a held signal through.
class HoldTerminationSignals {
 public:
  HoldTerminationSignals();
  ~HoldTerminationSignals();
  HoldTerminationSignals(const HoldTerminationSignals&) = delete;
  HoldTerminationSignals& operator=(const HoldTerminationSignals&) = delete;
};
