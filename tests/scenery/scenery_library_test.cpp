#include "scenery/scenery_library.h"

#include <gtest/gtest.h>

#include "io/run_log.h"
#include "support/recording_ui.h"
#include "support/run_parts.h"
#include "support/temp_folder.h"

namespace kvt::scenery {
namespace {

using test::ReadLines;
using test::RecordingUi;
using test::TempFolder;
using test::WriteFile;

struct Fixture {
  TempFolder t;
  test::FolderParts state;
  RecordingUi ui;
  std::string fs_path = (t / "FS9").string() + "/";
  Fixture() {
    state.program_folder = (t / "home").string();
    std::filesystem::create_directories(t / "home");
    std::filesystem::create_directories(t / "FS9");
  }
  AreaList Read(const std::string& cfg) {
    WriteFile(t / "FS9/scenery.cfg", cfg);
    OpenLogFile(state.log, state.paths, state.ProgramFile(kAirportLogName));
    AreaList list = ReadSceneryCfg(state.paths, fs_path, state.log, ui);
    CloseLog(state.log);
    return list;
  }
  std::vector<std::string> Log() { return ReadLines(t / "home/KVTDBMGR_Airport.LOG"); }
  std::string Fs() const { return fs_path; }
};

TEST(SceneryLibrary, LayersGiveSlotsAndInactiveAreasStillCount) {
  Fixture f;
  AreaList a = f.Read(
      "[General]\r\nTitle=FS9 World Scenery\r\n\r\n"
      "[Area.001]\r\nTitle=Default Terrain\r\nLocal=Scenery\\World\r\nLayer=1\r\nActive=TRUE\r\n\r\n"
      "[Area.002]\r\nTitle=Off\r\nLocal=Addon Scenery\\Off\r\nLayer=2\r\nActive=FALSE\r\n\r\n"
      "[Area.003]\r\nTitle=Town, with comma\r\nLocal=D:\\Addons\\Town\r\nLayer=4\r\nActive=1\r\n");
  ASSERT_EQ(a.AreaCount, 4);
  EXPECT_EQ(a.AreaFolders[0], f.Fs() + "Scenery/World/scenery/");
  EXPECT_EQ(a.AreaFolders[1], "");
  EXPECT_EQ(a.AreaFolders[2], "");
  EXPECT_EQ(a.AreaFolders[3], "D:/Addons/Town/scenery/");
  EXPECT_EQ(a.AreaTitles[0], "Default Terrain");
  EXPECT_EQ(a.AreaTitles[3], "Town");  // cut at the comma
}

TEST(SceneryLibrary, AValueMissingInAnAreaIsTakenFromTheAreaBefore) {
  Fixture f;
  // The second area has no Active= line and inherits FALSE; the third no Layer= and inherits 3.
  AreaList a = f.Read(
      "[Area.001]\nLayer=2\nActive=false\nLocal=A\n"
      "[Area.002]\nLayer=1\nLocal=B\n"
      "[Area.003]\nActive=TRUE\nLocal=C\nTitle=C\n"
      "[Area.004]\nLayer=3\nRemote=X\nLocal=E\nActive=true\n");
  ASSERT_EQ(a.AreaCount, 3);
  EXPECT_EQ(a.AreaFolders[0], f.Fs() + "C/scenery/") << "stored under layer 1 inherited from area 2";
  EXPECT_EQ(a.AreaFolders[1], "");
  EXPECT_EQ(a.AreaFolders[2], f.Fs() + "E/scenery/") << "the later of Local and Remote wins";
}

TEST(SceneryLibrary, AFolderListedTwiceKeepsOnlyItsHighestLayer) {
  Fixture f;
  std::filesystem::create_directories(f.t / "FS9/Addon/Town/scenery");
  // Spellings of one folder: case, a trailing separator, a "." step; a
  // folder that is not there compares by its text without regard to case.
  AreaList a = f.Read(
      "[Area.001]\nLayer=1\nActive=TRUE\nLocal=Addon\\Town\nTitle=One\n"
      "[Area.002]\nLayer=4\nActive=TRUE\nLocal=ADDON\\town\\\nTitle=Four\n"
      "[Area.003]\nLayer=2\nActive=TRUE\nLocal=addon\\.\\TOWN\nTitle=Two\n"
      "[Area.004]\nLayer=3\nActive=TRUE\nLocal=Missing\\Area\nTitle=Three\n"
      "[Area.005]\nLayer=5\nActive=TRUE\nLocal=MISSING\\AREA\nTitle=Five\n"
      "[Area.006]\nLayer=6\nActive=TRUE\nLocal=Addon\\Other\nTitle=Six\n");
  ASSERT_EQ(a.AreaCount, 6);
  const std::vector<std::string> folders{
      "", "", "", f.Fs() + "ADDON/town//scenery/", f.Fs() + "MISSING/AREA/scenery/", f.Fs() + "Addon/Other/scenery/"};
  EXPECT_EQ(a.AreaFolders, folders);
  EXPECT_EQ(a.AreaTitles, (std::vector<std::string>{"", "", "", "Four", "Five", "Six"}));
}

TEST(SceneryLibrary, LogsTheLibraryFieldByField) {
  Fixture f;
  f.Read("[Area.001]\r\nTitle=A,B\r\n\r\nLayer=1\r\n");
  auto log = f.Log();
  std::vector<std::string> expected{"===== start of scenery.cfg =====",
                                    "",
                                    "[Area.001]",
                                    "Title=A",
                                    "B",
                                    "",
                                    "Layer=1",
                                    "===== end of scenery.cfg =====",
                                    "",
                                    "===== now all bgl files  =====",
                                    ""};
  ASSERT_EQ(log.size(), expected.size() + 1);
  EXPECT_EQ(std::vector<std::string>(log.begin() + 1, log.end()), expected);
}

TEST(SceneryLibrary, NumbersAndBooleansAsTheLibraryWritesThem) {
  struct Case {
    std::string layer_line;
    std::string active_line;
    std::int16_t count;
    bool stored;
  };
  const Case cases[] = {
      {"LAYER=2", "ACTIVE=True", 2, true},   {"layer= 2.5", "active=TRUE", 2, true},  // halves to even
      {"Layer=3.5", "Active=-1", 4, true},   {"Layer=x", "Active=TRUE", 0, false},   {"Layer=1", "Active=0", 1, false},
      {"Layer=-3", "Active=TRUE", 0, false}, {"Layer=1", "Active=yes", 1, false},
  };
  for (const auto& c : cases) {
    Fixture f;
    AreaList a = f.Read("[Area.001]\n" + c.layer_line + "\n" + c.active_line + "\nLocal=Z\n");
    EXPECT_EQ(a.AreaCount, c.count) << c.layer_line;
    bool stored = false;
    for (auto& s : a.AreaFolders) stored |= !s.empty();
    EXPECT_EQ(stored, c.stored) << c.layer_line << " " << c.active_line;
  }
}

TEST(SceneryLibrary, MissingLibraryGivesNoAreasAndAWarning) {
  Fixture f;
  OpenLogFile(f.state.log, f.state.paths, f.state.ProgramFile(kAirportLogName));
  AreaList a = ReadSceneryCfg(f.state.paths, f.fs_path, f.state.log, f.ui);
  EXPECT_EQ(a.AreaCount, 0);
  EXPECT_EQ(f.ui.warnings.size(), 1u);
}

}  // namespace
}  // namespace kvt::scenery
