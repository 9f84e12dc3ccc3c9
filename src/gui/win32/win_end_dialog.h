#pragma once
// The end message of a run on Win32: the icon, how the run ended, its run
// log with Open Run Log, and Details... with the list of its warnings.
#include "win_system.h"

#include <functional>
#include <string>

#include "end_message.h"

namespace kvt::win32 {

class EndMessageDialog {
 public:
  using OpenLog = std::function<void(const std::string& path)>;
  EndMessageDialog(HINSTANCE instance, const desktop::EndMessage& message, OpenLog open_log)
      : instance_(instance), message_(message), open_log_(std::move(open_log)) {}
  void Show(HWND owner);

 private:
  static INT_PTR CALLBACK Proc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam);
  INT_PTR Handle(UINT message, WPARAM wparam, LPARAM lparam);
  void Init();
  void FillWarnings();
  // The buttons below the texts, or below the list while it shows.
  void Layout();

  HINSTANCE instance_;
  const desktop::EndMessage& message_;
  OpenLog open_log_;
  HWND hwnd_ = nullptr;
  bool details_ = false;
};

}  // namespace kvt::win32
