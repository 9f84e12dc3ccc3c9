#include "userwp_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/app_state.h"
#include "app/run_driver.h"
#include "app/userwp_merge_run.h"
#include "app/userwp_messages.h"
#include "io/ui.h"
#include "texts.h"
#include "userwp/userwp_merge.h"
#include "userwp/userwp_tables.h"

namespace kvt::gui {

UserWpDialog::UserWpDialog(AppState& state, Ui& ui, QWidget* parent) : QDialog(parent), state_(state), ui_(ui) {
  setObjectName("frmUserWP");
  setWindowTitle("Korvanta - User Waypoints");

  lblMessage = new QLabel(this);
  lblMessage->setObjectName("lblMessage");
  lblMessage->setWordWrap(true);
  lstUserFile = new QListWidget(this);
  lstUserFile->setObjectName("lstUserFile");
  lstUserFile->setSelectionMode(QAbstractItemView::SingleSelection);
  lstUserFile->setMinimumSize(300, 200);
  cmdOK = new QPushButton("&OK", this);
  cmdOK->setObjectName("cmdOK");
  cmdOK->setAutoDefault(true);
  cmdOK->setDefault(true);  // Enter merges unless another button has the focus
  cmdCancel = new QPushButton("&Cancel", this);
  cmdCancel->setObjectName("cmdCancel");
  cmdCancel->setAutoDefault(true);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(lblMessage);
  layout->addWidget(lstUserFile, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(cmdOK);
  buttons->addWidget(cmdCancel);
  layout->addLayout(buttons);

  connect(lstUserFile, &QListWidget::itemSelectionChanged, this, &UserWpDialog::lstUserFileClick);
  connect(cmdOK, &QPushButton::clicked, this, &UserWpDialog::cmdOKClick);
  connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void UserWpDialog::Open() {
  RecoverAtStart(state_);
  if (auto message = LoadMessage(userwp::ReadUserWaypointDatabase(state_.userwp, state_.Files())))
    ui_.MessageOk(message->text, message->title);
  ListUserFiles();
  selected_file_ = -1;
}

void UserWpDialog::ListUserFiles() {
  lstUserFile->blockSignals(true);
  lstUserFile->clear();
  names_ = userwp::ListUserFiles(state_.Files());
  for (const auto& name : names_) lstUserFile->addItem(FromPathText(name));
  lstUserFile->blockSignals(false);
  if (lstUserFile->count() == 0) {
    cmdOK->setEnabled(false);
    lstUserFile->setEnabled(false);
    lblMessage->setText(kNoMergeableFiles);
  } else {
    lblMessage->setText("Select file to be merged with User Waypoint Database!");
  }
}

void UserWpDialog::lstUserFileClick() {
  const auto selected = lstUserFile->selectedItems();
  selected_file_ = selected.isEmpty() ? -1 : lstUserFile->row(selected.front());
}

void UserWpDialog::cmdOKClick() {
  if (selected_file_ < 0) {
    ui_.MessageOk("Please select file to be merged", kUserWpMessageTitle);
    return;
  }
  const UserWpMergeRun run = RunUserWaypointMerge(state_, names_.at(static_cast<std::size_t>(selected_file_)));
  UserWpMessage message = MergeMessage(run);
  // The window also says how many waypoints were appended.
  if (run.Merged()) {
    const std::size_t merged = run.result.merged;
    message.text += "\r" + std::to_string(merged) + (merged == 1 ? " waypoint" : " waypoints") + " merged.";
  }
  ui_.MessageOk(message.text, message.title);
  if (run.Merged()) {
    // One Enter more must not merge the same file again.
    lstUserFile->clearSelection();
    lstUserFile->setCurrentItem(nullptr);
    selected_file_ = -1;
  }
}

}  // namespace kvt::gui
