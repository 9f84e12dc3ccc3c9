#include "app/userwp_merge_run.h"

#include "app/app_state.h"
#include "app/run_driver.h"
#include "io/database_swap.h"
#include "io/platform/folder_lock.h"
#include "io/ui.h"

namespace kvt {

namespace {

// Under the lock only: another process may be writing these files.
void RemoveLeftovers(AppState& state) {
  if (!state.paths.FolderExists(state.DatabaseFolder())) return;
  RemoveStaleTemporaryFiles(state.paths, state.DatabaseFolder());
  userwp::RemoveLeftoverTempFile(state.Files());
}

}  // namespace

userwp::MergeResult RunUserWaypointMerge(AppState& state, Ui& ui, const std::string& name) {
  platform::FolderLock lock;
  if (!lock.TryAcquire(state.paths.Native(state.ProgramFolder))) {
    ui.MessageOk(std::string("Nothing was merged: ") + kFolderBusy + ".", userwp::kUserWpMessageTitle);
    return userwp::MergeResult::Failed;
  }
  RemoveLeftovers(state);
  return userwp::MergeUserFile(state.userwp, state.Files(), ui, name);
}

void RemoveInterruptedMergeFiles(AppState& state) {
  platform::FolderLock lock;
  if (lock.TryAcquire(state.paths.Native(state.ProgramFolder))) RemoveLeftovers(state);
}

}  // namespace kvt
