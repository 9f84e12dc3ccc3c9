// A run that read nothing replaces nothing: the former databases stay and
// the run says why. A file that cannot be read is a warning or a refusal,
// never an abort.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/airport_update_run.h"
#include "app/app_state.h"
#include "app/run_driver.h"
#include "app/settings.h"
#include "io/path_layer.h"
#include "support/recording_ui.h"
#include "support/sample_scenery.h"
#include "support/temp_folder.h"

namespace kvt {
namespace {

using namespace kvt::test;
namespace fs = std::filesystem;

const std::vector<std::string> kAirportDbs{"Taxi.kvt",   "Poly.kvt",  "Marker.kvt",  "Ils.kvt", "Airport.kvt",
                                           "Region.kvt", "State.kvt", "Country.kvt", "City.kvt"};

std::map<std::string, std::string> Files(const fs::path& folder) {
  std::map<std::string, std::string> files;
  for (const auto& e : fs::directory_iterator(folder)) files[e.path().filename().string()] = ReadFile(e.path());
  return files;
}

void MakeFolderOf(const fs::path& file) {
  fs::remove(file);
  fs::create_directories(file / "inside");
}

TEST(NothingRead, AirportRunThatReadNoSceneryLeavesTheFormerDatabases) {
  struct Case {
    const char* what;
    std::function<void(const fs::path& sim)> spoil;
  };
  const std::vector<Case> cases{
      {"empty scenery.cfg", [](const fs::path& s) { WriteFile(s / "scenery.cfg", ""); }},
      {"UTF-16 scenery.cfg",
       [](const fs::path& s) {
         std::string utf16 = "\xFF\xFE";
         for (char c : std::string("[Area.001]\r\nLocal=Scenery\\World\r\nLayer=1\r\nActive=TRUE\r\n")) {
           utf16 += c;
           utf16 += '\0';
         }
         WriteFile(s / "scenery.cfg", utf16);
       }},
      {"scenery.cfg is a folder", [](const fs::path& s) { MakeFolderOf(s / "scenery.cfg"); }},
      {"no active area",
       [](const fs::path& s) {
         WriteFile(s / "scenery.cfg", "[Area.001]\r\nLocal=Scenery\\World\r\nLayer=1\r\nActive=FALSE\r\n");
       }},
      {"areas without their folders",
       [](const fs::path& s) { fs::remove_all(s / "Scenery"), fs::remove_all(s / "Addon Scenery"); }},
      {"every BGL file a folder",
       [](const fs::path& s) {
         MakeFolderOf(s / "Scenery/World/scenery/AP_NorthAmerica.bgl");
         MakeFolderOf(s / "Scenery/World/scenery/AP_Europe.bgl");
         MakeFolderOf(s / "Addon Scenery/Seattle/scenery/KSEA_addon.BGL");
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempFolder t;
    AppState state;
    state.ProgramFolder = (t / "home").string();
    fs::create_directories(t / "home/Database");
    WriteSampleSimFolder(t / "fs9");
    AcceptSimulatorFolder(state, (t / "fs9").string());
    for (const auto& n : kAirportDbs) WriteFile(t / "home/Database" / n, "former " + n);
    c.spoil(t / "fs9");
    const auto before = Files(t / "home/Database");
    RecordingUi ui;
    RunReport report = DriveRun(state, ui, RunAirportUpdate);
    EXPECT_FALSE(report.error);
    EXPECT_TRUE(report.Failed());
    EXPECT_EQ(Files(t / "home/Database"), before);
    ASSERT_FALSE(ui.warnings.empty());
    EXPECT_EQ(ui.warnings.back(),
              "No scenery file could be read from the scenery library: the airport databases are left as they were");
    EXPECT_FALSE(state.flags.Any());
  }
}

TEST(NothingRead, AFolderWhereAFileShouldBeIsUnreadable) {
  TempFolder t;
  MakeFolderOf(t / "file.dat");
  PathLayer paths;
  EXPECT_FALSE(paths.ReadAll((t / "file.dat").string()));
  EXPECT_FALSE(paths.ReadAll((t / "missing.dat").string()));
}

TEST(NothingRead, SettingsFileThatCannotBeReadIsARefusal) {
  TempFolder t;
  AppState state;
  state.ProgramFolder = t.str();
  MakeFolderOf(t / kSettingsFileName);
  EXPECT_FALSE(ReadSettings(state));
  EXPECT_TRUE(fs::is_directory(t / kSettingsFileName));
  // Missing: created with its defaults and read.
  fs::remove_all(t / kSettingsFileName);
  EXPECT_TRUE(ReadSettings(state));
  EXPECT_TRUE(fs::is_regular_file(t / kSettingsFileName));
}

}  // namespace
}  // namespace kvt
