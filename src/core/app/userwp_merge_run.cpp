#include "app/userwp_merge_run.h"

#include "app/app_state.h"
#include "app/run_driver.h"

namespace kvt {

UserWpMergeRun RunUserWaypointMerge(AppState& state, const std::string& name) {
  UserWpMergeRun run;
  run.result.file = name;
  run.refusal = DriveFolderWrite(state, [&] { run.result = userwp::MergeUserFile(state.userwp, state.Files(), name); });
  return run;
}

}  // namespace kvt
