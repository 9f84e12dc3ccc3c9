#include "io/platform/interrupt.h"

#include <windows.h>

#include <atomic>

namespace kvt::platform {

namespace {

std::atomic<bool> g_interrupt{false};  // the handler runs on a thread of its own

BOOL WINAPI HandleControl(DWORD type) {
  if (type != CTRL_C_EVENT && type != CTRL_BREAK_EVENT) return FALSE;
  g_interrupt = true;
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
