#pragma once
// frmUserWP as a toolkit shows it: a line of text, the list of files and
// OK (the default button) / Cancel. Selections and clicks go to
// MergeDialogModel; its messages go through the window's message boxes.
#include <string>
#include <vector>

namespace kvt::desktop {

class MergeDialogView {
 public:
  virtual ~MergeDialogView() = default;
  virtual void SetMessage(const std::string& text) = 0;              // lblMessage
  virtual void SetFiles(const std::vector<std::string>& names) = 0;  // lstUserFile, nothing selected
  virtual void SetListEnabled(bool enabled) = 0;                     // lstUserFile
  virtual void SetOkEnabled(bool enabled) = 0;                       // cmdOK
  virtual void ClearSelection() = 0;                                 // no row selected, none current
  virtual void Close() = 0;                                          // ends the modal dialog
};

}  // namespace kvt::desktop
