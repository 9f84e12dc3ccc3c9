#include "win_placement.h"

#include <algorithm>
#include <string_view>

namespace kvt::win32 {

namespace {

constexpr const wchar_t* kCentredMark = L"KvtCentred";

LRESULT CALLBACK CentreOnActivate(int code, WPARAM wparam, LPARAM lparam) {
  if (code == HCBT_ACTIVATE) {
    const auto box = reinterpret_cast<HWND>(wparam);
    wchar_t name[16] = {};
    GetClassNameW(box, name, 16);
    // The first activation only: the user may move it afterwards.
    if (std::wstring_view(name) == L"#32770" && !GetPropW(box, kCentredMark)) {
      SetPropW(box, kCentredMark, reinterpret_cast<HANDLE>(1));
      CentreOver(box, GetWindow(box, GW_OWNER));
    }
  }
  // The hook handle is ignored by the system.
  return CallNextHookEx(nullptr, code, wparam, lparam);
}

}  // namespace

void CentreOver(HWND window, HWND owner) {
  RECT box{};
  GetWindowRect(window, &box);
  const HMONITOR monitor = MonitorFromWindow(owner ? owner : window, MONITOR_DEFAULTTONEAREST);
  MONITORINFO info{};
  info.cbSize = sizeof info;
  GetMonitorInfoW(monitor, &info);
  const RECT work = info.rcWork;
  RECT over = work;
  if (owner && IsWindowVisible(owner) && !IsIconic(owner)) GetWindowRect(owner, &over);
  const int w = box.right - box.left, h = box.bottom - box.top;
  int x = over.left + (over.right - over.left - w) / 2;
  int y = over.top + (over.bottom - over.top - h) / 2;
  x = std::clamp(x, static_cast<int>(work.left), std::max<int>(work.left, work.right - w));
  y = std::clamp(y, static_cast<int>(work.top), std::max<int>(work.top, work.bottom - h));
  SetWindowPos(window, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

CentredMessageBoxes::CentredMessageBoxes()
    : hook_(SetWindowsHookExW(WH_CBT, CentreOnActivate, nullptr, GetCurrentThreadId())) {}

CentredMessageBoxes::~CentredMessageBoxes() {
  if (hook_) UnhookWindowsHookEx(hook_);
}

int DialogUnitsX(HWND dialog, int units) {
  RECT r{0, 0, units, 0};
  MapDialogRect(dialog, &r);
  return r.right;
}

int DialogUnitsY(HWND dialog, int units) {
  RECT r{0, 0, 0, units};
  MapDialogRect(dialog, &r);
  return r.bottom;
}

}  // namespace kvt::win32
