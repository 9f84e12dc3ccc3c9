#include "app/userwp_merge_run.h"

#include "app/app_state.h"
#include "app/run_driver.h"
#include "io/database_swap.h"
#include "io/platform/folder_lock.h"

namespace kvt {

namespace {

// Under the lock only: another process may be writing these files.
void RemoveLeftovers(AppState& state) {
  if (!state.paths.FolderExists(state.DatabaseFolder())) return;
  RemoveStaleTemporaryFiles(state.paths, state.DatabaseFolder());
  userwp::RemoveLeftoverTempFile(state.Files());
}

}  // namespace

UserWpMergeRun RunUserWaypointMerge(AppState& state, const std::string& name) {
  UserWpMergeRun run;
  run.result.file = name;
  platform::FolderLock lock;
  if (!lock.TryAcquire(state.paths.Native(state.ProgramFolder))) {
    run.refusal = kFolderBusy;
    return run;
  }
  RemoveLeftovers(state);
  run.result = userwp::MergeUserFile(state.userwp, state.Files(), name);
  return run;
}

void RemoveInterruptedMergeFiles(AppState& state) {
  platform::FolderLock lock;
  if (lock.TryAcquire(state.paths.Native(state.ProgramFolder))) RemoveLeftovers(state);
}

}  // namespace kvt
