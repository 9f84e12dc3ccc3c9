#pragma once
// frmUserWP in Qt: the files that can be merged into the user waypoint
// database, shown as the merge dialog's model says.
#include <QDialog>

#include <memory>
#include <string>
#include <vector>

#include "merge_dialog_model.h"
#include "merge_dialog_view.h"

class QLabel;
class QListWidget;
class QPushButton;

namespace kvt {
struct AppState;
class Ui;
}  // namespace kvt

namespace kvt::gui {

class UserWpDialog : public QDialog, private desktop::MergeDialogView {
  Q_OBJECT

 public:
  // A dialog of its own; messages go to the user through ui.
  UserWpDialog(AppState& state, Ui& ui, QWidget* parent = nullptr);
  // The window model's dialog.
  explicit UserWpDialog(desktop::MergeDialogModel& model, QWidget* parent = nullptr);
  ~UserWpDialog() override;

  // What opening the dialog does: load the database, list the files, no selection.
  void Open() { model_.Open(); }
  int SelectedFile() const { return model_.SelectedFile(); }

 private:
  void Build();
  // MergeDialogView
  void SetMessage(const std::string& text) override;
  void SetFiles(const std::vector<std::string>& names) override;
  void SetListEnabled(bool enabled) override;
  void SetOkEnabled(bool enabled) override;
  void ClearSelection() override;
  void Close() override;

  std::unique_ptr<desktop::MergeDialogModel> own_;
  desktop::MergeDialogModel& model_;

  QLabel* lblMessage;
  QListWidget* lstUserFile;
  QPushButton* cmdOK;
  QPushButton* cmdCancel;
};

}  // namespace kvt::gui
