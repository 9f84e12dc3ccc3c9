#include "folder_dialog.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStorageInfo>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

#include "app/app_state.h"
#include "app/settings.h"
#include "texts.h"

namespace kvt::gui {

namespace {

constexpr int kPathRole = Qt::UserRole;
constexpr int kPopulatedRole = Qt::UserRole + 1;

// Mount points that hold the system's own pseudo files, not folders a
// simulator would be installed in.
bool IsSystemMount(const QString& root) {
  for (const char* prefix : {"/proc", "/sys", "/dev", "/run"})
    if (root == prefix || root.startsWith(QString(prefix) + '/')) return !root.startsWith("/run/media/");
  return false;
}

bool IsInside(const QString& folder, const QString& root) {
  if (root == "/") return folder.startsWith('/');
  return folder == root || folder.startsWith(root + '/');
}

}  // namespace

std::vector<QString> MachineDrives() {
  std::vector<QString> drives{"/"};
  for (const QStorageInfo& v : QStorageInfo::mountedVolumes()) {
    if (!v.isValid() || !v.isReady()) continue;
    QString root = QDir::cleanPath(v.rootPath());
    if (IsSystemMount(root) || !QFileInfo(root).isDir()) continue;
    if (std::find(drives.begin(), drives.end(), root) == drives.end()) drives.push_back(root);
  }
  std::sort(drives.begin() + 1, drives.end());
  QString home = QDir::cleanPath(QDir::homePath());
  if (std::find(drives.begin(), drives.end(), home) == drives.end()) drives.push_back(home);
  return drives;
}

FolderDialog::FolderDialog(AppState& state, std::vector<QString> drives, QWidget* parent)
    : QDialog(parent), state_(state), drives_(std::move(drives)) {
  setObjectName("GetPath");
  setWindowTitle("Database Manager - Flight Simulator Path");
  if (drives_.empty()) drives_.push_back("/");

  SFPanel = new QFrame(this);
  SFPanel->setObjectName("SFPanel");
  SFPanel->setFrameShape(QFrame::StyledPanel);
  SFPanel->setFrameShadow(QFrame::Raised);

  NameLabel = new QLabel("Flight Simulator Path:", SFPanel);
  NameLabel->setObjectName("NameLabel");
  lblFSPath = new QLabel(SFPanel);
  lblFSPath->setObjectName("lblFSPath");
  lblFSPath->setWordWrap(true);
  lblFSPath->setFrameShape(QFrame::Panel);
  lblFSPath->setFrameShadow(QFrame::Sunken);

  drvFS = new QComboBox(SFPanel);
  drvFS->setObjectName("drvFS");
  QString home = QDir::cleanPath(QDir::homePath());
  for (const QString& d : drives_) drvFS->addItem(d == home ? d + "  (home)" : d, d);

  dirFS = new QTreeWidget(SFPanel);
  dirFS->setObjectName("dirFS");
  dirFS->setHeaderHidden(true);
  dirFS->setColumnCount(1);
  dirFS->setMinimumSize(360, 260);
  dirFS->header()->setSectionResizeMode(QHeaderView::ResizeToContents);

  lblInvalidPath = new QLabel(kInvalidPathText, SFPanel);
  lblInvalidPath->setObjectName("lblInvalidPath");
  lblInvalidPath->setStyleSheet("color: #c00000; font-weight: bold;");
  QSizePolicy keep = lblInvalidPath->sizePolicy();
  keep.setRetainSizeWhenHidden(true);
  lblInvalidPath->setSizePolicy(keep);

  cmdOK = new QPushButton("&OK", SFPanel);
  cmdOK->setObjectName("cmdOK");
  cmdOK->setDefault(true);
  cmdCancel = new QPushButton("C&ancel", SFPanel);
  cmdCancel->setObjectName("cmdCancel");

  auto* panel = new QVBoxLayout(SFPanel);
  panel->addWidget(NameLabel);
  panel->addWidget(lblFSPath);
  panel->addWidget(drvFS);
  panel->addWidget(dirFS, 1);
  panel->addWidget(lblInvalidPath);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(cmdOK);
  buttons->addWidget(cmdCancel);
  panel->addLayout(buttons);
  auto* outer = new QVBoxLayout(this);
  outer->addWidget(SFPanel);

  connect(drvFS, &QComboBox::currentIndexChanged, this, &FolderDialog::DriveChanged);
  connect(dirFS, &QTreeWidget::currentItemChanged, this, &FolderDialog::FolderChanged);
  connect(dirFS, &QTreeWidget::itemExpanded, this, &FolderDialog::Populate);
  connect(cmdOK, &QPushButton::clicked, this, &FolderDialog::cmdOKClick);
  connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);

  SetFolder(QString());
}

QString FolderDialog::DriveOf(const QString& folder) const {
  QString best;
  for (const QString& d : drives_)
    if (IsInside(folder, d) && d.size() > best.size()) best = d;
  return best.isEmpty() ? drives_.front() : best;
}

void FolderDialog::SetFolder(const QString& folder) {
  QString f = folder.isEmpty() ? QDir::homePath() : QDir::cleanPath(QDir(folder).absolutePath());
  QString drive = DriveOf(f);
  if (!IsInside(f, drive)) f = drive;
  drvFS->blockSignals(true);
  drvFS->setCurrentIndex(drvFS->findData(drive));
  drvFS->blockSignals(false);
  ShowFolder(drive, f);
}

void FolderDialog::DriveChanged(int index) {
  QString drive = drvFS->itemData(index).toString();
  auto it = drive_folders_.find(drive);
  ShowFolder(drive, it == drive_folders_.end() ? drive : it->second);
}

// The tree of the drive, opened down to the folder (or the deepest part of
// it that exists), with the folder selected.
void FolderDialog::ShowFolder(const QString& drive, const QString& folder) {
  dirFS->blockSignals(true);
  dirFS->clear();
  auto* item = new QTreeWidgetItem(dirFS, QStringList(drive));
  item->setData(0, kPathRole, drive);
  item->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
  QString rest = QDir(drive).relativeFilePath(folder);
  if (rest != ".") {
    for (const QString& name : rest.split('/', Qt::SkipEmptyParts)) {
      Populate(item);
      QTreeWidgetItem* next = nullptr;
      for (int i = 0; i < item->childCount() && !next; ++i)
        if (item->child(i)->text(0) == name) next = item->child(i);
      if (!next) break;
      item->setExpanded(true);
      item = next;
    }
  }
  Populate(item);
  item->setExpanded(true);
  dirFS->setCurrentItem(item);
  dirFS->blockSignals(false);
  dirFS->scrollToItem(item);
  FolderChanged();
}

void FolderDialog::Populate(QTreeWidgetItem* item) {
  if (!item || item->data(0, kPopulatedRole).toBool()) return;
  item->setData(0, kPopulatedRole, true);
  QDir dir(item->data(0, kPathRole).toString());
  const auto entries =
      dir.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name | QDir::IgnoreCase);
  for (const QFileInfo& e : entries) {
    auto* child = new QTreeWidgetItem(item, QStringList(e.fileName()));
    child->setData(0, kPathRole, e.absoluteFilePath());
    child->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
  }
  if (entries.isEmpty()) item->setChildIndicatorPolicy(QTreeWidgetItem::DontShowIndicator);
}

QString FolderDialog::Folder() const {
  QTreeWidgetItem* item = dirFS->currentItem();
  return item ? item->data(0, kPathRole).toString() : QString();
}

void FolderDialog::FolderChanged() {
  QString folder = Folder();
  if (!folder.isEmpty()) drive_folders_[drvFS->currentData().toString()] = folder;
  CheckPath();
}

void FolderDialog::CheckPath() {
  QString folder = Folder();
  lblFSPath->setText(QDir::toNativeSeparators(folder));
  path_valid_ = !folder.isEmpty() && state_.paths.FileExists(PathText(folder) + "/scenery.cfg");
  lblInvalidPath->setVisible(!path_valid_);
  cmdOK->setProperty("PathValid", path_valid_);
  cmdOK->setEnabled(path_valid_);
}

void FolderDialog::cmdOKClick() {
  if (!path_valid_) return;
  AcceptSimulatorFolder(state_, PathText(Folder()));
  accept();
}

}  // namespace kvt::gui
