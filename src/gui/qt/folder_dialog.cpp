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

#include "texts.h"
#include "window_texts.h"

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

std::vector<std::string> PathTexts(const std::vector<QString>& drives) {
  std::vector<std::string> out;
  for (const QString& d : drives) out.push_back(PathText(d));
  return out;
}

QTreeWidgetItem* NewItem(const QString& text, const std::string& path) {
  auto* item = new QTreeWidgetItem(QStringList(text));
  item->setData(0, kPathRole, FromPathText(path));
  item->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
  return item;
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
    : QDialog(parent),
      own_(std::make_unique<desktop::FolderDialogModel>(state, PathTexts(drives), PathText(QDir::homePath()))),
      model_(*own_) {
  Build();
}

FolderDialog::FolderDialog(desktop::FolderDialogModel& model, QWidget* parent) : QDialog(parent), model_(model) {
  Build();
}

FolderDialog::~FolderDialog() { model_.Attach(nullptr); }

void FolderDialog::Build() {
  setObjectName("GetPath");
  setWindowTitle(desktop::kFolderDialogTitle);

  SFPanel = new QFrame(this);
  SFPanel->setObjectName("SFPanel");
  SFPanel->setFrameShape(QFrame::StyledPanel);
  SFPanel->setFrameShadow(QFrame::Raised);

  NameLabel = new QLabel(desktop::kFolderNameLabel, SFPanel);
  NameLabel->setObjectName("NameLabel");
  lblFSPath = new QLabel(SFPanel);
  lblFSPath->setObjectName("lblFSPath");
  lblFSPath->setWordWrap(true);
  lblFSPath->setFrameShape(QFrame::Panel);
  lblFSPath->setFrameShadow(QFrame::Sunken);

  drvFS = new QComboBox(SFPanel);
  drvFS->setObjectName("drvFS");
  for (std::size_t d = 0; d < model_.Drives().size(); ++d) drvFS->addItem(FromPathText(model_.DriveLabel(d)));

  dirFS = new QTreeWidget(SFPanel);
  dirFS->setObjectName("dirFS");
  dirFS->setHeaderHidden(true);
  dirFS->setColumnCount(1);
  dirFS->setMinimumSize(360, 260);
  dirFS->header()->setSectionResizeMode(QHeaderView::ResizeToContents);

  lblInvalidPath = new QLabel(desktop::kInvalidPathText, SFPanel);
  lblInvalidPath->setObjectName("lblInvalidPath");
  lblInvalidPath->setStyleSheet("color: #c00000; font-weight: bold;");
  QSizePolicy keep = lblInvalidPath->sizePolicy();
  keep.setRetainSizeWhenHidden(true);
  lblInvalidPath->setSizePolicy(keep);

  cmdOK = new QPushButton(desktop::kFolderOkText, SFPanel);
  cmdOK->setObjectName("cmdOK");
  cmdOK->setDefault(true);
  cmdCancel = new QPushButton(desktop::kFolderCancelText, SFPanel);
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

  model_.Attach(this);

  connect(drvFS, &QComboBox::currentIndexChanged, this, [this](int index) {
    if (index >= 0) model_.SelectDrive(static_cast<std::size_t>(index));
  });
  connect(dirFS, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
    if (item) model_.SelectFolder(PathText(item->data(0, kPathRole).toString()));
  });
  connect(dirFS, &QTreeWidget::itemExpanded, this, &FolderDialog::Populate);
  connect(cmdOK, &QPushButton::clicked, this, [this] { model_.Ok(); });
  connect(cmdCancel, &QPushButton::clicked, this, [this] { model_.Cancel(); });
}

void FolderDialog::SetFolder(const QString& folder) {
  model_.SetFolder(folder.isEmpty() ? std::string() : PathText(folder));
}

QString FolderDialog::Folder() const { return FromPathText(model_.Folder()); }

void FolderDialog::ShowFolder(std::size_t drive, const std::vector<std::string>& chain) {
  drvFS->blockSignals(true);
  drvFS->setCurrentIndex(static_cast<int>(drive));
  drvFS->blockSignals(false);
  dirFS->blockSignals(true);
  dirFS->clear();
  QTreeWidgetItem* item = NewItem(FromPathText(chain.front()), chain.front());
  dirFS->addTopLevelItem(item);
  for (std::size_t i = 1; i < chain.size(); ++i) {
    Populate(item);
    QTreeWidgetItem* next = nullptr;
    const QString path = FromPathText(chain[i]);
    for (int c = 0; c < item->childCount() && !next; ++c)
      if (item->child(c)->data(0, kPathRole).toString() == path) next = item->child(c);
    if (!next) break;
    item->setExpanded(true);
    item = next;
  }
  Populate(item);
  item->setExpanded(true);
  dirFS->setCurrentItem(item);
  dirFS->blockSignals(false);
  dirFS->scrollToItem(item);
}

void FolderDialog::Populate(QTreeWidgetItem* item) {
  if (!item || item->data(0, kPopulatedRole).toBool()) return;
  item->setData(0, kPopulatedRole, true);
  const auto children = model_.Children(PathText(item->data(0, kPathRole).toString()));
  for (const desktop::FolderEntry& e : children) item->addChild(NewItem(FromPathText(e.name), e.path));
  if (children.empty()) item->setChildIndicatorPolicy(QTreeWidgetItem::DontShowIndicator);
}

void FolderDialog::SetPathText(const std::string& text) { lblFSPath->setText(FromPathText(text)); }

void FolderDialog::SetPathValid(bool valid) {
  lblInvalidPath->setVisible(!valid);
  cmdOK->setProperty("PathValid", valid);
  cmdOK->setEnabled(valid);
}

void FolderDialog::Close(bool accepted) {
  if (accepted)
    accept();
  else
    reject();
}

}  // namespace kvt::gui
