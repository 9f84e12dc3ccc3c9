#pragma once
// GetPath as a toolkit shows it: a drive list, a folder tree, the chosen
// folder's text, the invalid-path line and OK / Cancel. The view forwards
// the user's choices to FolderDialogModel and shows what it says.
#include <cstddef>
#include <string>
#include <vector>

namespace kvt::desktop {

class FolderDialogView {
 public:
  virtual ~FolderDialogView() = default;
  // The tree anew for drive `drive` (an index into the model's Drives()),
  // opened along `chain` (folder paths from the drive's root down to the
  // selected one, the last selected); each folder's children come from the
  // model's Children() when the view opens it.
  virtual void ShowFolder(std::size_t drive, const std::vector<std::string>& chain) = 0;
  // lblFSPath: the selected folder, with the system's separators.
  virtual void SetPathText(const std::string& text) = 0;
  // lblInvalidPath hidden and cmdOK enabled exactly when valid.
  virtual void SetPathValid(bool valid) = 0;
  // Ends the modal dialog; accepted for OK.
  virtual void Close(bool accepted) = 0;
};

}  // namespace kvt::desktop
