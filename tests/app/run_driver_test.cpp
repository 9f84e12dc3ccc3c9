// The run driver's guard: a run that throws at any moment leaves every
// database either the former one or, for a stage that had finished, the
// complete new one, and reports the error.
#include "app/run_driver.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <map>
#include <new>
#include <set>
#include <stdexcept>

#include "app/airport_update_run.h"
#include "app/app_state.h"
#include "app/dafif_update_run.h"
#include "app/settings.h"
#include "io/database_file.h"
#include "io/io_faults.h"
#include "io/platform/folder_lock.h"
#include "io/run_log.h"
#include "io/ui.h"
#include "support/database_names.h"
#include "support/recording_ui.h"
#include "support/sample_dafif.h"
#include "support/sample_scenery.h"
#include "support/temp_folder.h"

namespace kvt {
namespace {

using namespace kvt::test;
namespace fs = std::filesystem;

// Throws std::bad_alloc at the n-th status text or bar value of a run.
class FailingUi : public RecordingUi {
 public:
  explicit FailingUi(int fail_at) : fail_at_(fail_at) {}
  void SetStatus(std::string_view text) override {
    Count();
    RecordingUi::SetStatus(text);
  }
  void SetBar(int percent) override {
    Count();
    RecordingUi::SetBar(percent);
  }
  bool fired() const { return fired_; }

 private:
  void Count() {
    if (++calls_ == fail_at_ && !fired_) {
      fired_ = true;
      throw std::bad_alloc();
    }
  }
  int fail_at_;
  int calls_ = 0;
  bool fired_ = false;
};

struct Home {
  TempFolder t;
  AppState state;
  explicit Home(bool with_sim) {
    state.program_folder = (t / "home").string();
    fs::copy(SampleProgramFiles(), t / "home", fs::copy_options::recursive);
    fs::create_directories(t / "home/Database");
    if (with_sim) {
      WriteSampleSimFolder(t / "fs9");
      AcceptSimulatorFolder(state, (t / "fs9").string());
    }
  }
  fs::path Database() const { return t / "home/Database"; }
  // Databases of an earlier generation, so that former and new differ.
  void WriteFormer(const std::vector<std::string>& names) {
    for (const auto& n : names) WriteFile(Database() / n, "former " + n);
  }
  // An airport set left half in place: every new file staged (its text
  // `prefix` and the name) and the journal naming them.
  void LeaveAirportSet(const std::string& prefix) {
    std::string journal;
    for (const auto& n : kAirportDbs) {
      WriteFile(Database() / (n + ".partial"), prefix + n);
      journal += n + "\n";
    }
    WriteFile(Database() / "airport.journal", journal);
  }
};

TEST(RunDriver, CompletedRunIsReportedAsSuch) {
  Home h(true);
  RecordingUi ui;
  RunReport report = DriveRun(h.state, ui, RunAirportUpdate);
  EXPECT_EQ(report.end, RunEnd::Completed);
  EXPECT_FALSE(report.error);
  EXPECT_FALSE(report.Failed());
}

TEST(RunDriver, AirportRunThatThrowsAnywhereLeavesOneWholeGeneration) {
  Files complete;
  {
    Home h(true);
    RecordingUi ui;
    ASSERT_EQ(DriveRun(h.state, ui, RunAirportUpdate).end, RunEnd::Completed);
    complete = FolderFiles(h.Database());
  }
  int moments = 0;
  for (int fail_at = 1;; ++fail_at) {
    Home h(true);
    h.WriteFormer(kAirportDbs);
    const Files former = FolderFiles(h.Database());
    FailingUi ui(fail_at);
    RunReport report = DriveRun(h.state, ui, RunAirportUpdate);
    if (!ui.fired()) {
      EXPECT_EQ(report.end, RunEnd::Completed);
      break;
    }
    ++moments;
    SCOPED_TRACE("fault at Ui call " + std::to_string(fail_at));
    ASSERT_TRUE(report.error);
    EXPECT_EQ(report.end, RunEnd::Cancelled);
    EXPECT_FALSE(h.state.RunInProgress());
    EXPECT_FALSE(h.state.log.IsOpen());
    // The nine databases are one set: all former, or all new once the run
    // had finished writing them.
    Files now = FolderFiles(h.Database());
    bool all_former = true, all_complete = true;
    for (const auto& n : kAirportDbs) {
      all_former = all_former && now[n] == former.at(n);
      all_complete = all_complete && now[n] == complete.at(n);
    }
    EXPECT_TRUE(all_former || all_complete);
  }
  EXPECT_GT(moments, 10);
}

TEST(RunDriver, DafifRunThatThrowsAnywhereLeavesEachGroupFormerOrComplete) {
  Files complete;
  {
    Home h(false);
    RecordingUi ui;
    ASSERT_EQ(DriveRun(h.state, ui, RunDafifUpdate).end, RunEnd::Completed);
    complete = FolderFiles(h.Database());
  }
  int moments = 0;
  for (int fail_at = 1;; ++fail_at) {
    Home h(false);
    h.WriteFormer(kDafifDbs);
    FailingUi ui(fail_at);
    RunReport report = DriveRun(h.state, ui, RunDafifUpdate);
    if (!ui.fired()) break;
    ++moments;
    SCOPED_TRACE("fault at Ui call " + std::to_string(fail_at));
    ASSERT_TRUE(report.error);
    EXPECT_FALSE(h.state.RunInProgress());
    EXPECT_FALSE(h.state.log.IsOpen());
    Files now = FolderFiles(h.Database());
    for (const auto& n : kDafifDbs) {
      ASSERT_TRUE(now.count(n)) << n << " is missing";
      EXPECT_TRUE(now[n] == "former " + n || now[n] == complete.at(n)) << n << " is neither former nor complete";
    }
    for (const auto& group : kDafifGroups) {
      std::set<bool> former;
      for (const auto& n : group) former.insert(now[n] == "former " + n);
      EXPECT_EQ(former.size(), 1u) << group.front() << "'s group is mixed";
    }
  }
  EXPECT_GT(moments, 5);
}

TEST(RunDriver, CompletedRunLeavesExactlyTheDatabasesAndTheirBackups) {
  for (bool former : {false, true}) {
    SCOPED_TRACE(former ? "former databases" : "first run");
    Home h(true);
    if (former) h.WriteFormer(kAirportDbs);
    RecordingUi ui;
    ASSERT_EQ(DriveRun(h.state, ui, RunAirportUpdate).end, RunEnd::Completed);
    std::set<std::string> expected(kAirportDbs.begin(), kAirportDbs.end());
    if (former)
      for (const auto& n : kAirportDbs) expected.insert(BackupName(n));
    std::set<std::string> now;
    for (const auto& [name, bytes] : FolderFiles(h.Database())) now.insert(name);
    EXPECT_EQ(now, expected);
    if (former) {
      for (const auto& n : kAirportDbs) EXPECT_EQ(ReadFile(h.Database() / BackupName(n)), "former " + n);
    }
  }
}

// While another process holds the program folder, a run is refused and the
// start-up recovery touches nothing.
TEST(RunDriver, HeldFolderRefusesTheRunAndItsRecovery) {
  Home h(true);
  h.WriteFormer(kAirportDbs);
  WriteFile(h.Database() / "Taxi.kvt.partial", "another run's new file");
  const Files before = FolderFiles(h.Database());
  platform::FolderLock other;
  ASSERT_TRUE(other.TryAcquire(h.t / "home"));
  RecordingUi ui;
  RunReport report = DriveRun(h.state, ui, RunAirportUpdate);
  EXPECT_EQ(report.end, RunEnd::Refused);
  EXPECT_EQ(report.refusal, kFolderBusy);
  EXPECT_FALSE(report.error);
  EXPECT_FALSE(report.Failed());
  // Nothing started: no status, no bar, no warning, and no word of restoring.
  EXPECT_TRUE(ui.calls.empty());
  EXPECT_TRUE(ui.warnings.empty());
  EXPECT_EQ(std::string(kFolderBusy).find("restore"), std::string::npos);
  EXPECT_NE(std::string(kFolderBusy).find("nothing started"), std::string::npos);
  EXPECT_FALSE(RecoverAtStart(h.state));
  EXPECT_EQ(FolderFiles(h.Database()), before);
  other.Release();
  EXPECT_TRUE(RecoverAtStart(h.state));
  EXPECT_FALSE(fs::exists(h.Database() / "Taxi.kvt.partial"));
  EXPECT_EQ(DriveRun(h.state, ui, RunAirportUpdate).end, RunEnd::Completed);
}

// A set an earlier run left half in place that cannot be completed now
// refuses the run, which would write over its new files; once the folder
// can be written the next start completes it.
TEST(RunDriver, SetThatCannotBeCompletedRefusesTheRunAndKeepsItsNewFiles) {
  Home h(true);
  h.WriteFormer(kAirportDbs);
  h.LeaveAirportSet("new ");
  const Files before = FolderFiles(h.Database());
  IoFaults faults({IoCall::Rename, 1, EIO, true, {}});
  h.state.paths.SetFaults(&faults);
  RecordingUi ui;
  RunReport report = DriveRun(h.state, ui, RunAirportUpdate);
  EXPECT_EQ(report.end, RunEnd::Refused);
  EXPECT_EQ(report.refusal, kSetUnfinished);
  EXPECT_FALSE(report.error);
  EXPECT_EQ(FolderFiles(h.Database()), before);
  h.state.paths.SetFaults(nullptr);
  ASSERT_TRUE(RecoverAtStart(h.state));
  for (const auto& n : kAirportDbs) EXPECT_EQ(ReadFile(h.Database() / n), "new " + n);
  EXPECT_FALSE(fs::exists(h.Database() / "airport.journal"));
}

// The start completes each set whose journal is there, whatever share of
// it was put in place, and removes the new files of each without one; each
// set on its own.
TEST(RunDriver, StartCompletesEachJournalledSetAndUndoesEachOther) {
  struct Set {
    std::vector<std::string> names;
    const char* journal;
  };
  const std::vector<Set> sets{{kAirportDbs, "airport.journal"},
                              {kDafifGroups[0], "airway.journal"},
                              {kDafifGroups[1], "vorndb.journal"},
                              {kDafifGroups[2], "sidstar.journal"}};
  for (std::size_t journalled = 0; journalled < sets.size(); ++journalled) {
    SCOPED_TRACE(sets[journalled].journal);
    Home h(false);
    for (std::size_t i = 0; i < sets.size(); ++i) {
      h.WriteFormer(sets[i].names);
      std::string journal;
      for (std::size_t k = 0; k < sets[i].names.size(); ++k) {
        const std::string& n = sets[i].names[k];
        journal += n + "\n";
        // Its first database was put in place before the interruption.
        if (i == journalled && k == 0) {
          fs::rename(h.Database() / n, h.Database() / BackupName(n));
          WriteFile(h.Database() / n, "new " + n);
        } else {
          WriteFile(h.Database() / (n + ".partial"), "new " + n);
        }
      }
      if (i == journalled) WriteFile(h.Database() / sets[i].journal, journal);
    }
    ASSERT_TRUE(RecoverAtStart(h.state));
    for (std::size_t i = 0; i < sets.size(); ++i) {
      for (const auto& n : sets[i].names) {
        EXPECT_EQ(ReadFile(h.Database() / n), (i == journalled ? "new " : "former ") + n);
        if (i == journalled) {
          EXPECT_EQ(ReadFile(h.Database() / BackupName(n)), "former " + n);
        }
      }
    }
    for (const auto& [name, bytes] : FolderFiles(h.Database())) {
      EXPECT_EQ(name.find(".partial"), std::string::npos) << name;
      EXPECT_EQ(name.find(".journal"), std::string::npos) << name;
    }
  }
}

// The merge and the grid write the program folder as the updates do: the
// lock first, then the same recovery, which also removes what an earlier
// merge or grid left; a set that cannot be completed does not stop them.
TEST(RunDriver, FolderWritesRecoverFirstUnderTheLock) {
  Home h(false);
  h.WriteFormer(kAirportDbs);
  h.LeaveAirportSet("new ");
  WriteFile(h.Database() / "UserWP.udb", "KVTUSERDB");
  WriteFile(h.Database() / "TMPUserWP.udb", "KVTUSERDB");
  WriteFile(h.Database() / "UserWP.udb.0123456789abcdef.partial", "KVTUSERDB");
  WriteFile(h.t / "home/magvar.swf.0123456789abcdef.partial", "half a grid");
  WriteFile(h.t / "home/magvarswf.old.partial", "the former grid");
  // The settings file is written without the lock: its temporary file is another writer's.
  WriteFile(h.t / "home/kvtdbmanager.ini.0123456789abcdef.partial", "URL=");

  Files seen;
  EXPECT_EQ(DriveFolderWrite(h.state, [&] { seen = FolderFiles(h.Database()); }), "");
  for (const auto& n : kAirportDbs) EXPECT_EQ(seen.at(n), "new " + n);
  for (const auto& [name, bytes] : seen) {
    EXPECT_EQ(name.find(".partial"), std::string::npos) << name;
    EXPECT_NE(name, "TMPUserWP.udb");
  }
  EXPECT_FALSE(fs::exists(h.t / "home/magvar.swf.0123456789abcdef.partial"));
  EXPECT_FALSE(fs::exists(h.t / "home/magvarswf.old.partial"));
  EXPECT_TRUE(fs::exists(h.t / "home/kvtdbmanager.ini.0123456789abcdef.partial"));

  // An airport set that cannot be completed now keeps its files, and the write still runs.
  h.LeaveAirportSet("newer ");
  IoFaults faults({IoCall::Rename, 1, EIO, true, {}});
  h.state.paths.SetFaults(&faults);
  bool ran = false;
  EXPECT_EQ(DriveFolderWrite(h.state, [&] { ran = true; }), "");
  h.state.paths.SetFaults(nullptr);
  EXPECT_TRUE(ran);
  EXPECT_TRUE(fs::exists(h.Database() / "airport.journal"));
}

TEST(RunDriver, HeldFolderRefusesAFolderWriteAndItsRecovery) {
  Home h(false);
  WriteFile(h.Database() / "TMPUserWP.udb", "another merge's");
  WriteFile(h.Database() / "UserWP.udb", "KVTUSERDB");
  WriteFile(h.t / "home/magvar.swf.0123456789abcdef.partial", "another grid's");
  const Files before = FolderFiles(h.Database());
  platform::FolderLock other;
  ASSERT_TRUE(other.TryAcquire(h.t / "home"));
  bool ran = false;
  EXPECT_EQ(DriveFolderWrite(h.state, [&] { ran = true; }), kFolderBusy);
  EXPECT_FALSE(ran);
  EXPECT_EQ(FolderFiles(h.Database()), before);
  EXPECT_TRUE(fs::exists(h.t / "home/magvar.swf.0123456789abcdef.partial"));
}

// One BGL file that cannot be read refuses the run: nothing is changed, and
// the report's one line names the file; no database failed.
TEST(RunDriver, UnreadableSceneryFileRefusesTheRunAndNamesIt) {
  Home h(true);
  h.WriteFormer(kAirportDbs);
  const Files before = FolderFiles(h.Database());
  IoFaults faults({IoCall::Read, 1, EIO, true, "AP_Europe.bgl"});
  h.state.paths.SetFaults(&faults);
  RecordingUi ui;
  RunReport report = DriveRun(h.state, ui, RunAirportUpdate);
  ASSERT_GT(faults.failed(), 0);
  EXPECT_EQ(report.end, RunEnd::Refused);
  EXPECT_EQ(report.refusal,
            "1 scenery file could not be read: " + h.state.settings.FSPath + "Scenery/World/scenery/AP_Europe.bgl");
  EXPECT_FALSE(report.error);
  EXPECT_FALSE(report.Failed());
  EXPECT_EQ(FolderFiles(h.Database()), before);
  EXPECT_FALSE(h.state.RunInProgress());
  EXPECT_FALSE(ui.bar_visible);
  EXPECT_TRUE(ui.IsEnabled(Button::Exit));
  // The next run starts afresh: a refusal is not carried over.
  h.state.paths.SetFaults(nullptr);
  RunReport next = DriveRun(h.state, ui, RunAirportUpdate);
  EXPECT_EQ(next.end, RunEnd::Completed);
  EXPECT_TRUE(next.refusal.empty());
}

// A run whose log alone could not be written completed: its databases are
// new, the report names the log, and no database counts as failed.
TEST(RunDriver, RunLogThatCannotBeWrittenIsAWarningNotAFailure) {
  Files complete;
  {
    Home h(true);
    RecordingUi ui;
    ASSERT_EQ(DriveRun(h.state, ui, RunAirportUpdate).end, RunEnd::Completed);
    complete = FolderFiles(h.Database());
  }
  Home h(true);
  IoFaults faults({IoCall::Write, 1, EIO, true, kAirportLogName});
  h.state.paths.SetFaults(&faults);
  RecordingUi ui;
  RunReport report = DriveRun(h.state, ui, RunAirportUpdate);
  ASSERT_GT(faults.failed(), 0);
  EXPECT_EQ(report.end, RunEnd::Completed);
  EXPECT_FALSE(report.Failed());
  EXPECT_EQ(report.io_failures, 0);
  EXPECT_EQ(report.log_not_written, h.state.ProgramFile(kAirportLogName));
  ASSERT_FALSE(ui.warnings.empty());
  EXPECT_EQ(ui.warnings.back(), "The run log " + h.state.ProgramFile(kAirportLogName) + " could not be written");
  for (const auto& n : kAirportDbs) EXPECT_EQ(ReadFile(h.Database() / n), complete.at(n)) << n;
}

}  // namespace
}  // namespace kvt
