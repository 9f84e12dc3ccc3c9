#pragma once
// Help on Win32: a window beside the main one with the page as text, and the
// read-only text window that shows a run log where the desktop has no viewer.
#include "win_system.h"

#include <string>

#include "help_content.h"

namespace kvt::win32 {

class HelpWindow {
 public:
  HelpWindow(HINSTANCE instance, HWND owner, const desktop::HelpContent& help);
  ~HelpWindow();
  HelpWindow(const HelpWindow&) = delete;
  HelpWindow& operator=(const HelpWindow&) = delete;

  // False once the user has closed it.
  bool Open() const { return hwnd_ != nullptr; }
  HWND Handle() const { return hwnd_; }
  void BringForward();
  bool TranslateDialogMessage(MSG& msg);

 private:
  static INT_PTR CALLBACK Proc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam);
  HWND hwnd_ = nullptr;
  const desktop::HelpContent help_;
};

// Modal over `owner`: the text in a read-only field, and Close.
void ShowTextWindow(HINSTANCE instance, HWND owner, const std::string& title, const std::string& text);

}  // namespace kvt::win32
