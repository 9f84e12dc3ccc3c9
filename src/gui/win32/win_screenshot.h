#pragma once
// The window as the screen shows it, frame and caption included, saved as
// PNG (kvtdbmanager --screenshot, for the README).
#include "win_system.h"

#include <string>

namespace kvt::win32 {

bool SaveWindowPng(HWND window, const std::wstring& file);

}  // namespace kvt::win32
