#include "io/platform/interrupt.h"

#include <windows.h>

#include <atomic>

namespace kvt::platform {

namespace {

std::atomic<bool> g_interrupt{false};  // the handler runs on a thread of its own

BOOL WINAPI HandleControl(DWORD type) {
  if (type != CTRL_C_EVENT && type != CTRL_BREAK_EVENT) return FALSE;
  if (g_interrupt.exchange(true)) {
    static constexpr char kAtOnce[] = "\nInterrupted again: stopping at once.\n";
    DWORD written = 0;
    WriteFile(GetStdHandle(STD_ERROR_HANDLE), kAtOnce, sizeof kAtOnce - 1, &written, nullptr);
    TerminateProcess(GetCurrentProcess(), 130);
  }
  return TRUE;
}

}  // namespace

void InstallInterruptHandler() {
  // A process started in a new group has Ctrl-C off until it asks for it.
  SetConsoleCtrlHandler(nullptr, FALSE);
  SetConsoleCtrlHandler(HandleControl, TRUE);
}

bool InterruptRequested() { return g_interrupt; }

}  // namespace kvt::platform
