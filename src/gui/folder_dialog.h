#pragma once
// GetPath: the simulator folder dialog. A drive list (the file system roots
// and mounted volumes, then the user's home) and a folder tree; OK is
// available only for a folder that holds scenery.cfg.
#include <QDialog>
#include <QString>

#include <map>
#include <vector>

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

inline const char* const kInvalidPathText = "Invalid path!!! Choose different path!!!";

// The mounted volumes of the machine that hold folders, "/" first, then the
// user's home.
std::vector<QString> MachineDrives();

class FolderDialog : public QDialog {
  Q_OBJECT

 public:
  FolderDialog(AppState& state, std::vector<QString> drives, QWidget* parent = nullptr);

  // dirFS shows the folder and drvFS its drive. An empty or missing folder
  // gives the user's home (or the deepest folder of the path that exists).
  void SetFolder(const QString& folder);
  QString Folder() const;
  bool PathValid() const { return path_valid_; }

 private:
  void CheckPath();
  void DriveChanged(int index);
  void FolderChanged();
  void ShowFolder(const QString& drive, const QString& folder);
  void Populate(QTreeWidgetItem* item);
  QString DriveOf(const QString& folder) const;
  void cmdOKClick();

  AppState& state_;
  std::vector<QString> drives_;
  std::map<QString, QString> drive_folders_;  // the current folder of each drive
  bool path_valid_ = false;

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
