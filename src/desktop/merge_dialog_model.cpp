#include "merge_dialog_model.h"

#include "app/app_state.h"
#include "app/run_driver.h"
#include "app/userwp_merge_run.h"
#include "app/userwp_messages.h"
#include "io/ui.h"
#include "merge_dialog_view.h"
#include "userwp/userwp_merge.h"
#include "window_texts.h"

namespace kvt::desktop {

MergeDialogModel::MergeDialogModel(AppState& state, Ui& ui) : state_(state), ui_(ui) {}

void MergeDialogModel::Attach(MergeDialogView* view) {
  view_ = view;
  if (view_) ListUserFiles();
}

void MergeDialogModel::Open() {
  RecoverAtStart(state_);
  if (auto message = LoadMessage(userwp::ReadUserWaypointDatabase(state_.userwp, state_.Files())))
    ui_.MessageOk(message->text, message->title);
  names_ = userwp::ListUserFiles(state_.Files());
  opened_ = true;
  ListUserFiles();
  selected_file_ = -1;
}

void MergeDialogModel::ListUserFiles() {
  if (!view_ || !opened_) return;
  view_->SetFiles(names_);
  view_->SetListEnabled(!names_.empty());
  view_->SetOkEnabled(!names_.empty());
  view_->SetMessage(names_.empty() ? kNoMergeableFiles : kSelectFileToMerge);
}

void MergeDialogModel::Select(int row) {
  selected_file_ = row >= 0 && static_cast<std::size_t>(row) < names_.size() ? row : -1;
}

void MergeDialogModel::Ok() {
  if (selected_file_ < 0) {
    ui_.MessageOk(kPleaseSelectFile, kUserWpMessageTitle);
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
    selected_file_ = -1;
    if (view_) view_->ClearSelection();
  }
}

void MergeDialogModel::Cancel() {
  if (view_) view_->Close();
}

}  // namespace kvt::desktop
