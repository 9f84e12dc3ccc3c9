#include "userwp_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/app_state.h"
#include "app/userwp_merge_run.h"
#include "io/ui.h"
#include "texts.h"
#include "userwp/userwp_merge.h"
#include "userwp/userwp_tables.h"

namespace kvt::gui {

namespace {

// The window's Ui for one merge: its success message also says how many
// waypoints were appended, which the table shows once they are in place.
class MergeUi : public Ui {
 public:
  MergeUi(Ui& to, const userwp::UserWaypointRecords& table) : to_(to), table_(table), before_(table.size()) {}

  void SetStatus(std::string_view text) override { to_.SetStatus(text); }
  void SetBarVisible(bool visible) override { to_.SetBarVisible(visible); }
  void SetBar(int percent) override { to_.SetBar(percent); }
  void MessageOk(std::string_view text, std::string_view title) override {
    if (text != kMergedText) return to_.MessageOk(text, title);
    const std::size_t merged = table_.size() >= before_ ? table_.size() - before_ : 0;
    to_.MessageOk(
        std::string(text) + "\r" + std::to_string(merged) + (merged == 1 ? " waypoint" : " waypoints") + " merged.",
        title);
  }
  bool AskYesNoCritical(std::string_view text) override { return to_.AskYesNoCritical(text); }
  void Yield() override { to_.Yield(); }
  void SetEnabled(Button button, bool enabled) override { to_.SetEnabled(button, enabled); }
  void Warn(std::string_view text) override { to_.Warn(text); }

 private:
  Ui& to_;
  const userwp::UserWaypointRecords& table_;
  std::size_t before_;
};

}  // namespace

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
  RemoveInterruptedMergeFiles(state_);
  userwp::LoadUserWaypoints(state_.userwp, state_.Files(), ui_);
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
    lblMessage->setText("No mergeable files found!");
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
    ui_.MessageOk("Please select file to be merged", userwp::kUserWpMessageTitle);
    return;
  }
  MergeUi ui(ui_, state_.userwp.UserWaypointTable);
  const auto result = RunUserWaypointMerge(state_, ui, names_.at(static_cast<std::size_t>(selected_file_)));
  if (result == userwp::MergeResult::Merged) {
    // One Enter more must not merge the same file again.
    lstUserFile->clearSelection();
    lstUserFile->setCurrentItem(nullptr);
    selected_file_ = -1;
  }
}

}  // namespace kvt::gui
