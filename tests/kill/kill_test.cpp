// kvtdb killed outright (kill -9, TerminateProcess) in the middle of an
// update, over the databases of another input: after the next start every
// database is the former one or the complete new one, byte for byte, and the
// airport set is of one generation. The moments are the program's own I/O
// calls: it stops at the n-th one and is killed there, at every call of a
// small run and at calls spread over a run of world size. The merge and the
// variation grid likewise, and each is refused while an update holds the
// program folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/run_driver.h"
#include "support/child_process.h"
#include "support/dafif_builder.h"
#include "support/database_names.h"
#include "support/sample_dafif.h"
#include "support/sample_scenery.h"
#include "support/temp_folder.h"
#include "support/udb_builder.h"
#include "support/world_dafif.h"
#include "support/world_scenery.h"

namespace kvt::test {
namespace {

namespace fs = std::filesystem;

constexpr const char* kStopAtIo = "KVTDB_TEST_STOP_AT_IO";
constexpr const char* kStoppedLine = "kvtdb: stopped at I/O call ";
constexpr int kWorldMoments = 20;     // kill moments spread over a world-size run
constexpr long kWorldLastCalls = 10;  // and its last calls

// kvtdb on the program folder, quiet; `stop_at` as the test variable (0:
// stops at no call, but counts them).
KillResult Kvtdb(const fs::path& home, std::vector<std::string> args, long stop_at) {
  args.insert(args.begin(), {"--home", home.string(), "-q"});
  return RunProcessKilledAtLine(KVTDB_EXE, args, {{kStopAtIo, std::to_string(stop_at)}}, kStoppedLine);
}

bool Kvtdb(const fs::path& home, std::vector<std::string> args) {
  args.insert(args.begin(), {"--home", home.string(), "-q"});
  return RunProcess(KVTDB_EXE, args).status == 0;
}

// The number a clean run gives in its last line ("kvtdb: 812 I/O calls"); 0 where there is none.
long IoCalls(const std::string& err) {
  const std::size_t end = err.rfind(" I/O calls");
  const std::size_t start = err.rfind("kvtdb: ", end);
  if (end == std::string::npos || start == std::string::npos) return 0;
  return std::stol(err.substr(start + 7, end - start - 7));
}

// The line the program said where it stopped.
std::string StoppedAt(const std::string& err) {
  const std::size_t at = err.find(kStoppedLine);
  return at == std::string::npos ? std::string() : err.substr(at, err.find('\n', at) - at);
}

struct Update {
  const char* what;
  std::vector<std::string> databases;
  std::vector<std::vector<std::string>> sets;  // each put in place as one generation
  bool airports;                               // else the DAFIF update
};

const Update kAirportUpdate{"airport update", kAirportDbs, {kAirportDbs}, true};
const Update kDafifUpdate{"DAFIF update", kDafifDbs, kDafifGroups, false};

enum class Size {
  Small,  // the sample inputs: a run of some hundred calls
  World,  // twice the world's scenery or a third of its DAFIF: a second or so
};

// What the update reads, and the former databases it replaces, made from
// other inputs of the same size.
struct Inputs {
  TempFolder t;
  fs::path sim = t / "fs9";
  fs::path dafif = t / "dafif";
  fs::path former = t / "former/Database";
  std::string magvar = MagVarGridFile();  // slow to compute: once

  Inputs(const Update& u, Size size) {
    const bool small = size == Size::Small;
    if (u.airports && small) WriteSampleSimFolder(sim);
    if (u.airports && !small) WriteWorldSimFolder(sim, 2 * kWorldFiles);
    if (!u.airports) WriteDafifFolder(dafif.string(), small ? SampleDafifSet() : WorldDafifSet(ScaledWorld(0.35)));
    WriteWorldSimFolder(t / "fs9-other", small ? 1 : 40);
    WriteDafifFolder((t / "former/Dafif").string(), WorldDafifSet(ScaledWorld(small ? 0.002 : 0.125)));
    WriteFile(t / "former/magvar.swf", magvar);
    if (!Kvtdb(t / "former", {"airports", "--fs-path", (t / "fs9-other").string()}) || !Kvtdb(t / "former", {"dafif"}))
      throw std::runtime_error("the former databases cannot be made");
  }

  std::vector<std::string> Args(const Update& u) const {
    if (u.airports) return {"airports", "--fs-path", sim.string()};
    return {"dafif"};
  }
  // A program folder with the DAFIF files (links to the shared ones) and
  // the former databases.
  fs::path Home(const TempFolder& in) const {
    const fs::path home = in / "home";
    fs::create_directories(home / "Dafif");
    if (fs::exists(dafif))
      for (const auto& e : fs::directory_iterator(dafif))
        fs::create_hard_link(e.path(), home / "Dafif" / e.path().filename());
    WriteFile(home / "magvar.swf", magvar);
    fs::copy(former, home / "Database", fs::copy_options::recursive);
    return home;
  }
};

// Whether the databases are a whole generation: each former or new, each
// set all of one.
bool Whole(const Update& u, const Files& now, const Files& former, const Files& fresh) {
  std::map<std::string, std::set<std::string>> generation;
  for (const auto& n : u.databases) {
    std::set<std::string>& of = generation[n];
    auto it = now.find(n);
    if (it != now.end() && former.count(n) && it->second == former.at(n)) of.insert("former");
    if (it != now.end() && it->second == fresh.at(n)) of.insert("new");
    if (of.empty()) return false;
  }
  for (const auto& set : u.sets) {
    std::set<std::string> common{"former", "new"};
    for (const auto& n : set) std::erase_if(common, [&](const std::string& g) { return !generation[n].count(g); });
    if (common.empty()) return false;
  }
  return true;
}

class KilledRun : public ::testing::Test {
 protected:
  // The clean run: its databases and the number of its I/O calls.
  void CleanRun(const Update& u, Size size) {
    in_ = std::make_unique<Inputs>(u, size);
    former_ = ReadDatabases(in_->former, u.databases);
    TempFolder t;
    const fs::path home = in_->Home(t);
    const KillResult r = Kvtdb(home, in_->Args(u), 0);
    ASSERT_EQ(r.status, 0) << r.err;
    fresh_ = ReadDatabases(home / "Database", u.databases);
    ASSERT_EQ(fresh_.size(), u.databases.size());
    ASSERT_NE(former_, fresh_) << "the inputs should differ";
    calls_ = IoCalls(r.err);
    ASSERT_GT(calls_, 0) << r.err;
  }

  // The run stopped at its call `n` and killed there, then the next start.
  void KillAt(const Update& u, long n) {
    SCOPED_TRACE(std::string(u.what) + " killed at I/O call " + std::to_string(n) + " of " + std::to_string(calls_));
    TempFolder t;
    const fs::path home = in_->Home(t);
    const KillResult r = Kvtdb(home, in_->Args(u), n);
    ASSERT_TRUE(r.killed) << "the run did not stop at its call " << n << ": " << r.err;
    // The next start: any command completes or undoes what the kill left.
    ASSERT_TRUE(Kvtdb(home, {"userwp", "list"}));
    EXPECT_TRUE(Whole(u, ReadDatabases(home / "Database", u.databases), former_, fresh_)) << StoppedAt(r.err);
    for (const auto& e : fs::directory_iterator(home / "Database")) {
      EXPECT_NE(e.path().extension(), ".partial") << e.path().filename() << " is left over; " << StoppedAt(r.err);
      EXPECT_NE(e.path().extension(), ".journal") << e.path().filename() << " is left over; " << StoppedAt(r.err);
    }
  }

  // Every call of the run, and the one after its last, where it ends on its own.
  void KillAtEveryCall(const Update& u) {
    ASSERT_NO_FATAL_FAILURE(CleanRun(u, Size::Small));
    for (long n = 1; n <= calls_ && !HasFatalFailure(); ++n) KillAt(u, n);
    TempFolder t;
    const KillResult r = Kvtdb(in_->Home(t), in_->Args(u), calls_ + 1);
    EXPECT_FALSE(r.killed) << "the run made more calls than its clean run: " << StoppedAt(r.err);
    EXPECT_EQ(r.status, 0) << r.err;
    std::cout << u.what << ", sample: killed at each of its " << calls_ << " I/O calls\n";
  }

  // The first call and evenly on to the last, then each of the last ones,
  // where the set is put in place.
  void KillAtCallsSpreadOverTheRun(const Update& u) {
    ASSERT_NO_FATAL_FAILURE(CleanRun(u, Size::World));
    std::set<long> moments;
    for (int i = 0; i < kWorldMoments; ++i) moments.insert(1 + (calls_ - 1) * i / (kWorldMoments - 1));
    for (long n = std::max(1L, calls_ - kWorldLastCalls + 1); n <= calls_; ++n) moments.insert(n);
    for (long n : moments)
      if (!HasFatalFailure()) KillAt(u, n);
    std::cout << u.what << ", world size: killed at " << moments.size() << " of its " << calls_ << " I/O calls\n";
  }

  std::unique_ptr<Inputs> in_;
  Files former_, fresh_;
  long calls_ = 0;
};

TEST_F(KilledRun, AirportUpdateAtEveryCallOfASmallRun) { KillAtEveryCall(kAirportUpdate); }

TEST_F(KilledRun, AirportUpdateAtCallsSpreadOverAWorldSizeRun) { KillAtCallsSpreadOverTheRun(kAirportUpdate); }

TEST_F(KilledRun, DafifUpdateAtEveryCallOfASmallRun) { KillAtEveryCall(kDafifUpdate); }

TEST_F(KilledRun, DafifUpdateAtCallsSpreadOverAWorldSizeRun) { KillAtCallsSpreadOverTheRun(kDafifUpdate); }

// The program folder's other writers: one file each, replaced whole, its
// former version kept as a backup.
struct FolderWrite {
  const char* what;
  std::vector<std::string> args;
  std::string folder;  // below the program folder; "" for the folder itself
  std::string file;
  std::string backup;
};

const FolderWrite kFolderWrites[] = {
    {"user waypoint merge", {"userwp", "merge", "Club.udb"}, "Database", "UserWP.udb", "UserWPudb.old"},
    {"variation grid", {"magvar", "--date", "2027-06-01"}, "", "magvar.swf", "magvarswf.old"},
};

// A program folder with the user waypoint files and the sample's grid; the
// database spelt as the merge writes it.
fs::path FolderWriteHome(const TempFolder& t, const std::string& grid) {
  const fs::path home = t / "home";
  WriteUdbFixture(home / "Database");
  fs::rename(home / "Database/userwp.udb", home / "Database/UserWP.udb");
  WriteFile(home / "magvar.swf", grid);
  return home;
}

// Killed at each of its calls, then the next start: the file is the former
// or the new one, whole; a backup, where there is one, is the former; no
// temporary file is left in the program folder or its Database folder.
TEST(KilledFolderWrite, MergeAndGridAtEveryCall) {
  const std::string grid = MagVarGridFile();
  for (const FolderWrite& w : kFolderWrites) {
    SCOPED_TRACE(w.what);
    std::string former, fresh;
    long calls = 0;
    {
      TempFolder t;
      const fs::path home = FolderWriteHome(t, grid);
      former = ReadFile(home / w.folder / w.file);
      const KillResult r = Kvtdb(home, w.args, 0);
      ASSERT_EQ(r.status, 0) << r.err;
      fresh = ReadFile(home / w.folder / w.file);
      ASSERT_NE(former, fresh);
      calls = IoCalls(r.err);
      ASSERT_GT(calls, 0) << r.err;
    }
    for (long n = 1; n <= calls; ++n) {
      SCOPED_TRACE("killed at I/O call " + std::to_string(n) + " of " + std::to_string(calls));
      TempFolder t;
      const fs::path home = FolderWriteHome(t, grid);
      const KillResult r = Kvtdb(home, w.args, n);
      ASSERT_TRUE(r.killed) << r.err;
      ASSERT_TRUE(Kvtdb(home, {"userwp", "list"}));
      const std::string now = ReadFile(home / w.folder / w.file);
      EXPECT_TRUE(now == former || now == fresh) << StoppedAt(r.err);
      if (fs::exists(home / w.folder / w.backup)) {
        EXPECT_EQ(ReadFile(home / w.folder / w.backup), former) << StoppedAt(r.err);
      }
      for (const fs::path& folder : {home, home / "Database"})
        for (const auto& e : fs::directory_iterator(folder))
          EXPECT_NE(e.path().extension(), ".partial") << e.path().filename() << " is left over; " << StoppedAt(r.err);
    }
    std::cout << w.what << ": killed at each of its " << calls << " I/O calls\n";
  }
}

// A merge or a grid while an update runs in another process: refused with
// the lock's reason, its file untouched, as the update goes on.
TEST(KilledFolderWrite, RefusedWhileAnUpdateRuns) {
  Inputs in(kAirportUpdate, Size::Small);
  TempFolder t;
  const fs::path home = in.Home(t);
  WriteUdbFixture(home / "Database");
  const std::string db = ReadFile(home / "Database/userwp.udb");
  std::vector<ProcessResult> refused;
  // Stopped at its tenth call, well inside the run and its lock.
  const KillResult update =
      RunProcessKilledAtLine(KVTDB_EXE, {"--home", home.string(), "-q", "airports", "--fs-path", in.sim.string()},
                             {{kStopAtIo, "10"}}, kStoppedLine, [&] {
                               for (const FolderWrite& w : kFolderWrites) {
                                 std::vector<std::string> args{"--home", home.string()};
                                 args.insert(args.end(), w.args.begin(), w.args.end());
                                 refused.push_back(RunProcess(KVTDB_EXE, args));
                               }
                             });
  ASSERT_TRUE(update.killed) << update.err;
  ASSERT_EQ(refused.size(), 2u);
  for (ProcessResult& r : refused) std::erase(r.err, '\r');
  EXPECT_EQ(refused[0].status, 1);
  EXPECT_EQ(refused[0].err, std::string("Nothing was merged: ") + kFolderBusy + ".\n");
  EXPECT_EQ(refused[1].status, 1);
  EXPECT_EQ(refused[1].err, std::string("kvtdb: ") + kFolderBusy + "; the variation grid is unchanged\n");
  EXPECT_EQ(ReadFile(home / "Database/userwp.udb"), db);
  EXPECT_FALSE(fs::exists(home / "Database/UserWP.udb.old"));
  EXPECT_EQ(ReadFile(home / "magvar.swf"), in.magvar);
  EXPECT_FALSE(fs::exists(home / "magvarswf.old"));
}

}  // namespace
}  // namespace kvt::test
