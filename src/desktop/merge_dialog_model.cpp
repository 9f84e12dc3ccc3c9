#include "merge_dialog_model.h"

#include "app/app_state.h"
#include "app/userwp_merge_run.h"
#include "io/ui.h"
#include "merge_dialog_view.h"
#include "userwp/userwp_merge.h"
#include "userwp/userwp_tables.h"
#include "window_texts.h"

namespace kvt::desktop {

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
    if (text != userwp::kMergedMessage) return to_.MessageOk(text, title);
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

MergeDialogModel::MergeDialogModel(AppState& state, Ui& ui) : state_(state), ui_(ui) {}

void MergeDialogModel::Attach(MergeDialogView* view) {
  view_ = view;
  if (view_) ListUserFiles();
}

void MergeDialogModel::Open() {
  RemoveInterruptedMergeFiles(state_);
  userwp::LoadUserWaypoints(state_.userwp, state_.Files(), ui_);
  names_ = userwp::ListUserFiles(state_.Files());
  ListUserFiles();
  selected_file_ = -1;
}

void MergeDialogModel::ListUserFiles() {
  if (!view_) return;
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
    ui_.MessageOk(kPleaseSelectFile, userwp::kUserWpMessageTitle);
    return;
  }
  MergeUi ui(ui_, state_.userwp.UserWaypointTable);
  const auto result = RunUserWaypointMerge(state_, ui, names_.at(static_cast<std::size_t>(selected_file_)));
  if (result == userwp::MergeResult::Merged) {
    // One Enter more must not merge the same file again.
    selected_file_ = -1;
    if (view_) view_->ClearSelection();
  }
}

void MergeDialogModel::Cancel() {
  if (view_) view_->Close();
}

}  // namespace kvt::desktop
