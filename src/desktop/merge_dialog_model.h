#pragma once
// frmUserWP: the files that can be merged into the user waypoint database
// and the merge of the chosen one.
#include <string>
#include <vector>

namespace kvt {
struct AppState;
class Ui;
}  // namespace kvt

namespace kvt::desktop {

class MergeDialogView;

class MergeDialogModel {
 public:
  // Messages go to the user through ui (the window's message boxes).
  MergeDialogModel(AppState& state, Ui& ui);

  void Attach(MergeDialogView* view);
  // What opening the dialog does: load the database, list the files, no selection.
  void Open();
  // What the user does; -1: no row.
  void Select(int row);
  void Ok();
  void Cancel();

  int SelectedFile() const { return selected_file_; }
  const std::vector<std::string>& Files() const { return names_; }

 private:
  void ListUserFiles();

  AppState& state_;
  Ui& ui_;
  MergeDialogView* view_ = nullptr;
  int selected_file_ = -1;
  bool opened_ = false;
  std::vector<std::string> names_;  // as listed, byte for byte
};

}  // namespace kvt::desktop
