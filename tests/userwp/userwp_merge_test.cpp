// Loading, listing and merging user waypoint files in the Database folder.
#include "userwp/userwp_merge.h"

#include <gtest/gtest.h>

#include "app/app_state.h"
#include "support/held_files.h"
#include "support/temp_folder.h"
#include "support/udb_builder.h"

namespace kvt::userwp {
namespace {

namespace fs = std::filesystem;
using test::HeldFile;
using test::ModesCanHideFiles;
using test::ReadFile;
using test::TempFolder;
using test::UdbClubRecords;
using test::UdbFriendsRecords;
using test::UdbOwnRecords;
using test::UdbRecord;
using test::WriteFile;

struct Home {
  TempFolder t;
  AppState state;
  explicit Home(bool fixture = true) {
    state.program_folder = t.str();
    fs::create_directories(t / "Database");
    if (fixture) test::WriteUdbFixture(t / "Database");
  }
  fs::path Db(std::string_view name) const { return t / "Database" / name; }
  // The names in the Database folder, sorted.
  std::vector<std::string> Files() const {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(t / "Database")) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }
};

TEST(UserWpMerge, AppendsTheNonEmptyRecordsAfterTheOldOnes) {
  Home h;
  EXPECT_EQ(ReadUserWaypointDatabase(h.state.userwp, h.state.Files()), LoadResult::Loaded);
  EXPECT_EQ(h.state.userwp.UserWaypointTable.size(), 2u);
  std::string friends_before = ReadFile(h.Db("Friends.udb"));

  const MergeResult merged = MergeUserFile(h.state.userwp, h.state.Files(), "Friends.udb");
  EXPECT_EQ(merged.end, MergeEnd::Merged);
  EXPECT_EQ(merged.file, "Friends.udb");
  EXPECT_EQ(merged.merged, 2u);  // of three records, one an empty slot
  std::string db = ReadFile(h.Db("UserWP.udb"));
  EXPECT_EQ(db.size(), 9u + 4 * 62);  // 257
  EXPECT_EQ(db, "KVTUSERDB" + UdbOwnRecords() + UdbFriendsRecords());
  // The merged file stays; the former database is the backup, as the
  // databases keep theirs; no temporary file and no second database remain.
  EXPECT_EQ(ReadFile(h.Db("Friends.udb")), friends_before);
  EXPECT_EQ(ReadFile(h.Db("UserWPudb.old")), "KVTUSERDB" + UdbOwnRecords());
  EXPECT_EQ(h.Files(),
            (std::vector<std::string>{"Broken.udb", "Club.udb", "Friends.udb", "UserWP.udb", "UserWPudb.old"}));
}

TEST(UserWpMerge, MergesFromOneLoadAccumulate) {
  Home h;
  ReadUserWaypointDatabase(h.state.userwp, h.state.Files());
  ASSERT_EQ(MergeUserFile(h.state.userwp, h.state.Files(), "Friends.udb").end, MergeEnd::Merged);
  ASSERT_EQ(MergeUserFile(h.state.userwp, h.state.Files(), "Club.udb").end, MergeEnd::Merged);
  EXPECT_EQ(ReadFile(h.Db("UserWP.udb")), "KVTUSERDB" + UdbOwnRecords() + UdbFriendsRecords() + UdbClubRecords());
  // No comparison with what is there: the same file twice is appended twice.
  ASSERT_EQ(MergeUserFile(h.state.userwp, h.state.Files(), "Club.udb").end, MergeEnd::Merged);
  EXPECT_EQ(ReadFile(h.Db("UserWP.udb")),
            "KVTUSERDB" + UdbOwnRecords() + UdbFriendsRecords() + UdbClubRecords() + UdbClubRecords());
}

TEST(UserWpMerge, ListsOtherUdbFilesButNeverTheDatabaseInAnyCase) {
  Home h;
  WriteFile(h.Db("USERWP.UDB"), "KVTUSERDB");
  WriteFile(h.Db("UserWp.Udb"), "KVTUSERDB");
  WriteFile(h.Db("notes.txt"), "x");
  WriteFile(h.Db("Airport.kvt"), "x");
  fs::create_directories(h.Db("folder.udb"));
  EXPECT_EQ(ListUserFiles(h.state.Files()), (std::vector<std::string>{"Broken.udb", "Club.udb", "Friends.udb"}));

  Home only(false);
  WriteFile(only.Db("userwp.udb"), "KVTUSERDB");
  EXPECT_TRUE(ListUserFiles(only.state.Files()).empty());

  Home none(false);
  fs::remove(none.t / "Database");
  EXPECT_TRUE(ListUserFiles(none.state.Files()).empty());
}

TEST(UserWpMerge, MissingDatabaseIsEmptyAndTheMergeCreatesIt) {
  Home h;
  fs::remove(h.Db("userwp.udb"));
  EXPECT_EQ(ReadUserWaypointDatabase(h.state.userwp, h.state.Files()), LoadResult::Missing);
  ASSERT_EQ(MergeUserFile(h.state.userwp, h.state.Files(), "Club.udb").end, MergeEnd::Merged);
  EXPECT_EQ(ReadFile(h.Db("UserWP.udb")), "KVTUSERDB" + UdbClubRecords());
}

TEST(UserWpMerge, FileWithoutMagicLeavesTheDatabaseAlone) {
  Home h;
  std::string before = ReadFile(h.Db("userwp.udb"));
  ReadUserWaypointDatabase(h.state.userwp, h.state.Files());
  const MergeResult refused = MergeUserFile(h.state.userwp, h.state.Files(), "Broken.udb");
  EXPECT_EQ(refused.end, MergeEnd::NotValid);
  EXPECT_EQ(refused.file, "Broken.udb");
  EXPECT_EQ(refused.merged, 0u);
  EXPECT_EQ(ReadFile(h.Db("userwp.udb")), before);
  EXPECT_EQ(h.Files(), (std::vector<std::string>{"Broken.udb", "Club.udb", "Friends.udb", "userwp.udb"}));
}

TEST(UserWpMerge, DatabaseEndsAsUserWPWhateverCaseItHad) {
  struct Case {
    std::vector<std::string> present;  // case spellings of the database before the merge
  };
  const Case cases[] = {{{"userwp.udb"}}, {{"USERWP.UDB"}}, {{"UserWP.udb"}}, {{"UserWP.udb", "userwp.udb"}}};
  for (const auto& c : cases) {
    Home h(false);
    for (const auto& n : c.present) WriteFile(h.Db(n), "KVTUSERDB" + UdbOwnRecords());
    WriteFile(h.Db("Club.udb"), "KVTUSERDB" + UdbClubRecords());
    ReadUserWaypointDatabase(h.state.userwp, h.state.Files());
    ASSERT_EQ(MergeUserFile(h.state.userwp, h.state.Files(), "Club.udb").end, MergeEnd::Merged) << c.present[0];
    EXPECT_EQ(h.Files(), (std::vector<std::string>{"Club.udb", "UserWP.udb", "UserWPudb.old"})) << c.present[0];
    EXPECT_EQ(ReadFile(h.Db("UserWP.udb")), "KVTUSERDB" + UdbOwnRecords() + UdbClubRecords()) << c.present[0];
  }
}

// Nothing temporary is left in the Database folder.
bool NoTemporaryFile(const Home& h) {
  for (const std::string& name : h.Files())
    if (name.find(".partial") != std::string::npos) return false;
  return true;
}

TEST(UserWpMerge, FailedWritesLeaveTheDatabaseWholeAndNoTemporaryFile) {
  // The backup cannot be made: a folder with something in it holds its name.
  Home h;
  std::string before = ReadFile(h.Db("userwp.udb"));
  WriteFile(h.Db("UserWPudb.old/inside"), "x");
  ReadUserWaypointDatabase(h.state.userwp, h.state.Files());
  EXPECT_EQ(MergeUserFile(h.state.userwp, h.state.Files(), "Friends.udb").end, MergeEnd::NotWritten);
  EXPECT_EQ(ReadFile(h.Db("userwp.udb")), before);
  EXPECT_TRUE(NoTemporaryFile(h));

  // The database cannot be replaced: its name is held by a folder.
  Home d(false);
  WriteFile(d.Db("Club.udb"), "KVTUSERDB" + UdbClubRecords());
  WriteFile(d.Db("UserWP.udb/inside"), "x");
  EXPECT_EQ(ReadUserWaypointDatabase(d.state.userwp, d.state.Files()), LoadResult::Missing);
  EXPECT_EQ(MergeUserFile(d.state.userwp, d.state.Files(), "Club.udb").end, MergeEnd::NotWritten);
  EXPECT_TRUE(NoTemporaryFile(d));
  EXPECT_TRUE(fs::is_directory(d.Db("UserWP.udb")));
}

TEST(UserWpMerge, MergesIntoTheDatabaseAsItIsNow) {
  // Another merge changed the database after this one loaded it: both are kept.
  Home h;
  ReadUserWaypointDatabase(h.state.userwp, h.state.Files());
  WriteFile(h.Db("userwp.udb"), "KVTUSERDB" + UdbOwnRecords() + UdbClubRecords());
  ASSERT_EQ(MergeUserFile(h.state.userwp, h.state.Files(), "Friends.udb").end, MergeEnd::Merged);
  EXPECT_EQ(ReadFile(h.Db("UserWP.udb")), "KVTUSERDB" + UdbOwnRecords() + UdbClubRecords() + UdbFriendsRecords());
}

TEST(UserWpMerge, RefusesNamesOutsideTheListing) {
  Home h;
  std::string before = ReadFile(h.Db("userwp.udb"));
  WriteFile(h.Db("TMPUserWP.udb"), "KVTUSERDB" + UdbClubRecords());
  ReadUserWaypointDatabase(h.state.userwp, h.state.Files());
  for (const char* name : {"USERWP.UDB", "userwp.udb", "../Database/Club.udb", "Missing.udb", "friends.udb",
                           "TMPUserWP.udb", "tmpuserwp.UDB"})
    EXPECT_EQ(MergeUserFile(h.state.userwp, h.state.Files(), name).end, MergeEnd::NotListed) << name;
  EXPECT_EQ(ReadFile(h.Db("userwp.udb")), before);
}

TEST(UserWpMerge, UnreadableDatabaseIsNotReplaced) {
  if (!ModesCanHideFiles()) GTEST_SKIP() << "modes cannot make a file unreadable here (root, or Windows)";
  Home h;
  std::string before = ReadFile(h.Db("userwp.udb"));
  fs::permissions(h.Db("userwp.udb"), fs::perms::none);
  EXPECT_EQ(ReadUserWaypointDatabase(h.state.userwp, h.state.Files()), LoadResult::Unreadable);
  EXPECT_EQ(MergeUserFile(h.state.userwp, h.state.Files(), "Friends.udb").end, MergeEnd::DatabaseUnreadable);
  fs::permissions(h.Db("userwp.udb"), fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(ReadFile(h.Db("userwp.udb")), before);
}

// The moving map holds the database open while it runs.
TEST(UserWpMerge, DatabaseHeldOpenIsNotReplacedAndTheResultSaysWhy) {
  Home h;
  std::string before = ReadFile(h.Db("userwp.udb"));
  ASSERT_EQ(ReadUserWaypointDatabase(h.state.userwp, h.state.Files()), LoadResult::Loaded);
  {
    HeldFile map(h.Db("userwp.udb"));
    if (!map.blocks_others()) GTEST_SKIP() << "an open file stops no one from replacing it on POSIX";
    EXPECT_EQ(MergeUserFile(h.state.userwp, h.state.Files(), "Friends.udb").end, MergeEnd::HeldOpen);
  }
  EXPECT_EQ(ReadFile(h.Db("userwp.udb")), before);
  EXPECT_TRUE(NoTemporaryFile(h));
  // Once the map lets go, the merge goes through.
  EXPECT_EQ(MergeUserFile(h.state.userwp, h.state.Files(), "Friends.udb").end, MergeEnd::Merged);
}

// TMPUserWP.udb is what a merge killed before its rename left: never offered,
// removed beside a database, kept where it may be the only copy.
TEST(UserWpMerge, LeftoverTemporaryFileIsNotListedAndGoesOnlyBesideADatabase) {
  Home h;
  WriteFile(h.Db("TMPUserWP.udb"), "KVTUSERDB" + UdbOwnRecords() + UdbClubRecords());
  EXPECT_EQ(ListUserFiles(h.state.Files()), (std::vector<std::string>{"Broken.udb", "Club.udb", "Friends.udb"}));
  RemoveLeftoverTempFile(h.state.Files());
  EXPECT_FALSE(fs::exists(h.Db("TMPUserWP.udb")));

  Home alone(false);
  WriteFile(alone.Db("tmpuserwp.udb"), "KVTUSERDB" + UdbOwnRecords());
  RemoveLeftoverTempFile(alone.state.Files());
  EXPECT_EQ(ReadFile(alone.Db("tmpuserwp.udb")), "KVTUSERDB" + UdbOwnRecords());
  EXPECT_TRUE(ListUserFiles(alone.state.Files()).empty());
}

}  // namespace
}  // namespace kvt::userwp
