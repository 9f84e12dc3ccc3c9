#pragma once
// GetPath in Qt: a drive list and a folder tree, shown as the folder
// dialog's model says.
#include <QDialog>
#include <QString>

#include <memory>
#include <vector>

#include "folder_dialog_model.h"
#include "folder_dialog_view.h"

class QComboBox;
class QFrame;
class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace kvt {
struct AppState;
}

namespace kvt::gui {

// The mounted volumes of the machine that hold folders, "/" first, then the
// user's home.
std::vector<QString> MachineDrives();

class FolderDialog : public QDialog, private desktop::FolderDialogView {
  Q_OBJECT

 public:
  // A dialog of its own over the drives.
  FolderDialog(AppState& state, std::vector<QString> drives, QWidget* parent = nullptr);
  // The window model's dialog.
  explicit FolderDialog(desktop::FolderDialogModel& model, QWidget* parent = nullptr);
  ~FolderDialog() override;

  void SetFolder(const QString& folder);
  QString Folder() const;
  bool PathValid() const { return model_.PathValid(); }

 private:
  void Build();
  // FolderDialogView
  void ShowFolder(std::size_t drive, const std::vector<std::string>& chain) override;
  void SetPathText(const std::string& text) override;
  void SetPathValid(bool valid) override;
  void Close(bool accepted) override;
  void Populate(QTreeWidgetItem* item);

  std::unique_ptr<desktop::FolderDialogModel> own_;
  desktop::FolderDialogModel& model_;

  QFrame* SFPanel;
  QLabel* NameLabel;
  QLabel* lblFSPath;
  QComboBox* drvFS;
  QTreeWidget* dirFS;
  QLabel* lblInvalidPath;
  QPushButton* cmdOK;
  QPushButton* cmdCancel;
};

}  // namespace kvt::gui
