// A run that read nothing replaces nothing: the former databases stay and
// the run says why. A file that cannot be read is a warning or a refusal,
// never an abort.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/airport_update_run.h"
#include "app/app_state.h"
#include "app/dafif_start.h"
#include "app/run_driver.h"
#include "app/settings.h"
#include "commands.h"
#include "io/io_faults.h"
#include "io/path_layer.h"
#include "support/database_names.h"
#include "support/recording_ui.h"
#include "support/sample_dafif.h"
#include "support/sample_scenery.h"
#include "support/temp_folder.h"
#include "support/udb_builder.h"
#include "terminal_ui.h"
#include "userwp_command.h"

namespace kvt {
namespace {

using namespace kvt::test;
namespace fs = std::filesystem;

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
    state.program_folder = (t / "home").string();
    fs::create_directories(t / "home/Database");
    WriteSampleSimFolder(t / "fs9");
    AcceptSimulatorFolder(state, (t / "fs9").string());
    for (const auto& n : kAirportDbs) WriteFile(t / "home/Database" / n, "former " + n);
    c.spoil(t / "fs9");
    const auto before = FolderFiles(t / "home/Database");
    RecordingUi ui;
    RunReport report = DriveRun(state, ui, RunAirportUpdate);
    EXPECT_FALSE(report.error);
    EXPECT_EQ(report.end, RunEnd::Refused);
    EXPECT_EQ(report.refusal, "No scenery file could be read from the scenery library");
    EXPECT_FALSE(report.Failed()) << "no database failed";
    EXPECT_EQ(FolderFiles(t / "home/Database"), before);
    ASSERT_FALSE(ui.warnings.empty());
    EXPECT_EQ(ui.warnings.back(),
              "No scenery file could be read from the scenery library: the airport databases are left as they were");
    EXPECT_FALSE(state.RunInProgress());
  }
}

enum class Command { Airports, Dafif, Merge };
enum class Spoil { Folder, ReadError };

// Every input of the three runs as a folder or failing with EIO at each
// read: a warning or a refusal that names it, a failed run, and what was
// built from it left as it was.
TEST(NothingRead, EveryInputThatCannotBeReadIsAWarningOrARefusal) {
  const std::vector<std::string> kNavaidBuilt{"dijinter.kvt", "fixes.kvt", "vicways.kvt", "jetways.kvt",
                                              "vor.kvt",      "ndb.kvt",   "sid.kvt",     "star.kvt"};
  const std::vector<std::string> kIntersectionBuilt{"dijinter.kvt", "fixes.kvt", "vicways.kvt",
                                                    "jetways.kvt",  "sid.kvt",   "star.kvt"};
  struct Case {
    Command run;
    const char* file;  // below the test folder
    Spoil spoil;
    bool fails;
    const char* says;
    std::vector<std::string> kept;  // databases left as they were
  };
  const std::vector<Case> cases{
      {Command::Airports, "fs9/scenery.cfg", Spoil::ReadError, true, "Cannot read the scenery library", kAirportDbs},
      {Command::Airports, "fs9/Scenery/World/scenery/AP_Europe.bgl", Spoil::ReadError, true, "Cannot read",
       kAirportDbs},
      {Command::Dafif, "home/Dafif/airspace.dat", Spoil::Folder, true, "Cannot read", {"airspace.kvt"}},
      {Command::Dafif, "home/Dafif/airspace.dat", Spoil::ReadError, true, "Cannot read", {"airspace.kvt"}},
      {Command::Dafif, "home/Dafif/msa.dat", Spoil::Folder, true, "Cannot read", {"msa.kvt"}},
      {Command::Dafif, "home/Dafif/msa.dat", Spoil::ReadError, true, "Cannot read", {"msa.kvt"}},
      {Command::Dafif, "home/Dafif/navaid.dat", Spoil::Folder, true, "Cannot read", kNavaidBuilt},
      {Command::Dafif, "home/Dafif/navaid.dat", Spoil::ReadError, true, "Cannot read", kNavaidBuilt},
      {Command::Dafif, "home/Dafif/intersection.dat", Spoil::Folder, true, "Cannot read", kIntersectionBuilt},
      {Command::Dafif, "home/Dafif/intersection.dat", Spoil::ReadError, true, "Cannot read", kIntersectionBuilt},
      {Command::Dafif,
       "home/Dafif/airway.dat",
       Spoil::ReadError,
       true,
       "Cannot read",
       {"dijinter.kvt", "fixes.kvt", "vicways.kvt", "jetways.kvt"}},
      {Command::Dafif, "home/Dafif/airport.dat", Spoil::ReadError, true, "Cannot read", {"sid.kvt", "star.kvt"}},
      {Command::Dafif, "home/magvar.swf", Spoil::ReadError, true, "Cannot read", kNavaidBuilt},
      // A folder is no grid: as without one, every variation is 0 and the start says so.
      {Command::Dafif, "home/magvar.swf", Spoil::Folder, false, "not found", {}},
      {Command::Merge,
       "home/Database/userwp.udb",
       Spoil::ReadError,
       true,
       "The User Waypoint Database could not be read",
       {"userwp.udb"}},
      {Command::Merge,
       "home/Database/Friends.udb",
       Spoil::ReadError,
       true,
       "Friends.udb could not be read",
       {"userwp.udb"}},
      {Command::Merge,
       "home/Database/Friends.udb",
       Spoil::Folder,
       true,
       "Friends.udb is not a mergeable file",
       {"userwp.udb"}},
  };
  for (const Case& c : cases) {
    const std::string name = fs::path(c.file).filename().string();
    SCOPED_TRACE(std::string(c.file) + (c.spoil == Spoil::Folder ? " is a folder" : " fails to be read"));
    TempFolder t;
    AppState state;
    state.program_folder = (t / "home").string();
    fs::copy(SampleProgramFiles(), t / "home", fs::copy_options::recursive);
    fs::create_directories(t / "home/Database");
    WriteSampleSimFolder(t / "fs9");
    AcceptSimulatorFolder(state, (t / "fs9").string());
    const std::vector<std::string>& databases = c.run == Command::Airports ? kAirportDbs
                                                : c.run == Command::Dafif  ? kDafifDbs
                                                                           : std::vector<std::string>{"userwp.udb"};
    if (c.run == Command::Merge)
      WriteUdbFixture(t / "home/Database");
    else
      for (const auto& n : databases) WriteFile(t / "home/Database" / n, "former " + n);
    const auto before = FolderFiles(t / "home/Database");
    IoFaults faults({IoCall::Read, 1, EIO, true, name});
    if (c.spoil == Spoil::Folder)
      MakeFolderOf(t / c.file);
    else
      state.paths.SetFaults(&faults);

    bool failed = false;
    std::string said;
    if (c.run == Command::Merge) {
      cli::TerminalUi ui{true, false};
      testing::internal::CaptureStderr();
      failed = cli::MergeUserFileCommand(state, ui, "Friends.udb") != cli::kExitOk;
      said = testing::internal::GetCapturedStderr();
    } else {
      RecordingUi ui;
      RunReport report = DriveRun(state, ui, c.run == Command::Airports ? RunAirportUpdate : RunDafifWithStartChecks);
      ASSERT_FALSE(report.error) << *report.error;
      failed = report.Failed() || report.end == RunEnd::Refused;
      if (report.end == RunEnd::Refused) said += report.refusal + "\n";
      for (const auto& w : ui.warnings) said += w + "\n";
    }
    if (c.spoil == Spoil::ReadError) {
      EXPECT_GT(faults.failed(), 0);
    }
    EXPECT_EQ(failed, c.fails);
    EXPECT_NE(said.find(c.says), std::string::npos) << said;
    if (c.run != Command::Merge) {
      EXPECT_NE(said.find(name), std::string::npos) << said;
    }
    const auto now = FolderFiles(t / "home/Database");
    for (const auto& n : databases) {
      const bool kept = std::find(c.kept.begin(), c.kept.end(), n) != c.kept.end();
      EXPECT_EQ(now.at(n) == before.at(n), kept) << n << (kept ? " was replaced" : " was left as it was");
    }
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
  state.program_folder = t.str();
  MakeFolderOf(t / kSettingsFileName);
  EXPECT_FALSE(ReadSettings(state));
  EXPECT_TRUE(fs::is_directory(t / kSettingsFileName));
  // Missing: created with its defaults and read.
  fs::remove_all(t / kSettingsFileName);
  EXPECT_TRUE(ReadSettings(state));
  EXPECT_TRUE(fs::is_regular_file(t / kSettingsFileName));
  // There, but its read fails.
  IoFaults faults({IoCall::Read, 1, EIO, false, kSettingsFileName});
  state.paths.SetFaults(&faults);
  EXPECT_FALSE(ReadSettings(state));
  EXPECT_EQ(faults.failed(), 1);
}

}  // namespace
}  // namespace kvt
