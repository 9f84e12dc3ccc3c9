#include "app/userwp_messages.h"

#include "app/userwp_merge_run.h"

namespace kvt {

std::optional<UserWpMessage> LoadMessage(userwp::LoadResult result) {
  switch (result) {
    case userwp::LoadResult::Loaded:
    case userwp::LoadResult::Missing:
      break;
    case userwp::LoadResult::Unreadable:
      return UserWpMessage{"The User Waypoint Database could not be read!", kUserWpMessageTitle};
    // A database cut inside a record is corrupted as much as one without the magic.
    case userwp::LoadResult::Corrupted:
    case userwp::LoadResult::PartialRecord:
      return UserWpMessage{"Corrupted User Waypoint File!", kUserWpMessageTitle};
  }
  return std::nullopt;
}

UserWpMessage MergeMessage(const UserWpMergeRun& run) {
  if (!run.refusal.empty()) return {"Nothing was merged: " + run.refusal + ".", kUserWpMessageTitle};
  const std::string& name = run.result.file;
  switch (run.result.end) {
    case userwp::MergeEnd::Merged:
      break;
    case userwp::MergeEnd::NotListed:
      return {"The file " + name + " is not a mergeable file!", kUserWpMessageTitle};
    case userwp::MergeEnd::DatabaseUnreadable:
      return {"The User Waypoint Database could not be read: nothing was merged.", kUserWpMessageTitle};
    case userwp::MergeEnd::DatabaseDamaged:
      return {
          "The User Waypoint Database is damaged: nothing was merged, and it is left as it is. Repair it or "
          "move it aside, then merge again.",
          kUserWpMessageTitle};
    case userwp::MergeEnd::FileUnreadable:
      return {"The file " + name + " could not be read!", kUserWpMessageTitle};
    case userwp::MergeEnd::NotValid:
      return {"The file " + name + " is not a valid user waypoint file!", {}};
    case userwp::MergeEnd::NotSynced:
      return {
          "The file was merged, but the Database folder could not be forced to the disk: the merge may be lost "
          "if the system stops now.",
          kUserWpMessageTitle};
    case userwp::MergeEnd::HeldOpen:
      return {
          "The User Waypoint Database is open in another program (the moving map?); close it and merge again. "
          "The database is unchanged.",
          kUserWpMessageTitle};
    case userwp::MergeEnd::NotWritten:
      return {"The User Waypoint Database could not be written; it is unchanged.", kUserWpMessageTitle};
  }
  return {kMergedMessage, kUserWpMessageTitle};
}

}  // namespace kvt
