// Each run meets a failing file operation at every one of its I/O calls in
// turn: it fails with a message, and every database is the former one or
// the complete new one, byte for byte; the airport set is of one generation.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/airport_update_run.h"
#include "app/app_state.h"
#include "app/dafif_update_run.h"
#include "app/magvar_update.h"
#include "app/run_driver.h"
#include "app/settings.h"
#include "app/xplane_run.h"
#include "commands.h"
#include "io/io_faults.h"
#include "support/database_names.h"
#include "support/recording_ui.h"
#include "support/sample_dafif.h"
#include "support/sample_scenery.h"
#include "support/temp_folder.h"
#include "support/udb_builder.h"
#include "support/world_scenery.h"
#include "support/xplane_builder.h"
#include "terminal_ui.h"
#include "userwp_command.h"

namespace kvt {
namespace {

using namespace kvt::test;
namespace fs = std::filesystem;

const std::vector<std::string> kUserWpDb{"UserWP.udb"};
constexpr int kErrors[] = {EIO, ENOSPC, EACCES};

// The sample's program files and simulator folder, and the databases of
// other inputs (a one-file world, the sample DAFIF set less a record of
// each kind), made once.
struct Inputs {
  TempFolder t;
  fs::path program = t / "program";
  fs::path sim = t / "fs9";
  fs::path former = t / "former";

  Inputs() {
    WriteSampleProgramFiles(program.string());
    WriteSampleSimFolder(sim);
    WriteWorldSimFolder(t / "world", 1);
    DafifSet other = SampleDafifSet();
    other.navaids.pop_back();
    other.intersections.pop_back();
    other.msas.pop_back();
    other.airspaces.pop_back();
    other.airways.pop_back();
    other.legs.pop_back();
    AppState state;
    state.program_folder = (t / "other").string();
    fs::copy(program, t / "other", fs::copy_options::recursive);
    WriteDafifFolder((t / "other/Dafif").string(), other);
    fs::create_directories(t / "other/Database");
    AcceptSimulatorFolder(state, (t / "world").string());
    RecordingUi ui;
    if (DriveRun(state, ui, RunAirportUpdate).Failed() || DriveRun(state, ui, RunDafifUpdate).Failed())
      throw std::runtime_error("the databases of the other inputs cannot be made");
    fs::copy(t / "other/Database", former, fs::copy_options::recursive);
    WriteUdbFixture(former);
    // Written anew under its own spelling: a rename that only changes the
    // letter case keeps the old spelling on some systems.
    const std::string udb = ReadFile(former / "userwp.udb");
    fs::remove(former / "userwp.udb");
    WriteFile(former / "UserWP.udb", udb);
  }
};

const Inputs& TheInputs() {
  static const Inputs inputs;
  return inputs;
}

// A program folder holding the databases of the other inputs.
struct Home {
  TempFolder t;
  AppState state;
  Home() {
    const Inputs& in = TheInputs();
    state.program_folder = (t / "home").string();
    fs::copy(in.program, t / "home", fs::copy_options::recursive);
    fs::copy(in.former, t / "home/Database", fs::copy_options::recursive);
    AcceptSimulatorFolder(state, in.sim.string());
  }
  fs::path Database() const { return t / "home/Database"; }
  fs::path Folder(const std::string& sub) const { return t / "home" / sub; }
};

struct Outcome {
  bool failed = false;
  std::vector<std::string> messages;
};

Outcome Driven(Home& h, const UpdateRun& run) {
  RecordingUi ui;
  RunReport report = DriveRun(h.state, ui, run);
  // Whatever did not go as it should: a failure, a refusal, a log not written.
  Outcome o{report.Failed() || report.end == RunEnd::Refused || !report.log_not_written.empty(), ui.warnings};
  if (report.error) o.messages.push_back(*report.error);
  if (!report.refusal.empty()) o.messages.push_back(report.refusal);
  return o;
}

Outcome Merged(Home& h) {
  cli::TerminalUi ui{true, false};
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  const int code = cli::MergeUserFileCommand(h.state, ui, "Friends.udb");
  testing::internal::GetCapturedStdout();
  const std::string err = testing::internal::GetCapturedStderr();
  Outcome o{code != cli::kExitOk, {}};
  if (!err.empty()) o.messages.push_back(err);
  return o;
}

// The program folder's grid, for a day other than the sample's.
Outcome GridWritten(Home& h) {
  const MagVarUpdateResult r = UpdateProgramMagVarGrid(h.state, {2027, 6, 1});
  Outcome o{!r.ok, {}};
  if (!r.ok) o.messages.push_back(r.message);
  return o;
}

struct RunUnderTest {
  const char* what;
  std::vector<std::string> databases;
  std::vector<std::vector<std::string>> sets;  // databases replaced together
  std::function<Outcome(Home&)> run;
  std::string folder = "Database";  // below the program folder; "" for the program folder itself
};

// The generations a database is of: former, new, both where they are
// alike (Region.kvt holds only the world), or none.
std::set<std::string> Generations(const Files& now, const Files& former, const Files& fresh, const std::string& name) {
  std::set<std::string> of;
  auto it = now.find(name);
  if (it == now.end()) return of;
  if (former.count(name) && it->second == former.at(name)) of.insert("former");
  if (it->second == fresh.at(name)) of.insert("new");
  return of;
}

// Every database former or new; each set all former or all new; nothing temporary left.
void ExpectWholeGenerations(const RunUnderTest& r, const fs::path& folder, const Files& former, const Files& fresh) {
  const Files now = ReadDatabases(folder, r.databases);
  for (const auto& n : r.databases) {
    EXPECT_FALSE(Generations(now, former, fresh, n).empty())
        << n << (now.count(n) ? " is neither former nor new" : " is missing");
  }
  for (const auto& set : r.sets) {
    std::set<std::string> common{"former", "new"};
    std::string seen;
    for (const auto& n : set) {
      const std::set<std::string> of = Generations(now, former, fresh, n);
      std::erase_if(common, [&](const std::string& g) { return !of.count(g); });
      seen += n + (of.size() == 1 ? " " + *of.begin() : of.empty() ? " neither" : " either") + "; ";
    }
    EXPECT_FALSE(common.empty()) << "the set is mixed: " << seen;
  }
  for (const auto& e : fs::directory_iterator(folder)) {
    const std::string name = e.path().filename().string();
    EXPECT_EQ(name.find(".partial"), std::string::npos) << name << " is left over";
    EXPECT_EQ(name.find(".journal"), std::string::npos) << name << " is left over";
  }
}

// A message names what failed: the file of the failing call (a temporary
// "Taxi.kvt.partial" or backup "Taxikvt.old.partial" by its database), or
// the set, folder, log or database it belongs to (the grid, for the sync of
// the program folder, whose name the call does not carry on every system).
bool NamesWhatFailed(const std::vector<std::string>& messages, const std::string& file) {
  std::string base = file.substr(0, file.find('.'));
  if (file.find(".old") != std::string::npos && base.size() > 3) base.resize(base.size() - 3);
  for (const auto& m : messages)
    for (const std::string& named :
         {base, std::string("airport databases"), std::string("Database folder"), std::string("run log"),
          std::string("User Waypoint Database"), std::string("magvar.swf")})
      if (!named.empty() && m.find(named) != std::string::npos) return true;
  return false;
}

void RunWithEveryCallFailing(const RunUnderTest& r) {
  SCOPED_TRACE(r.what);
  Files former, fresh;
  std::vector<IoCallSeen> calls;
  {
    Home h;
    former = ReadDatabases(h.Folder(r.folder), r.databases);
    IoFaults counter;
    h.state.paths.SetFaults(&counter);
    const Outcome clean = r.run(h);
    h.state.paths.SetFaults(nullptr);
    ASSERT_FALSE(clean.failed) << (clean.messages.empty() ? "" : clean.messages.front());
    fresh = ReadDatabases(h.Folder(r.folder), r.databases);
    ASSERT_EQ(fresh.size(), r.databases.size());
    EXPECT_NE(former, fresh) << "the inputs should differ";
    calls = counter.seen();
  }
  ASSERT_GT(calls.size(), 5u);
  for (bool lasting : {false, true}) {
    for (std::size_t at = 1; at <= calls.size(); ++at) {
      const int error = kErrors[at % std::size(kErrors)];
      const IoCallSeen& call = calls[at - 1];
      SCOPED_TRACE(std::string(lasting ? "from " : "only ") + IoCallName(call.call) + " of " + call.file + " (call " +
                   std::to_string(at) + ") failing with " + std::strerror(error));
      Home h;
      IoFaults faults({std::nullopt, static_cast<long>(at), error, lasting, {}});
      h.state.paths.SetFaults(&faults);
      const Outcome o = r.run(h);
      h.state.paths.SetFaults(nullptr);
      ASSERT_GE(faults.failed(), 1);
      EXPECT_TRUE(o.failed);
      EXPECT_TRUE(NamesWhatFailed(o.messages, call.file)) << ::testing::PrintToString(o.messages);
      // A lasting fault may leave a set half in place, its journal kept:
      // the next start ends it.
      if (!lasting) ExpectWholeGenerations(r, h.Folder(r.folder), former, fresh);
      ASSERT_TRUE(RecoverAtStart(h.state));
      ExpectWholeGenerations(r, h.Folder(r.folder), former, fresh);
    }
  }
}

TEST(IoFaults, AirportUpdateFailsWholeAtEveryCall) {
  RunWithEveryCallFailing(
      {"airport update", kAirportDbs, {kAirportDbs}, [](Home& h) { return Driven(h, RunAirportUpdate); }});
}

TEST(IoFaults, DafifUpdateFailsWholeAtEveryCall) {
  RunWithEveryCallFailing({"DAFIF update", kDafifDbs, kDafifGroups, [](Home& h) { return Driven(h, RunDafifUpdate); }});
}

TEST(IoFaults, XPlaneUpdateFailsWholeAtEveryCall) {
  const std::vector<std::string> databases{"msa.kvt",     "dijinter.kvt", "fixes.kvt", "vicways.kvt",
                                           "jetways.kvt", "vor.kvt",      "ndb.kvt"};
  const std::vector<std::vector<std::string>> sets{{"dijinter.kvt", "fixes.kvt", "vicways.kvt", "jetways.kvt"},
                                                   {"vor.kvt", "ndb.kvt"}};
  RunWithEveryCallFailing({"X-Plane update", databases, sets, [](Home& h) {
                             const fs::path xp = h.t / "xp";
                             WriteXpFolder(xp, SampleXp());
                             return Driven(h, [xp](AppState& s, Ui& u) { return RunXPlaneUpdate(s, u, xp.string()); });
                           }});
}

TEST(IoFaults, UserWaypointMergeFailsWholeAtEveryCall) {
  RunWithEveryCallFailing({"user waypoint merge", kUserWpDb, {}, Merged});
}

TEST(IoFaults, VariationGridFailsWholeAtEveryCall) {
  RunWithEveryCallFailing({"variation grid", {kGridName}, {}, GridWritten, ""});
}

}  // namespace
}  // namespace kvt
