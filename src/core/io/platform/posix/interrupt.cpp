#include "io/platform/interrupt.h"

#include <unistd.h>

#include <csignal>

namespace kvt::platform {

namespace {

volatile std::sig_atomic_t g_interrupt = 0;  // set by the signal handler only

constexpr char kAtOnce[] = "\nInterrupted again: stopping at once.\n";

extern "C" void HandleInterrupt(int) {
  if (g_interrupt != 0) {
    // Only what a signal handler may call.
    ssize_t written = write(STDERR_FILENO, kAtOnce, sizeof kAtOnce - 1);
    (void)written;
    _exit(130);
  }
  g_interrupt = 1;
}

}  // namespace

void InstallInterruptHandler() {
  struct sigaction sa {};
  sa.sa_handler = HandleInterrupt;
  sigemptyset(&sa.sa_mask);
  sigaction(SIGINT, &sa, nullptr);
}

bool InterruptRequested() { return g_interrupt != 0; }

}  // namespace kvt::platform
