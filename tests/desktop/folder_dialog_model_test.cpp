// GetPath's model: drives, the folder chain a view opens, the validity of a
// folder and OK / Cancel.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>

#include "app/app_state.h"
#include "fake_view.h"
#include "folder_dialog_model.h"
#include "support/temp_folder.h"
#include "window_texts.h"

namespace kvt::test {
namespace {

namespace fs = std::filesystem;

struct DialogFixture {
  TempFolder home;
  TempFolder c;  // two drives: the simulator on the first
  TempFolder d;
  AppState state;
  FakeFolderDialog view;
  desktop::FolderDialogModel dialog;
  DialogFixture() : dialog(state, {c.str(), d.str()}, d.str()) {
    state.program_folder = home.str();
    WriteFile(c / "Games/FS9/SCENERY.CFG", "[General]\r\n");
    fs::create_directories(c / ".wine");
    fs::create_directories(d / "Data");
    dialog.Attach(&view);
  }
  std::string C(const char* rel) const { return (c / rel).make_preferred().string(); }
};

TEST(FolderDialogModel, DrivesAndTheirFolders) {
  DialogFixture f;
  ASSERT_EQ(f.dialog.Drives().size(), 2u);
  EXPECT_EQ(f.dialog.DriveLabel(0), f.c.str());
  EXPECT_EQ(f.dialog.DriveLabel(1), f.d.str() + desktop::kHomeDriveSuffix);
  // The home folder's drive when no folder is given.
  EXPECT_EQ(f.view.drive, 1u);

  f.dialog.SetFolder(f.C("Games/FS9"));
  EXPECT_EQ(f.view.drive, 0u);
  EXPECT_EQ(f.view.chain, (std::vector<std::string>{f.c.str(), f.C("Games"), f.C("Games/FS9")}));
  EXPECT_EQ(f.view.path_text, f.C("Games/FS9"));
  EXPECT_TRUE(f.view.valid);  // SCENERY.CFG in any letter case

  f.dialog.SelectDrive(1);
  EXPECT_EQ(f.view.path_text, f.d.str());
  EXPECT_FALSE(f.view.valid);
  // Back on the first drive: its current folder again.
  f.dialog.SelectDrive(0);
  EXPECT_EQ(f.view.path_text, f.C("Games/FS9"));
  EXPECT_TRUE(f.view.valid);
}

TEST(FolderDialogModel, FoldersListedAndTheDeepestThatExistsOpened) {
  DialogFixture f;
  WriteFile(f.c / "a-file.txt", "not a folder");
  fs::create_directories(f.c / "alpha");
  std::vector<std::string> names;
  for (const auto& e : f.dialog.Children(f.c.str())) names.push_back(e.name);
  // Hidden folders are offered (a Wine prefix usually is one), files are not;
  // by name without regard to case.
  EXPECT_EQ(names, (std::vector<std::string>{".wine", "alpha", "Games"}));
  EXPECT_TRUE(f.dialog.Children(f.C("nowhere")).empty());

  f.dialog.SetFolder(f.C("Games/Gone/Deeper"));
  EXPECT_EQ(f.view.path_text, f.C("Games"));
  EXPECT_FALSE(f.view.valid);
  // A folder outside every drive opens the first.
  f.dialog.SetFolder(f.home.str());
  EXPECT_EQ(f.view.chain, std::vector<std::string>{f.c.str()});
  // A folder stored in another letter case (a registry's "c:\program files\...")
  // opens where it is on the disk, spelt as the disk spells it.
  std::string shouted = f.C("Games/FS9");
  for (char& ch : shouted) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  f.dialog.SetFolder(shouted);
  EXPECT_EQ(f.view.chain, (std::vector<std::string>{f.c.str(), f.C("Games"), f.C("Games/FS9")}));
  EXPECT_TRUE(f.view.valid);
}

TEST(FolderDialogModel, OkStoresTheFolderCancelNothing) {
  DialogFixture f;
  f.dialog.SelectFolder(f.C("Games"));
  f.dialog.Ok();  // no scenery.cfg: OK does nothing
  EXPECT_FALSE(f.view.closed);

  f.dialog.SetFolder(f.C("Games/FS9"));
  f.dialog.Cancel();
  EXPECT_TRUE(f.view.closed && !f.view.accepted);
  EXPECT_EQ(f.state.settings.FSPath, "");

  f.dialog.Ok();
  EXPECT_TRUE(f.view.accepted);
  EXPECT_TRUE(f.dialog.Accepted());
  const std::string sim = f.C("Games/FS9") + "/";
  EXPECT_EQ(f.state.settings.FSPath, sim);
  EXPECT_EQ(f.state.settings.IniFSPath, sim);
  std::string upper = sim;
  for (char& ch : upper) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  EXPECT_EQ(f.state.settings.StockScenery, upper + "Scenery");
  EXPECT_TRUE(fs::is_directory(f.home / "DAFIF"));
}

}  // namespace
}  // namespace kvt::test
