// The airport update end to end: library, BGL files of every area from the
// highest layer down, the stages, the log, the buttons, and cancel.
#include "app/airport_update_run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>

#include "app/app_state.h"
#include "app/cancel.h"
#include "app/settings.h"
#include "scenery/kvt/airport_databases.h"
#include "support/bgl_builder.h"
#include "support/recording_ui.h"
#include "support/temp_folder.h"

namespace kvt::scenery {
namespace {

using namespace kvt::test;
namespace fs = std::filesystem;

Bytes AirportFile(const std::string& icao, double lat, const std::string& ils = "") {
  BglFileDesc f;
  f.NameList(NameListDesc().Add(icao, "NAME " + icao, "CITY", "STATE", "COUNTRY", "REGION"));
  RunwayDesc rw;
  rw.primary_number = 16;
  rw.secondary_number = 34;
  rw.primary_ils = ils;
  rw.lat = lat;
  rw.lon = 10;
  rw.length_m = 3000;
  f.Airports({AirportAt(icao, lat, 10, {Runway(rw), Com(1, 127600000, "ATIS")})});
  if (!ils.empty()) f.VorIls({Ils(ils, 110300000, lat + 0.01, 10, {Localizer(163.0f)})});
  f.Markers({Marker(1, lat, 10)});
  return BuildBgl(f);
}

struct Sim {
  TempFolder t;
  AppState state;
  RecordingUi ui;
  Sim() {
    state.program_folder = (t / "home").string();
    fs::create_directories(t / "home/Database");
    WriteFile(t / "FS9/scenery.cfg",
              "[Area.001]\r\nTitle=Default Terrain\r\nLocal=Scenery\\World\r\nLayer=1\r\nActive=TRUE\r\n\r\n"
              "[Area.002]\r\nTitle=Addon Town\r\nLocal=Addon Scenery\\Town\r\nLayer=3\r\nActive=TRUE\r\n");
    WriteFile(t / "FS9/Scenery/World/scenery/AP_WORLD.BGL", AirportFile("EDDF", 50.0, "IFRA"));
    WriteFile(t / "FS9/Scenery/World/scenery/ap_other.bgl", AirportFile("KSEA", 47.0));
    WriteFile(t / "FS9/Scenery/World/scenery/readme.txt", "not scenery");
    WriteFile(t / "FS9/Addon Scenery/Town/scenery/town.bgl", AirportFile("EDDF", 50.5));
    AcceptSimulatorFolder(state, (t / "FS9").string());
  }
  std::vector<std::string> Log() { return ReadLines(t / "home/KVTDBMGR_Airport.LOG"); }
  static std::map<std::string, std::string> Files(const fs::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& e : fs::directory_iterator(folder)) files[e.path().filename().string()] = ReadFile(e.path());
    return files;
  }
  fs::path Db(const std::string& name) { return t / "home/Database" / name; }
};

TEST(AirportUpdate, AFolderListedTwiceIsReadOnceInItsHighestLayer) {
  Sim s;
  // The town's folder again, in another spelling, at layers 5 and 2.
  WriteFile(s.t / "FS9/scenery.cfg",
            "[Area.001]\r\nTitle=Default Terrain\r\nLocal=Scenery\\World\r\nLayer=1\r\nActive=TRUE\r\n\r\n"
            "[Area.002]\r\nTitle=Addon Town\r\nLocal=Addon Scenery\\Town\r\nLayer=3\r\nActive=TRUE\r\n\r\n"
            "[Area.003]\r\nTitle=Town Again\r\nLocal=ADDON SCENERY\\town\\\r\nLayer=5\r\nActive=TRUE\r\n\r\n"
            "[Area.004]\r\nTitle=Town Low\r\nLocal=addon scenery\\.\\Town\r\nLayer=2\r\nActive=TRUE\r\n");
  EXPECT_EQ(RunAirportUpdate(s.state, s.ui), RunEnd::Completed);
  std::vector<std::string> log = s.Log();
  auto at = std::find(log.begin(), log.end(), "===== now all bgl files  =====");
  ASSERT_NE(at, log.end());
  std::vector<std::string> files;
  for (auto it = at + 1; it != log.end(); ++it)
    if (it->ends_with(".bgl") || it->ends_with(".BGL")) files.push_back(it->substr(s.state.settings.FSPath.size()));
  EXPECT_EQ(files,
            (std::vector<std::string>{"ADDON SCENERY/town//scenery/town.bgl", "Scenery/World/scenery/ap_other.bgl",
                                      "Scenery/World/scenery/AP_WORLD.BGL"}));
  EXPECT_NE(std::find(log.begin(), log.end(), "00000 , 0005 , EDDF  - NAME EDDF"), log.end())
      << "EDDF comes from the highest layer that lists the folder";
}

TEST(AirportUpdate, ReadsAreasHighestLayerFirstAndLogsEveryStage) {
  Sim s;
  EXPECT_EQ(RunAirportUpdate(s.state, s.ui), RunEnd::Completed);
  std::string fs = s.state.settings.FSPath;
  std::vector<std::string> log = s.Log();
  auto at = std::find(log.begin(), log.end(), "===== now all bgl files  =====");
  ASSERT_NE(at, log.end());
  std::vector<std::string> rest(at + 2, log.end());
  // The add-on of layer 3 takes EDDF; the stock copy in layer 1 is skipped
  // (the add-on registered it); KSEA comes from the stock area.
  const std::vector<std::string> expected{
      "00000 , 0003 , EDDF  - NAME EDDF",
      fs + "Addon Scenery/Town/scenery/town.bgl",
      "",
      "00001 , 0001 , KSEA  - NAME KSEA",
      fs + "Scenery/World/scenery/ap_other.bgl",
      "",
      fs + "Scenery/World/scenery/AP_WORLD.BGL",
      "",
      "AssignIls2Airport successfull",
      "RemoveIllegalState successfull",
      "Check4ILSDoubles successfull",
      "WriteAirports2File successfull",
      "FillRegionTable successfull",
      "FillCountryTable successfull",
      "FillStateTable successfull",
      "FillCityTable successfull",
  };
  EXPECT_EQ(rest, expected);

  EXPECT_EQ(s.ui.status, "Finished!");
  EXPECT_FALSE(s.ui.IsEnabled(Button::Cancel));
  EXPECT_TRUE(s.ui.IsEnabled(Button::Exit));
  EXPECT_FALSE(s.ui.IsEnabled(Button::World));
  EXPECT_FALSE(s.state.airport_run.AirportInProgress);
  // Check points: before the second and third file (across areas), after
  // the last file, after each of the eight stage lines, before the set is
  // put in place.
  EXPECT_EQ(s.ui.yields, 2 + 1 + 8 + 1);
  // The bar moves over the run's three files, counted before the first.
  ASSERT_GE(s.ui.bar_values.size(), 4u);
  EXPECT_EQ(std::vector<int>(s.ui.bar_values.begin(), s.ui.bar_values.begin() + 4), (std::vector<int>{0, 33, 67, 100}));
  for (const auto& n : kAirportDbNames) EXPECT_TRUE(fs::exists(s.Db(n.file))) << n.file;
  EXPECT_EQ(fs::file_size(s.Db("Marker.kvt")), 2u * 14u) << "markers only while the airport before them was accepted";
  EXPECT_TRUE(std::find(s.ui.calls.begin(), s.ui.calls.end(), "status:Addon Town\r ... reading:  town.bgl") !=
              s.ui.calls.end());
}

TEST(AirportUpdate, DoubleAirportsOfOneAddonAreaAreLoggedBetweenExclamationLines) {
  Sim s;
  WriteFile(s.t / "FS9/Addon Scenery/Town/scenery/town2.bgl", AirportFile("EDDF", 50.6));
  ASSERT_EQ(RunAirportUpdate(s.state, s.ui), RunEnd::Completed);
  auto log = s.Log();
  const std::string bang(43, '!');
  auto at = std::find(log.begin(), log.end(), "Check4ILSDoubles successfull");
  ASSERT_NE(at, log.end());
  ASSERT_GE(log.end() - at, 5);
  EXPECT_EQ(at[1], bang);
  EXPECT_EQ(at[2], "Double AFCAD Airport: EDDF found!!!");
  EXPECT_EQ(at[3], bang);
  EXPECT_EQ(at[4], "WriteAirports2File successfull");
}

TEST(AirportUpdate, CancelAtACheckPointRestoresTheFormerDatabases) {
  Sim s;
  for (const auto& n : kAirportDbNames) WriteFile(s.Db(n.file), std::string("former ") + n.file);
  s.ui.answers = {true};
  s.ui.on_yield = [&](int) { cmdCancel(s.state, s.ui); };
  EXPECT_EQ(RunAirportUpdate(s.state, s.ui), RunEnd::Cancelled);
  for (const auto& n : kAirportDbNames) {
    EXPECT_EQ(ReadFile(s.Db(n.file)), std::string("former ") + n.file);
    EXPECT_FALSE(fs::exists(s.Db(n.backup)));
  }
  EXPECT_EQ(s.ui.status, " ");
  EXPECT_TRUE(s.ui.IsEnabled(Button::Exit));
  EXPECT_TRUE(s.ui.IsEnabled(Button::Cancel)) << "unchanged after a cancel";
  EXPECT_FALSE(s.ui.WasSet(Button::World));
  EXPECT_FALSE(s.ui.bar_visible);
  auto log = s.Log();
  EXPECT_EQ(std::find(log.begin(), log.end(), "AssignIls2Airport successfull"), log.end());
  EXPECT_FALSE(s.state.log.IsOpen());
}

// A Cancel (the question answered Yes) or a Ctrl-C (the command line's
// cancel actions, without a question) at any check point after the last
// BGL file, up to the one right before the set is put in place: the run
// ends cancelled, the databases and their backups as before the run, the
// log up to the line before that check point.
TEST(AirportUpdate, CancelAfterTheLastFileBeforeTheSetIsInPlaceRestoresEverything) {
  const std::vector<std::string> kStageLines{"AssignIls2Airport successfull", "RemoveIllegalState successfull",
                                             "Check4ILSDoubles successfull",  "WriteAirports2File successfull",
                                             "FillRegionTable successfull",   "FillCountryTable successfull",
                                             "FillStateTable successfull",    "FillCityTable successfull"};
  constexpr int kFileCheckPoints = 2;  // before the second and third file
  // After the last file, after each stage line, before the set is put in place.
  const int after_last_file = static_cast<int>(kStageLines.size()) + 2;
  for (bool ctrl_c : {false, true}) {
    for (int k = 1; k <= after_last_file; ++k) {
      SCOPED_TRACE(std::string(ctrl_c ? "Ctrl-C" : "Cancel") + " at check point " + std::to_string(k) +
                   " after the last file");
      Sim s;
      for (const auto& n : kAirportDbNames) {
        WriteFile(s.Db(n.file), std::string("former ") + n.file);
        WriteFile(s.Db(n.backup), std::string("older ") + n.file);
      }
      const std::map<std::string, std::string> before = Sim::Files(s.t / "home/Database");
      s.ui.on_yield = [&](int n) {
        if (n != kFileCheckPoints + k) return;
        if (ctrl_c) {
          s.ui.SetBarVisible(false);
          RunCancelActions(s.state);
        } else {
          s.ui.answers = {true};
          cmdCancel(s.state, s.ui);
        }
      };
      EXPECT_EQ(RunAirportUpdate(s.state, s.ui), RunEnd::Cancelled);
      EXPECT_EQ(s.ui.yields, kFileCheckPoints + k) << "no check point after the cancel";
      EXPECT_EQ(Sim::Files(s.t / "home/Database"), before);
      EXPECT_FALSE(s.state.airport_run.AirportInProgress);
      EXPECT_FALSE(s.state.log.IsOpen());
      EXPECT_EQ(s.ui.status, " ");
      auto log = s.Log();
      auto first_stage = std::find(log.begin(), log.end(), kStageLines[0]);
      const std::vector<std::string> stage_lines(first_stage, log.end());
      const std::size_t lines_before = std::min<std::size_t>(static_cast<std::size_t>(k - 1), kStageLines.size());
      EXPECT_EQ(stage_lines, std::vector<std::string>(kStageLines.begin(), kStageLines.begin() + lines_before));
    }
  }
}

TEST(AirportUpdate, CancelAnsweredNoLetsTheRunFinish) {
  Sim s;
  s.ui.answers = {false};
  s.ui.on_yield = [&](int) { cmdCancel(s.state, s.ui); };
  EXPECT_EQ(RunAirportUpdate(s.state, s.ui), RunEnd::Completed);
  EXPECT_EQ(s.ui.status, "Finished!");
  EXPECT_GT(fs::file_size(s.Db("Airport.kvt")), 4u);
}

TEST(AirportUpdate, MissingFoldersAndFilesAreWarnedAndPassedOver) {
  Sim s;
  fs::remove_all(s.t / "FS9/Addon Scenery");
  WriteFile(s.t / "FS9/Scenery/World/scenery/broken.bgl", std::string("\x01\x02", 2));
  WriteFile(s.t / "FS9/Scenery/World/scenery/fs8.bgl", std::string(60, '\0'));  // wrong format mark: no log line
  EXPECT_EQ(RunAirportUpdate(s.state, s.ui), RunEnd::Completed);
  auto log = s.Log();
  std::string fs = s.state.settings.FSPath;
  EXPECT_NE(std::find(log.begin(), log.end(), fs + "Scenery/World/scenery/broken.bgl"), log.end());
  EXPECT_EQ(std::find(log.begin(), log.end(), fs + "Scenery/World/scenery/fs8.bgl"), log.end());
  ASSERT_GE(s.ui.warnings.size(), 2u);
  bool folder_warned = false, file_warned = false;
  for (auto& w : s.ui.warnings) {
    folder_warned |= w.find("Addon Scenery/Town/scenery/") != std::string::npos;
    file_warned |= w.find("broken.bgl") != std::string::npos;
  }
  EXPECT_TRUE(folder_warned);
  EXPECT_TRUE(file_warned);
}

// A missing library reads no scenery: no empty databases replace anything.
TEST(AirportUpdate, MissingLibraryWritesNoDatabase) {
  Sim s;
  fs::remove(s.t / "FS9/scenery.cfg");
  EXPECT_EQ(RunAirportUpdate(s.state, s.ui), RunEnd::Refused);
  EXPECT_EQ(s.ui.status, " ");
  ASSERT_FALSE(s.ui.warnings.empty());
  EXPECT_EQ(s.ui.warnings.back(),
            "No scenery file could be read from the scenery library: the airport databases are left as they were");
  EXPECT_EQ(s.state.run_refusal, "No scenery file could be read from the scenery library");
  EXPECT_EQ(s.state.io_failures, 0) << "no database failed: none was begun";
  EXPECT_TRUE(fs::is_empty(s.t / "home/Database")) << "nothing written";
}

TEST(AirportUpdate, RealLaterGenerationFilesInAnArea) {
  const fs::path real = fs::path(KVT_REALDATA_DIR) / "bgl";
  if (!fs::is_directory(real)) GTEST_SKIP() << "no real BGL files at " << real;
  Sim s;
  // The stock area keeps its airports: a library of these files alone holds
  // none and is refused.
  fs::remove_all(s.t / "FS9/Addon Scenery/Town/scenery");
  fs::create_directories(s.t / "FS9/Addon Scenery/Town/scenery");
  for (const char* name : {"KTST_TestAirport_v5.BGL", "KTST_TestAirport_v6.bgl"})
    fs::copy_file(real / name, s.t / "FS9/Addon Scenery/Town/scenery" / name);
  EXPECT_EQ(RunAirportUpdate(s.state, s.ui), RunEnd::Completed);
  // Both files' ILS are unclaimed: Ils.kvt holds them, named as their sources say.
  std::string ils = ReadFile(s.Db("Ils.kvt"));
  EXPECT_NE(ils.find("ITST"), std::string::npos);
  EXPECT_NE(ils.find("Testfield Regional ILS RWY 18"), std::string::npos);
}

}  // namespace
}  // namespace kvt::scenery
