#pragma once
// GetPath on Win32: the drive list (a combo box) and the folder tree (a
// tree view) inside the panel; the model decides what they show.
#include "win_system.h"

#include <string>
#include <vector>

#include "folder_dialog_view.h"

namespace kvt::desktop {
class FolderDialogModel;
}

namespace kvt::win32 {

class FolderDialog : public desktop::FolderDialogView {
 public:
  FolderDialog(HINSTANCE instance, desktop::FolderDialogModel& model) : instance_(instance), model_(model) {}
  ~FolderDialog() override;
  // Modal over `owner`; true when accepted.
  bool Show(HWND owner);

  // FolderDialogView
  void ShowFolder(std::size_t drive, const std::vector<std::string>& chain) override;
  void SetPathText(const std::string& text) override;
  void SetPathValid(bool valid) override;
  void Close(bool accepted) override;

 private:
  static INT_PTR CALLBACK Proc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam);
  INT_PTR Handle(UINT message, WPARAM wparam, LPARAM lparam);
  void Init();
  HTREEITEM AddItem(HTREEITEM parent, const std::string& name, const std::string& path);
  // Adds the children of an item once.
  void Populate(HTREEITEM item);
  // The item's place in nodes_; nodes_.size() for none.
  std::size_t NodeOf(HTREEITEM item) const;
  const std::string* PathOf(HTREEITEM item) const;

  HINSTANCE instance_;
  desktop::FolderDialogModel& model_;
  HWND hwnd_ = nullptr;
  HFONT bold_font_ = nullptr;
  bool valid_ = false;
  bool filling_ = false;  // the tree changes by ShowFolder, not by the user
  bool closed_ = false;
  // Each tree item's lParam is its index here: its path and whether its
  // children are in the tree.
  struct Node {
    std::string path;
    bool populated = false;
  };
  std::vector<Node> nodes_;
};

}  // namespace kvt::win32
