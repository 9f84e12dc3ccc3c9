#pragma once
// The user waypoint merge as both front ends start it: one writer of the
// program folder at a time, as for the updates.
#include <string>

#include "userwp/userwp_merge.h"

namespace kvt {

struct AppState;

struct UserWpMergeRun {
  // Why the merge did not start, with nothing changed (another process holds
  // the program folder); empty when it ran.
  std::string refusal;
  userwp::MergeResult result;

  bool Merged() const { return refusal.empty() && result.Merged(); }
};

// Merges through the run driver: under the program folder's lock, after the
// recovery that removes what an interrupted merge left; refused, with
// nothing changed, while another process holds the lock (an update,
// another merge). Opening the merge (the dialog, the listing) recovers as
// every start does (RecoverAtStart).
UserWpMergeRun RunUserWaypointMerge(AppState& state, const std::string& name);

}  // namespace kvt
