// SPDX-License-Identifier: MIT
#include "app/terminationsignals.h"

#include <pthread.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QSocketNotifier>
#include <cerrno>
#include <csignal>

namespace {

// The callback kept for the notifier's lambda; `HandleTerminationSignals` replaces it, and an
// empty one means a signal is read from the socket and then dropped.
int g_signalSocket[2] = {-1, -1};  // [0] written by the handler, [1] read in the event loop
std::function<void(int)> g_onSignal;

void WriteSignal(int signal) {
  // `write` may change errno, and the handler can interrupt code that is about to read it, so the
  // handler restores errno before returning.
  const int saved = errno;
  const char code = static_cast<char>(signal);
  [[maybe_unused]] const ssize_t written = ::write(g_signalSocket[0], &code, 1);
  errno = saved;
}

void InstallHandlers() {
  struct sigaction action {};
  action.sa_handler = WriteSignal;
  sigemptyset(&action.sa_mask);
  // With SA_RESTART, a system call interrupted by the signal is restarted instead of failing with
  // EINTR.
  action.sa_flags = SA_RESTART;
  sigaction(SIGTERM, &action, nullptr);
  sigaction(SIGINT, &action, nullptr);
}

sigset_t TerminationSet() {
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, SIGTERM);
  sigaddset(&set, SIGINT);
  return set;
}

}  // namespace

void HandleTerminationSignals(std::function<void(int signal)> onSignal) {
  g_onSignal = std::move(onSignal);
  if (!g_onSignal) {
    std::signal(SIGTERM, SIG_DFL);
    std::signal(SIGINT, SIG_DFL);
    return;
  }
  // The socket pair and its notifier are made only on the first call; later calls only put the
  // handlers back.
  if (g_signalSocket[0] < 0) {
    // If the pair cannot be made, no handler is installed and both signals keep their earlier
    // actions.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, g_signalSocket) != 0) return;
    auto* notifier = new QSocketNotifier(g_signalSocket[1], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [] {
      char code = 0;
      if (::read(g_signalSocket[1], &code, 1) == 1 && g_onSignal) g_onSignal(code);
    });
  }
  InstallHandlers();
}

HoldTerminationSignals::HoldTerminationSignals() {
  const sigset_t set = TerminationSet();
  pthread_sigmask(SIG_BLOCK, &set, nullptr);
}

HoldTerminationSignals::~HoldTerminationSignals() {
  // The handlers are put back before the unblock, so a signal held meanwhile reaches `WriteSignal`
  // rather than a handler a loaded library installed.
  if (g_onSignal) InstallHandlers();
  const sigset_t set = TerminationSet();
  pthread_sigmask(SIG_UNBLOCK, &set, nullptr);
}
