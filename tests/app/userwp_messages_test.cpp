// The words of the user waypoint merge, as both front ends show them.
#include "app/userwp_messages.h"

#include <gtest/gtest.h>

#include "app/run_driver.h"
#include "app/userwp_merge_run.h"

namespace kvt {
namespace {

using userwp::LoadResult;
using userwp::MergeEnd;

TEST(UserWpMessages, EachEndOfAMergeInItsOwnWords) {
  const struct {
    MergeEnd end;
    const char* text;
    const char* title;
  } cases[] = {
      {MergeEnd::Merged, "File successfully merged!", "Database Manager"},
      {MergeEnd::NotListed, "The file Club.udb is not a mergeable file!", "Database Manager"},
      {MergeEnd::DatabaseUnreadable, "The User Waypoint Database could not be read: nothing was merged.",
       "Database Manager"},
      {MergeEnd::DatabaseDamaged,
       "The User Waypoint Database is damaged: nothing was merged, and it is left as it is. Repair it or move it "
       "aside, then merge again.",
       "Database Manager"},
      {MergeEnd::FileUnreadable, "The file Club.udb could not be read!", "Database Manager"},
      // The default title, as the merge has always shown it.
      {MergeEnd::NotValid, "The file Club.udb is not a valid user waypoint file!", ""},
      {MergeEnd::NotSynced,
       "The file was merged, but the Database folder could not be forced to the disk: the merge may be lost if the "
       "system stops now.",
       "Database Manager"},
      {MergeEnd::HeldOpen,
       "The User Waypoint Database is open in another program (the moving map?); close it and merge again. The "
       "database is unchanged.",
       "Database Manager"},
      {MergeEnd::NotWritten, "The User Waypoint Database could not be written; it is unchanged.", "Database Manager"},
  };
  for (const auto& c : cases) {
    UserWpMergeRun run;
    run.result = {c.end, "Club.udb", 3};
    const UserWpMessage m = MergeMessage(run);
    EXPECT_EQ(m.text, c.text);
    EXPECT_EQ(m.title, c.title) << c.text;
  }
}

TEST(UserWpMessages, ARefusedMergeSaysWhyNothingWasMerged) {
  UserWpMergeRun run;
  run.refusal = kFolderBusy;
  run.result.file = "Club.udb";
  const UserWpMessage m = MergeMessage(run);
  EXPECT_EQ(m.text, std::string("Nothing was merged: ") + kFolderBusy + ".");
  EXPECT_EQ(m.title, "Database Manager");
  EXPECT_FALSE(run.Merged());
}

TEST(UserWpMessages, OpeningSaysOnlyWhatIsWrongWithTheDatabase) {
  EXPECT_FALSE(LoadMessage(LoadResult::Loaded));
  EXPECT_FALSE(LoadMessage(LoadResult::Missing));
  for (LoadResult damaged : {LoadResult::Corrupted, LoadResult::PartialRecord}) {
    auto m = LoadMessage(damaged);
    ASSERT_TRUE(m);
    EXPECT_EQ(m->text, "Corrupted User Waypoint File!");
    EXPECT_EQ(m->title, "Database Manager");
  }
  auto m = LoadMessage(LoadResult::Unreadable);
  ASSERT_TRUE(m);
  EXPECT_EQ(m->text, "The User Waypoint Database could not be read!");
}

}  // namespace
}  // namespace kvt
