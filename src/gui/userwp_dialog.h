#pragma once
// frmUserWP: the files that can be merged into the user waypoint database
// and the merge of the chosen one.
#include <QDialog>

#include <string>
#include <vector>

#include "app/userwp_messages.h"

class QLabel;
class QListWidget;
class QPushButton;

namespace kvt {
struct AppState;
class Ui;
}  // namespace kvt

namespace kvt::gui {

// The merge's message on success; the window adds the count on a line of its own.
inline const char* const kMergedText = kMergedMessage;

class UserWpDialog : public QDialog {
  Q_OBJECT

 public:
  // Messages go to the user through ui.
  UserWpDialog(AppState& state, Ui& ui, QWidget* parent = nullptr);

  // What opening the dialog does: load the database, list the files, no selection.
  void Open();
  int SelectedFile() const { return selected_file_; }

 private:
  void ListUserFiles();
  void lstUserFileClick();
  void cmdOKClick();

  AppState& state_;
  Ui& ui_;
  int selected_file_ = -1;
  std::vector<std::string> names_;  // as listed, byte for byte

  QLabel* lblMessage;
  QListWidget* lstUserFile;
  QPushButton* cmdOK;
  QPushButton* cmdCancel;
};

}  // namespace kvt::gui
