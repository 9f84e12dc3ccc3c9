// frmUserWP's model opened from the window model: its list, its messages and merges.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/app_state.h"
#include "fake_view.h"
#include "merge_dialog_model.h"
#include "support/temp_folder.h"
#include "support/udb_builder.h"
#include "window_model.h"

namespace kvt::test {
namespace {

namespace fs = std::filesystem;
using desktop::MessageIcon;

struct MergeFixture {
  TempFolder home;
  AppState state;
  FakeView view;
  desktop::WindowModel model{state, view};
  explicit MergeFixture(bool files = true) {
    state.program_folder = home.str();
    fs::create_directories(home / "Database");
    if (files) WriteUdbFixture(home / "Database");
  }
  fs::path Db(const char* name) const { return home / "Database" / name; }
  void Open(std::function<void(desktop::MergeDialogModel&, FakeMergeDialog&)> script) {
    view.merge_scripts.push_back(std::move(script));
    model.Click(desktop::Command::cmdUserWP);
  }
};

TEST(MergeDialogModel, ListsAndMergesTwoFilesInOneOpening) {
  MergeFixture f;
  FakeMergeDialog seen;
  int cleared = 0;
  f.Open([&](desktop::MergeDialogModel& d, FakeMergeDialog& v) {
    seen = v;
    d.Ok();  // nothing selected yet
    d.Select(2);
    d.Ok();
    EXPECT_EQ(d.SelectedFile(), -1);  // one Enter too many merges nothing twice
    d.Ok();
    d.Select(1);
    d.Ok();
    cleared = v.cleared;
  });
  EXPECT_EQ(f.view.dialogs, std::vector<std::string>{"frmUserWP"});
  EXPECT_EQ(seen.message, "Select file to be merged with User Waypoint Database!");
  EXPECT_EQ(seen.files, (std::vector<std::string>{"Broken.udb", "Club.udb", "Friends.udb"}));
  EXPECT_TRUE(seen.list_enabled && seen.ok_enabled);
  EXPECT_EQ(cleared, 2);
  struct Shown {
    std::string text;
    MessageIcon icon;
  };
  const std::vector<Shown> expected = {{"Please select file to be merged", MessageIcon::Warning},
                                       {"File successfully merged!\n2 waypoints merged.", MessageIcon::Information},
                                       {"Please select file to be merged", MessageIcon::Warning},
                                       {"File successfully merged!\n1 waypoint merged.", MessageIcon::Information}};
  ASSERT_EQ(f.view.messages.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(f.view.messages[i].text, expected[i].text);
    EXPECT_EQ(f.view.messages[i].icon, expected[i].icon);
    EXPECT_EQ(f.view.messages[i].title, "Database Manager");
  }
  EXPECT_EQ(ReadFile(f.Db("UserWP.udb")), "KVTUSERDB" + UdbOwnRecords() + UdbFriendsRecords() + UdbClubRecords());
}

TEST(MergeDialogModel, NothingToMergeAndCancel) {
  MergeFixture f(false);
  WriteFile(f.Db("USERWP.UDB"), "KVTUSERDB");
  FakeMergeDialog seen;
  f.Open([&](desktop::MergeDialogModel& d, FakeMergeDialog& v) {
    seen = v;
    d.Cancel();
    seen.closed = v.closed;
  });
  EXPECT_FALSE(seen.list_enabled);
  EXPECT_FALSE(seen.ok_enabled);
  EXPECT_EQ(seen.message, "No mergeable files found!");
  EXPECT_TRUE(seen.closed);
  EXPECT_TRUE(f.view.messages.empty());
}

}  // namespace
}  // namespace kvt::test
