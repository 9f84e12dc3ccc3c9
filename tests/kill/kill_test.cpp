// kvtdb killed outright (kill -9, TerminateProcess) at moments spread over an update, over the
// databases of another input: after the next start every database is the
// former one or the complete new one, byte for byte, and the airport set is
// of one generation.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <iostream>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "dafif_world.h"
#include "support/child_process.h"
#include "support/dafif_builder.h"
#include "support/database_names.h"
#include "support/temp_folder.h"
#include "support/world_scenery.h"

namespace kvt::test {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kMoments = 20;

bool Kvtdb(const fs::path& home, std::vector<std::string> args) {
  args.insert(args.begin(), {"--home", home.string(), "-q"});
  return RunProcess(KVTDB_EXE, args).status == 0;
}

bool DafifScale(const fs::path& folder, double scale) {
  bench::WorldSize size;
  for (std::size_t* n : {&size.navaids, &size.airspaces, &size.boundarySegments, &size.msas, &size.intersections,
                         &size.airwaySegments, &size.airportRecords, &size.procedureLegs})
    *n = static_cast<std::size_t>(static_cast<double>(*n) * scale);
  WriteDafifFolder(folder.string(), bench::WorldDafifSet(size));
  return true;
}

// The inputs of the runs killed and of the runs that made the former
// databases, made once per test.
struct Inputs {
  TempFolder t;
  fs::path sim = t / "fs9";
  fs::path dafif = t / "dafif";
  fs::path former = t / "former/Database";

  Inputs() {
    // Runs of a second or so.
    WriteWorldSimFolder(sim, 2 * kWorldFiles);
    DafifScale(dafif, 0.35);
    WriteWorldSimFolder(t / "fs9-other", 40);
    fs::create_directories(t / "former");
    DafifScale(t / "former/Dafif", 0.125);
    WriteFile(t / "former/magvar.swf", MagVarGridFile());
    if (!Kvtdb(t / "former", {"airports", "--fs-path", (t / "fs9-other").string()}) ||
        !Kvtdb(t / "former", {"dafif"}))
      throw std::runtime_error("the former databases cannot be made");
  }
  // A program folder with the DAFIF files (links to the shared ones) and
  // the former databases.
  fs::path Home(const TempFolder& in) const {
    const fs::path home = in / "home";
    fs::create_directories(home / "Dafif");
    for (const auto& e : fs::directory_iterator(dafif)) fs::create_hard_link(e.path(), home / "Dafif" / e.path().filename());
    WriteFile(home / "magvar.swf", MagVarGridFile());
    fs::copy(former, home / "Database", fs::copy_options::recursive);
    return home;
  }
};

struct Update {
  const char* what;
  std::vector<std::string> databases;
  bool one_set;
  std::vector<std::string> args;
};

// Whether the databases are a whole generation: each former or new, a set
// all of one.
bool Whole(const Update& u, const Files& now, const Files& former, const Files& fresh) {
  std::set<std::string> common{"former", "new"};
  for (const auto& n : u.databases) {
    std::set<std::string> of;
    auto it = now.find(n);
    if (it != now.end() && former.count(n) && it->second == former.at(n)) of.insert("former");
    if (it != now.end() && it->second == fresh.at(n)) of.insert("new");
    if (of.empty()) return false;
    std::erase_if(common, [&](const std::string& g) { return !of.count(g); });
  }
  return !u.one_set || !common.empty();
}

void KillAtMomentsSpreadOverTheRun(const Inputs& in, const Update& u) {
  SCOPED_TRACE(u.what);
  // The clean run, twice: its databases and its shorter time.
  Files former = ReadDatabases(in.former, u.databases), fresh;
  Clock::duration took = Clock::duration::max();
  for (int round = 0; round < 2; ++round) {
    TempFolder t;
    const fs::path home = in.Home(t);
    const auto start = Clock::now();
    ASSERT_TRUE(Kvtdb(home, u.args));
    took = std::min(took, Clock::now() - start);
    fresh = ReadDatabases(home / "Database", u.databases);
    ASSERT_EQ(fresh.size(), u.databases.size());
    ASSERT_NE(former, fresh) << "the inputs should differ";
  }
  int lost_or_mixed = 0, ended_first = 0;
  for (int i = 0; i < kMoments; ++i) {
    const auto moment = std::chrono::duration_cast<std::chrono::microseconds>(took * (2 * i + 1) / (2 * kMoments));
    SCOPED_TRACE("killed after " + std::to_string(moment.count() / 1000) + " ms");
    TempFolder t;
    const fs::path home = in.Home(t);
    std::vector<std::string> args{"--home", home.string(), "-q"};
    args.insert(args.end(), u.args.begin(), u.args.end());
    const KillResult r = RunProcessKilledAfter(KVTDB_EXE, args, moment);
    if (!r.killed) ++ended_first;
    // The next start: any command completes or undoes what the kill left.
    ASSERT_TRUE(Kvtdb(home, {"userwp", "list"}));
    const bool whole = Whole(u, ReadDatabases(home / "Database", u.databases), former, fresh);
    EXPECT_TRUE(whole);
    if (!whole) ++lost_or_mixed;
    for (const auto& e : fs::directory_iterator(home / "Database")) {
      EXPECT_NE(e.path().extension(), ".partial") << e.path().filename() << " is left over";
      EXPECT_NE(e.path().extension(), ".journal") << e.path().filename() << " is left over";
    }
  }
  std::cout << u.what << ": " << lost_or_mixed << " of " << kMoments << " lost or mixed (clean run "
            << std::chrono::duration_cast<std::chrono::milliseconds>(took).count() << " ms; " << ended_first
            << " ended before their kill)\n";
  EXPECT_EQ(lost_or_mixed, 0);
  EXPECT_LE(ended_first, kMoments / 2) << "the moments should fall inside the run";
}

class KilledRun : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { inputs_ = new Inputs(); }
  static void TearDownTestSuite() {
    delete inputs_;
    inputs_ = nullptr;
  }
  static Inputs* inputs_;
};
Inputs* KilledRun::inputs_ = nullptr;

TEST_F(KilledRun, AirportUpdateLeavesOneWholeGeneration) {
  KillAtMomentsSpreadOverTheRun(*inputs_,
                                {"airport update", kAirportDbs, true, {"airports", "--fs-path", inputs_->sim.string()}});
}

TEST_F(KilledRun, DafifUpdateLeavesEachDatabaseFormerOrNew) {
  KillAtMomentsSpreadOverTheRun(*inputs_, {"DAFIF update", kDafifDbs, false, {"dafif"}});
}

}  // namespace
}  // namespace kvt::test
