// The start both front ends make in the program folder: which folder, where
// its grid comes from, and what entering it does to the state.
#include "app/program_folder_start.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/app_state.h"
#include "support/temp_folder.h"

namespace kvt::test {
namespace {

namespace fs = std::filesystem;

// An install beside the program (exe/../share) holds one grid, the system's
// data folder another, so the grid copied tells which one was used.
struct Install {
  TempFolder t;
  InstallLayout layout;

  Install() {
    fs::create_directories(t / "bin");
    WriteFile(t / "share/magvar.swf", "grid beside the program");
    WriteFile(t / "usr/share/kvtdb/magvar.swf", "grid of the system");
    layout = {"../share", {(t / "usr/local/share/kvtdb").string(), (t / "usr/share/kvtdb").string()}};
  }

  ProgramFolderInputs Inputs(std::string executable_folder) const {
    ProgramFolderInputs in;
    in.executable_folder = std::move(executable_folder);
    in.xdg_data_home = (t / "data").string();
    in.user_home = (t / "users/u").string();
    return in;
  }
};

// Where the system cannot tell the program's folder, neither program guesses
// one: the per-user folder, seeded from the system's data folder.
TEST(ProgramFolderStart, UnknownExecutableFolderUsesTheUserFolderAndTheSystemsGrid) {
  Install install;
  const ProgramFolderStart start = ChooseStartFolder(install.Inputs(""), install.layout);
  EXPECT_EQ(start.choice.source, ProgramFolderSource::XdgDataHome);
  EXPECT_EQ(fs::path(start.choice.folder), install.t / "data/kvtdb");
  EXPECT_EQ(fs::path(start.share_folder), install.t / "usr/share/kvtdb");
  EXPECT_FALSE(fs::exists(install.t / "data")) << "choosing creates nothing";

  AppState state;
  ASSERT_EQ(EnterProgramFolder(state, start), "");
  EXPECT_EQ(state.program_folder, start.choice.folder);
  EXPECT_TRUE(fs::is_directory(install.t / "data/kvtdb/Database"));
  EXPECT_TRUE(fs::is_directory(install.t / "data/kvtdb/Dafif"));
  EXPECT_EQ(ReadFile(install.t / "data/kvtdb/magvar.swf"), "grid of the system");
}

TEST(ProgramFolderStart, KnownExecutableFolderSeedsFromBesideTheProgram) {
  Install install;
  const std::string bin = (install.t / "bin").string();
  const ProgramFolderStart start = ChooseStartFolder(install.Inputs(bin), install.layout);
  EXPECT_EQ(start.choice.source, ProgramFolderSource::XdgDataHome);
  EXPECT_EQ(fs::path(start.share_folder), fs::path(bin) / "../share");
  AppState state;
  ASSERT_EQ(EnterProgramFolder(state, start), "");
  EXPECT_EQ(ReadFile(install.t / "data/kvtdb/magvar.swf"), "grid beside the program");

  // With its settings beside it the program's folder is the program folder, used as it is.
  WriteFile(install.t / "bin/kvtdbmanager.ini", "");
  const ProgramFolderStart portable = ChooseStartFolder(install.Inputs(bin), install.layout);
  EXPECT_EQ(portable.choice.source, ProgramFolderSource::Portable);
  ASSERT_EQ(EnterProgramFolder(state, portable), "");
  EXPECT_EQ(fs::path(state.program_folder), fs::path(bin));
  EXPECT_FALSE(fs::exists(install.t / "bin/magvar.swf"));
}

TEST(ProgramFolderStart, AFolderThatCannotBeEnteredLeavesTheStateAsItWas) {
  Install install;
  ProgramFolderInputs in = install.Inputs("");
  in.home_option = (install.t / "missing").string();
  AppState state;
  state.program_folder = "before";
  EXPECT_EQ(EnterProgramFolder(state, ChooseStartFolder(in, install.layout)),
            "program folder not found: " + fs::path(in.home_option).lexically_normal().string());
  EXPECT_EQ(state.program_folder, "before");
  EXPECT_FALSE(fs::exists(install.t / "missing"));
}

}  // namespace
}  // namespace kvt::test
