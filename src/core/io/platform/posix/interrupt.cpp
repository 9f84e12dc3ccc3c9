#include "io/platform/interrupt.h"

#include <csignal>

namespace kvt::platform {

namespace {

volatile std::sig_atomic_t g_interrupt = 0;  // set by the signal handler only

extern "C" void HandleInterrupt(int) { g_interrupt = 1; }

}  // namespace

void InstallInterruptHandler() {
  struct sigaction sa {};
  sa.sa_handler = HandleInterrupt;
  sigemptyset(&sa.sa_mask);
  sigaction(SIGINT, &sa, nullptr);
}

bool InterruptRequested() { return g_interrupt != 0; }

}  // namespace kvt::platform
