#pragma once
// What the user waypoint merge says, in the words both front ends show.
#include <optional>
#include <string>

#include "userwp/userwp_merge.h"

namespace kvt {

struct UserWpMergeRun;

struct UserWpMessage {
  std::string text;
  // Empty: the program's default title.
  std::string title;
};

inline constexpr const char* kUserWpMessageTitle = "Database Manager";
inline constexpr const char* kMergedMessage = "File successfully merged!";
inline constexpr const char* kNoMergeableFiles = "No mergeable files found!";

// What opening the merge says about the database; none when it is loaded or
// missing (a merge creates it).
std::optional<UserWpMessage> LoadMessage(userwp::LoadResult result);

// How the merge ended, or why it did not start.
UserWpMessage MergeMessage(const UserWpMergeRun& run);

}  // namespace kvt
