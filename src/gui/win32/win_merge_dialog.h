#pragma once
// frmUserWP on Win32: the message line, the list of files and OK (the
// default button) / Cancel; the model decides what they show.
#include "win_system.h"

#include <string>
#include <vector>

#include "merge_dialog_view.h"

namespace kvt::desktop {
class MergeDialogModel;
}

namespace kvt::win32 {

class MergeDialog : public desktop::MergeDialogView {
 public:
  MergeDialog(HINSTANCE instance, desktop::MergeDialogModel& model) : instance_(instance), model_(model) {}
  // Modal over `owner`.
  void Show(HWND owner);

  // MergeDialogView
  void SetMessage(const std::string& text) override;
  void SetFiles(const std::vector<std::string>& names) override;
  void SetListEnabled(bool enabled) override;
  void SetOkEnabled(bool enabled) override;
  void ClearSelection() override;
  void Close() override;

 private:
  static INT_PTR CALLBACK Proc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam);
  INT_PTR Handle(UINT message, WPARAM wparam, LPARAM lparam);
  void Init();

  HINSTANCE instance_;
  desktop::MergeDialogModel& model_;
  HWND hwnd_ = nullptr;
  bool closed_ = false;
};

}  // namespace kvt::win32
