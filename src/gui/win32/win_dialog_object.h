#pragma once
// The object behind a dialog procedure: handed over with WM_INITDIALOG and
// kept in DWLP_USER; null for the few messages that come before it.
#include "win_system.h"

namespace kvt::win32 {

template <class T>
T* DialogObject(HWND hwnd, UINT message, LPARAM lparam) {
  if (message == WM_INITDIALOG) {
    SetWindowLongPtrW(hwnd, DWLP_USER, lparam);
    return reinterpret_cast<T*>(lparam);
  }
  return reinterpret_cast<T*>(GetWindowLongPtrW(hwnd, DWLP_USER));
}

}  // namespace kvt::win32
