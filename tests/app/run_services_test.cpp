// Run log, backup and reopening of the airport databases, restore and cancel.
#include <gtest/gtest.h>

#include "app/app_state.h"
#include "app/cancel.h"
#include "io/database_file.h"
#include "io/database_swap.h"
#include "io/run_log.h"
#include "scenery/kvt/airport_databases.h"
#include "support/recording_ui.h"
#include "support/temp_folder.h"

namespace kvt {
namespace {

using test::ReadFile;
using test::ReadLines;
using test::RecordingUi;
using test::TempFolder;
using test::WriteFile;

struct Home {
  TempFolder t;
  AppState state;
  Home() {
    state.program_folder = t.str();
    std::filesystem::create_directories(t / "Database");
  }
  std::filesystem::path Db(std::string_view name) const { return t / "Database" / name; }
};

TEST(RunLog, RecreatedWithItsFirstLineAndCrLfLines) {
  Home h;
  WriteFile(h.t / "KVTDBMGR_Airport.LOG", "old run\r\n");
  OpenLogFile(h.state.log, h.state.paths, h.state.ProgramFile(kAirportLogName));
  WriteLog(h.state.log, "AssignIls2Airport successfull");
  WriteLog(h.state.log, "");
  CloseLog(h.state.log);
  auto lines = ReadLines(h.t / "KVTDBMGR_Airport.LOG");
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0].rfind("Database Manager for Korvanta 7.73 (Build: 191106) ", 0), 0u) << lines[0];
  EXPECT_GT(lines[0].size(), std::string("Database Manager for Korvanta 7.73 (Build: 191106) ").size());
  EXPECT_EQ(lines[1], "AssignIls2Airport successfull");
  EXPECT_EQ(lines[2], "");
  EXPECT_EQ(ReadFile(h.t / "KVTDBMGR_Airport.LOG").substr(ReadFile(h.t / "KVTDBMGR_Airport.LOG").size() - 2), "\r\n");
}

TEST(AirportDatabases, BackupNames) {
  EXPECT_EQ(BackupName("Airport.kvt"), "Airportkvt.old");
  EXPECT_EQ(BackupName("fixes.kvt"), "fixeskvt.old");
  EXPECT_EQ(BackupName("msa.dat"), "msadat.old");
}

TEST(AirportDatabases, FirstRunWritesNineEmptyNewFilesBesideAndCancelRemovesThem) {
  Home h;
  h.state.scenery.ResetForRun();
  BackupAndOpenAirportDatabases(h.state.airport_run.dbs, h.state.paths, h.state.Folder());
  for (const auto& n : kAirportDbNames) {
    EXPECT_FALSE(std::filesystem::exists(h.Db(n.file))) << n.file;
    EXPECT_TRUE(std::filesystem::exists(h.Db(TemporaryName(n.file)))) << n.file;
    EXPECT_EQ(std::filesystem::file_size(h.Db(TemporaryName(n.file))), 0u);
  }
  h.state.airport_run.AirportInProgress = true;
  RecordingUi ui;
  ui.answers = {true};
  EXPECT_TRUE(cmdCancel(h.state, ui));
  EXPECT_TRUE(std::filesystem::is_empty(h.t / "Database"));
  EXPECT_FALSE(h.state.airport_run.AirportInProgress);
}

// The former databases and their backups are not touched before the run has
// written the whole new set: a cancel leaves both byte for byte.
TEST(AirportDatabases, CancelLeavesTheFormerFilesAndBackupsByteForByte) {
  Home h;
  for (const auto& n : kAirportDbNames) {
    WriteFile(h.Db(n.file), std::string("former ") + n.file);
    WriteFile(h.Db(n.backup), "generation before");
  }
  h.state.airport_run.AirportInProgress = true;
  h.state.scenery.ResetForRun();
  BackupAndOpenAirportDatabases(h.state.airport_run.dbs, h.state.paths, h.state.Folder());
  for (const auto& n : kAirportDbNames) {
    EXPECT_EQ(ReadFile(h.Db(n.file)), std::string("former ") + n.file);
    EXPECT_EQ(ReadFile(h.Db(n.backup)), "generation before");
  }
  h.state.airport_run.dbs[kAirport].Write(std::string_view("half written"));

  RecordingUi ui;
  ui.answers = {true};
  ui.SetBarVisible(true);
  ASSERT_TRUE(cmdCancel(h.state, ui));
  EXPECT_EQ(
      ui.questions.at(0),
      "WARNING!\rCancelling this process will restore the old database files!\rDo you wish to cancel this process?");
  EXPECT_FALSE(ui.bar_visible);
  for (const auto& n : kAirportDbNames) {
    EXPECT_EQ(ReadFile(h.Db(n.file)), std::string("former ") + n.file);
    EXPECT_EQ(ReadFile(h.Db(n.backup)), "generation before");
    EXPECT_FALSE(std::filesystem::exists(h.Db(TemporaryName(n.file)))) << n.file;
  }
}

TEST(Cancel, AnsweredNoChangesNothingButTheBar) {
  Home h;
  WriteFile(h.Db("Airport.kvt"), "former");
  h.state.airport_run.AirportInProgress = true;
  h.state.scenery.ResetForRun();
  BackupAndOpenAirportDatabases(h.state.airport_run.dbs, h.state.paths, h.state.Folder());
  RecordingUi ui;
  ui.answers = {false};
  ui.SetBarVisible(true);
  EXPECT_FALSE(cmdCancel(h.state, ui));
  EXPECT_FALSE(ui.bar_visible);
  EXPECT_TRUE(h.state.airport_run.AirportInProgress);
  EXPECT_EQ(ReadFile(h.Db("Airport.kvt")), "former");
  EXPECT_TRUE(h.state.airport_run.dbs[kAirport].IsOpen());
}

TEST(Cancel, DafifFlagsCloseFilesAndRestoreOnlyTheAirspace) {
  Home h;
  WriteFile(h.Db("Airport.kvt"), "completed earlier");
  WriteFile(h.Db("airspace.kvt"), "former airspace");
  WriteFile(h.Db("airspacekvt.old"), "older airspace");
  RecordingUi ui;
  ASSERT_TRUE(OpenStageDatabase(h.state.Databases(), ui, "airspace.kvt", h.state.dafif_run.AirspaceOutFile));
  h.state.dafif_run.AirspaceOutFile.Write(std::string_view("partial"));
  OpenLogFile(h.state.log, h.state.paths, h.state.ProgramFile(kDafifLogName));
  h.state.dafif_run.flags.AirspaceInProgress = true;
  h.state.dafif_run.flags.VorNdbGroupInProgress = true;
  RunCancelActions(h.state);
  EXPECT_FALSE(h.state.RunInProgress());
  EXPECT_EQ(ReadFile(h.Db("airspace.kvt")), "former airspace");
  EXPECT_EQ(ReadFile(h.Db("airspacekvt.old")), "older airspace");
  EXPECT_FALSE(std::filesystem::exists(h.Db(TemporaryName("airspace.kvt"))));
  EXPECT_EQ(ReadFile(h.Db("Airport.kvt")), "completed earlier");
  EXPECT_FALSE(h.state.log.IsOpen());
  // Nothing set: a further cancel changes nothing.
  RunCancelActions(h.state);
  EXPECT_EQ(ReadFile(h.Db("airspace.kvt")), "former airspace");
}

// A cancel after the airspace stage has put its new database in place, while
// its flag is still set, puts the former one back from its backup.
TEST(Cancel, AfterTheAirspaceStageFinishedPutsTheFormerAirspaceBack) {
  Home h;
  WriteFile(h.Db("airspace.kvt"), "former airspace");
  RecordingUi ui;
  ASSERT_TRUE(OpenStageDatabase(h.state.Databases(), ui, "airspace.kvt", h.state.dafif_run.AirspaceOutFile));
  h.state.dafif_run.AirspaceOutFile.Write(std::string_view("new airspace"));
  ASSERT_TRUE(FinishStageDatabase(h.state.Databases(), ui, "airspace.kvt", h.state.dafif_run.AirspaceOutFile));
  EXPECT_EQ(ReadFile(h.Db("airspace.kvt")), "new airspace");
  EXPECT_EQ(ReadFile(h.Db("airspacekvt.old")), "former airspace");
  h.state.dafif_run.flags.AirspaceInProgress = true;
  h.state.dafif_run.flags.MsaInProgress = true;
  RunCancelActions(h.state);
  EXPECT_EQ(ReadFile(h.Db("airspace.kvt")), "former airspace");
  EXPECT_FALSE(std::filesystem::exists(h.Db("airspacekvt.old")));
}

}  // namespace
}  // namespace kvt
