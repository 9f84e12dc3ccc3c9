// kvtdb userwp list and merge on the merge fixture.
#include "userwp_command.h"

#include <gtest/gtest.h>

#include "app/app_state.h"
#include "commands.h"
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
    state.ProgramFolder = t.str();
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
  bare.ProgramFolder = empty.str();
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
  state.ProgramFolder = t.str();
  TerminalUi ui{true, false};
  auto r = Capture([&] { return MergeUserFileCommand(state, ui, "Club.udb"); });
  EXPECT_EQ(r.code, kExitFailed);
  EXPECT_TRUE(fs::is_directory(t / "Database"));
}

}  // namespace
}  // namespace kvt::cli
