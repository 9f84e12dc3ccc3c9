#pragma once
// GetPath: the simulator folder dialog. A drive list and a folder tree; OK
// is available only for a folder that holds scenery.cfg (in any letter
// case), and stores it as the simulator folder.
#include <cstddef>
#include <map>
#include <string>
#include <vector>

namespace kvt {
struct AppState;
}

namespace kvt::desktop {

class FolderDialogView;

struct FolderEntry {
  std::string name;  // as the folder lists it
  std::string path;  // the whole path
};

class FolderDialogModel {
 public:
  // roots: as the view's DriveList gives them (an empty list offers the
  // file system's root); home: where an empty folder starts.
  FolderDialogModel(AppState& state, std::vector<std::string> roots, std::string home);

  // The view shows the dialog's state from here on; null detaches it.
  void Attach(FolderDialogView* view);

  const std::vector<std::string>& Drives() const { return drives_; }
  // drvFS's entry for a drive: the home folder says so.
  std::string DriveLabel(std::size_t drive) const;
  std::size_t Drive() const { return drive_; }

  // dirFS shows the folder and drvFS its drive. An empty folder gives the
  // user's home; a missing one the deepest folder of its path that exists.
  void SetFolder(const std::string& folder);
  // What the user does.
  void SelectDrive(std::size_t drive);
  void SelectFolder(const std::string& path);
  void Ok();
  void Cancel();

  // The subfolders of a folder, hidden ones too (a Wine prefix usually is
  // one), by name without regard to case.
  std::vector<FolderEntry> Children(const std::string& path) const;

  const std::string& Folder() const { return folder_; }
  bool PathValid() const { return path_valid_; }
  bool Accepted() const { return accepted_; }

 private:
  std::size_t DriveOf(const std::string& folder) const;
  void ShowFolder(std::size_t drive, const std::string& folder);
  void CheckPath();

  AppState& state_;
  std::vector<std::string> drives_;
  std::string home_;
  FolderDialogView* view_ = nullptr;
  std::size_t drive_ = 0;
  std::map<std::size_t, std::string> drive_folders_;  // the current folder of each drive
  std::vector<std::string> chain_;                    // from the drive down to the folder
  std::string folder_;
  bool path_valid_ = false;
  bool accepted_ = false;
};

}  // namespace kvt::desktop
