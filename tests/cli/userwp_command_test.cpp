// kvtdb userwp list and merge on the merge fixture.
#include "userwp_command.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "app/app_state.h"
#include "commands.h"
#include "io/platform/folder_lock.h"
#include "support/temp_folder.h"
#include "support/udb_builder.h"
#include "terminal_ui.h"

namespace kvt::cli {
namespace {

namespace fs = std::filesystem;
using test::ReadFile;
using test::TempFolder;

struct Home {
  TempFolder t;
  AppState state;
  TerminalUi ui{false, false};
  Home() {
    state.program_folder = t.str();
    test::WriteUdbFixture(t / "Database");
  }
  fs::path Db(std::string_view name) const { return t / "Database" / name; }
};

struct Output {
  int code;
  std::string out, err;
};

template <typename F>
Output Capture(F f) {
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  int code = f();
  std::string out = testing::internal::GetCapturedStdout();
  return {code, out, testing::internal::GetCapturedStderr()};
}

TEST(UserWpCommand, ListPrintsTheMergeableFilesOnePerLine) {
  Home h;
  auto r = Capture([&] { return ListUserFilesCommand(h.state, h.ui); });
  EXPECT_EQ(r.code, kExitOk);
  EXPECT_EQ(r.out, "Broken.udb\nClub.udb\nFriends.udb\n");

  TempFolder empty;
  AppState bare;
  bare.program_folder = empty.str();
  r = Capture([&] { return ListUserFilesCommand(bare, h.ui); });
  EXPECT_EQ(r.code, kExitOk);
  EXPECT_EQ(r.out, "");
  EXPECT_NE(r.err.find("No mergeable files found!"), std::string::npos);
}

TEST(UserWpCommand, MergeAppendsAndReports) {
  Home h;
  auto r = Capture([&] { return MergeUserFileCommand(h.state, h.ui, "friends.UDB"); });
  EXPECT_EQ(r.code, kExitOk) << r.err;
  EXPECT_NE(r.err.find("File successfully merged!"), std::string::npos);
  EXPECT_EQ(ReadFile(h.Db("UserWP.udb")), "KVTUSERDB" + test::UdbOwnRecords() + test::UdbFriendsRecords());
  EXPECT_FALSE(test::HasEntrySpelled(h.Db("userwp.udb")));

  // A second command loads the database afresh: merges accumulate.
  r = Capture([&] { return MergeUserFileCommand(h.state, h.ui, "Club.udb"); });
  EXPECT_EQ(r.code, kExitOk) << r.err;
  EXPECT_EQ(ReadFile(h.Db("UserWP.udb")),
            "KVTUSERDB" + test::UdbOwnRecords() + test::UdbFriendsRecords() + test::UdbClubRecords());
}

TEST(UserWpCommand, MergeRefusesNamesOutsideTheListing) {
  Home h;
  std::string before = ReadFile(h.Db("userwp.udb"));
  struct Case {
    std::string name;
    std::string says;
  };
  const Case cases[] = {
      {"../Database/Club.udb", "is not a file name"},
      {"sub\\Club.udb", "is not a file name"},
      {"", "is not a file name"},
      {"USERWP.udb", "User Waypoint Database itself"},
      {"Nowhere.udb", "is not a mergeable file"},
      {"Broken.udb", "is not a valid user waypoint file!"},
  };
  for (const auto& c : cases) {
    auto r = Capture([&] { return MergeUserFileCommand(h.state, h.ui, c.name); });
    EXPECT_EQ(r.code, kExitFailed) << c.name;
    EXPECT_NE(r.err.find(c.says), std::string::npos) << c.name << ": " << r.err;
    EXPECT_EQ(r.out, "") << c.name;
  }
  EXPECT_EQ(ReadFile(h.Db("userwp.udb")), before);
  EXPECT_FALSE(fs::exists(h.Db("TMPUserWP.udb")));
}

TEST(UserWpCommand, MergeCreatesTheDatabaseFolderWhenMissing) {
  TempFolder t;
  AppState state;
  state.program_folder = t.str();
  TerminalUi ui{true, false};
  auto r = Capture([&] { return MergeUserFileCommand(state, ui, "Club.udb"); });
  EXPECT_EQ(r.code, kExitFailed);
  EXPECT_TRUE(fs::is_directory(t / "Database"));
}

// The Database folder's names, sorted.
std::vector<std::string> Names(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// Replacing a damaged database would lose every record it holds: the merge
// says so, fails, and leaves the folder as it was.
TEST(UserWpCommand, DamagedDatabaseIsRefusedAndKept) {
  const std::string own = "KVTUSERDB" + test::UdbOwnRecords();
  std::string one_byte = own;
  one_byte[3] ^= 0x20;
  struct Case {
    const char* what;
    std::string bytes;
  };
  const Case cases[] = {
      {"one header byte changed", one_byte},
      {"trailing partial record", own + test::UdbRecord("CUT", "off").substr(0, 30)},
      {"magic cut short", "KVTUS"},
      {"empty file", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Home h;
    test::WriteFile(h.Db("userwp.udb"), c.bytes);
    const auto before = Names(h.t / "Database");
    auto r = Capture([&] { return MergeUserFileCommand(h.state, h.ui, "Friends.udb"); });
    EXPECT_EQ(r.code, kExitFailed);
    EXPECT_NE(r.err.find("Corrupted User Waypoint File!"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("damaged: nothing was merged"), std::string::npos) << r.err;
    EXPECT_EQ(r.err.find("File successfully merged!"), std::string::npos) << r.err;
    EXPECT_EQ(ReadFile(h.Db("userwp.udb")), c.bytes);
    EXPECT_EQ(Names(h.t / "Database"), before);
  }
}

// A merge killed before its rename leaves its temporary file: the next start
// removes it, and it is never offered for merging.
TEST(UserWpCommand, InterruptedMergeIsCleanedAtTheNextStart) {
  Home h;
  const std::string db = ReadFile(h.Db("userwp.udb"));
  const std::string half = "KVTUSERDB" + test::UdbOwnRecords() + test::UdbFriendsRecords().substr(0, 20);
  test::WriteFile(h.Db("TMPUserWP.udb"), half);                        // an earlier merge's fixed name
  test::WriteFile(h.Db("UserWP.udb.0123456789abcdef.partial"), half);  // this one's
  auto r = Capture([&] { return ListUserFilesCommand(h.state, h.ui); });
  EXPECT_EQ(r.code, kExitOk);
  EXPECT_EQ(r.out, "Broken.udb\nClub.udb\nFriends.udb\n");
  EXPECT_EQ(Names(h.t / "Database"), (std::vector<std::string>{"Broken.udb", "Club.udb", "Friends.udb", "userwp.udb"}));
  EXPECT_EQ(ReadFile(h.Db("userwp.udb")), db);

  // Left by a merge that this one must not race: the merge removes them under the lock too.
  test::WriteFile(h.Db("TMPUserWP.udb"), half);
  test::WriteFile(h.Db("UserWP.udb.fedcba9876543210.partial"), half);
  r = Capture([&] { return MergeUserFileCommand(h.state, h.ui, "Club.udb"); });
  EXPECT_EQ(r.code, kExitOk) << r.err;
  EXPECT_EQ(Names(h.t / "Database"),
            (std::vector<std::string>{"Broken.udb", "Club.udb", "Friends.udb", "UserWP.udb", "UserWPudb.old"}));
  EXPECT_EQ(ReadFile(h.Db("UserWP.udb")), db + test::UdbClubRecords());
}

// One writer of the program folder: while an update (here, the lock an
// update holds) is running, the merge starts nothing.
TEST(UserWpCommand, MergeIsRefusedWhileAnotherProcessHoldsTheFolder) {
  Home h;
  const auto before = Names(h.t / "Database");
  const std::string db = ReadFile(h.Db("userwp.udb"));
  platform::FolderLock update;
  ASSERT_TRUE(update.TryAcquire(h.t.path()));
  auto r = Capture([&] { return MergeUserFileCommand(h.state, h.ui, "Club.udb"); });
  EXPECT_EQ(r.code, kExitFailed);
  EXPECT_NE(r.err.find("another update is running in this program folder"), std::string::npos) << r.err;
  EXPECT_EQ(ReadFile(h.Db("userwp.udb")), db);
  EXPECT_EQ(Names(h.t / "Database"), before);
  update.Release();
  r = Capture([&] { return MergeUserFileCommand(h.state, h.ui, "Club.udb"); });
  EXPECT_EQ(r.code, kExitOk) << r.err;
}

}  // namespace
}  // namespace kvt::cli
