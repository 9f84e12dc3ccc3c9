#include "dafif/dafif_update.h"

#include <string>

#include "dafif/airspace.h"
#include "dafif/dafif_run.h"
#include "dafif/dafif_tables.h"
#include "dafif/dat/airway.h"
#include "dafif/dat/intersection.h"
#include "dafif/dat/navaid.h"
#include "dafif/dat/procedure_legs.h"
#include "dafif/kvt/database_groups.h"
#include "dafif/kvt/draw_airways.h"
#include "dafif/kvt/fix_file.h"
#include "dafif/kvt/route_graph.h"
#include "dafif/kvt/sid_star_files.h"
#include "dafif/kvt/vor_ndb.h"
#include "dafif/msa.h"
#include "dafif/procedure_routes.h"
#include "dafif/recorded_progress.h"
#include "io/chunked_work.h"
#include "io/database_group.h"
#include "io/progress.h"
#include "io/run_log.h"

namespace kvt::dafif {

std::span<const AirwayGroupStep> AirwayGroupSteps() {
  static constexpr AirwayGroupStep kSteps[] = {
      {"ReadNavaid",
       [](DafifTables& t, const ProgramFiles& in, Progress& ui, const bool* go_on) { ReadNavaid(t, in, ui, go_on); }},
      {"ReadDafifInterFile", [](DafifTables& t, const ProgramFiles& in, Progress& ui,
                                const bool* go_on) { ReadDafifInterFile(t, in, ui, go_on); }},
      {"ReadDafifAwyFileWithOneWays", [](DafifTables& t, const ProgramFiles& in, Progress& ui,
                                         const bool* go_on) { ReadDafifAwyFileWithOneWays(t, in, ui, go_on); }},
      {"SeparateIntersectionFromFixes",
       [](DafifTables& t, const ProgramFiles&, Progress& ui, const bool*) { SeparateIntersectionFromFixes(t, ui); }},
      {"AssignAirways2Intersections",
       [](DafifTables& t, const ProgramFiles&, Progress& ui, const bool*) { AssignAirways2Intersections(t, ui); }},
  };
  return kSteps;
}

namespace {

// The stages of one run, each followed by its log line.
class Stages {
 public:
  explicit Stages(const DafifRun& run) : log_(run.log), ui_(run.ui), flags_(run.flags) {}

  // A stage that holds its own check points: the run stops when its flag was
  // cleared. Then, as after every stage that runs to its end, the log line.
  template <class Stage>
  bool Checked(Stage stage, const char* name, const bool& flag) {
    stage();
    if (!flag) return false;
    Log(name);
    return true;
  }
  // A stage followed by a check point of the run.
  template <class Stage>
  bool ThenCheck(Stage stage, const char* name, const bool& flag) {
    stage();
    ui_.Yield();
    if (!flag) return false;
    Log(name);
    return true;
  }
  // A stage without a check point of the run's own: a writer, whose one
  // check point comes before it puts its files in place.
  template <class Stage>
  bool Written(Stage stage, const char* name, const bool& flag) {
    stage();
    if (!flag) return false;
    Log(name);
    return true;
  }

  RunEnd Completed() {
    ui_.SetStatus("Update of Files from DAFIF done!");
    End();
    return RunEnd::Completed;
  }
  // After a confirmed cancel: no further stage and no further log line.
  RunEnd Stopped() {
    ui_.SetStatus(" ");
    End();
    return RunEnd::Cancelled;
  }

 private:
  void Log(const char* name) {
    if (name) WriteLog(log_, std::string(name) + " successfull");
  }
  void End() {
    CloseLog(log_);
    DafifStageFlags& f = flags_;
    f.AirspaceInProgress = f.MsaInProgress = false;
    f.AirwayGroupInProgress = f.VorNdbGroupInProgress = f.SidStarGroupInProgress = false;
  }

  RunLog& log_;
  Progress& ui_;
  DafifStageFlags& flags_;
};

}  // namespace

RunEnd UpdateFromDafif(const DafifRun& run_in) {
  DafifStageFlags& f = run_in.flags;
  Progress& ui = run_in.ui;
  // Every converter meets a check point before it puts its files in place;
  // a confirmed cancel there clears the flags, and its new files go.
  DafifRun r = run_in;
  r.databases.go_on = [&ui, &f] {
    ui.Yield();
    return f.Any();
  };
  // The folder's sync after each database put in place, or each group's
  // journal gone, is one for all at the end.
  FolderSyncAtEnd folder_sync(r.databases, ui);
  r.databases.folder_sync = &folder_sync;
  DafifTables& t = r.tables;
  const ProgramFiles& in = r.files;
  const DatabaseOutput& out = r.databases;
  Stages run(r);
  ui.SetBarVisible(true);
  OpenLogFile(r.log, in.paths, in.folder.File(kDafifLogName));
  f.AirspaceInProgress = true;

  if (!run.Checked([&] { CreateAirspaceFile(r); }, "CreateAirspaceFile", f.AirspaceInProgress)) return run.Stopped();
  ui.SetBar(25);
  // MakeMSAFile sets MsaInProgress itself.
  if (!run.Checked([&] { MakeMSAFile(t, in, out, f.MsaInProgress, ui); }, "MakeMSAFile", f.MsaInProgress))
    return run.Stopped();
  ui.SetBar(50);

  // Airways and fixes. Each group starts from a fresh read of navaid.dat.
  const bool& airways = f.AirwayGroupInProgress;
  f.AirwayGroupInProgress = true;
  for (const AirwayGroupStep& step : AirwayGroupSteps())
    if (!run.ThenCheck([&] { step.run(t, in, ui, &airways); }, step.name, airways)) return run.Stopped();
  // A cancel at a writer's check point drops the group's new files: the
  // group's databases are put in place together, once all are written.
  DatabaseGroup airway_set(out, ui, "airway", AirwayDatabaseSet());
  // The drawn airways' records are built on a side task from the finished
  // tables while dijinter.kvt and fixes.kvt are written.
  DrawAirwayImages drawn = ReservedDrawAirwayImages(t);
  SideTask drawing;
  drawing.Start([&] { MakeDrawAirwayImages(t, drawn); });
  if (!run.Written([&] { MakeDijkstraFile(t, airway_set.Output(), ui); }, "MakeDijkstraFile", airways))
    return run.Stopped();
  if (!run.Written([&] { MakeFixFile(t, airway_set.Output(), ui); }, "MakeFixFile", airways)) return run.Stopped();
  const auto drawn_images = [&] {
    drawing.Wait();
    return std::move(drawn);
  };
  if (!run.Written([&] { GetDrawAirways(t, airway_set.Output(), ui, drawn_images); }, "GetDrawAirways", airways))
    return run.Stopped();
  drawing.Wait();
  airway_set.Finish();
  ui.SetBar(75);

  // VOR and NDB.
  f.VorNdbGroupInProgress = true;
  if (!run.ThenCheck([&] { ReadNavaid(t, in, ui, &f.VorNdbGroupInProgress); }, "ReadNavaid", f.VorNdbGroupInProgress))
    return run.Stopped();
  DatabaseGroup vor_ndb_set(out, ui, "VOR and NDB", VorNdbDatabaseSet());
  if (!run.Written([&] { WriteVorNdbFiles(t, vor_ndb_set.Output(), ui); }, "WriteVorNdbFiles", f.VorNdbGroupInProgress))
    return run.Stopped();
  vor_ndb_set.Finish();

  // SIDs and STARs. This read of navaid.dat has no log line.
  const bool& procedures = f.SidStarGroupInProgress;
  f.SidStarGroupInProgress = true;
  if (!run.ThenCheck([&] { ReadNavaid(t, in, ui, &procedures); }, nullptr, procedures)) return run.Stopped();
  if (!run.ThenCheck([&] { ReadDafifInterFile(t, in, ui, &procedures); }, "ReadDafifInterFile", procedures))
    return run.Stopped();
  if (!run.ThenCheck([&] { ReadSidStarFile(t, in, ui, &procedures); }, "ReadSidStarFile", procedures))
    return run.Stopped();
  ui.SetBar(100);
  // The two rearrangements share no table and have no check point: the
  // SIDs' runs on a side task while the STARs' runs here, and its calls of
  // the window are made after the STARs' log line, where they came.
  RecordedProgress sid_calls;
  bool stars_done = false;
  {
    SideTask sids;
    sids.Start([&] { RearrangeSids(t, sid_calls); });
    stars_done = run.Written([&] { RearrangeStars(t, ui); }, "RearrangeStars", procedures);
    try {
      sids.Wait();
    } catch (...) {
      if (stars_done) sid_calls.ReplayTo(ui);
      throw;
    }
  }
  if (!stars_done) return run.Stopped();
  if (!run.Written([&] { sid_calls.ReplayTo(ui); }, "RearrangeSids", procedures)) return run.Stopped();
  DatabaseGroup sid_star_set(out, ui, "SID and STAR", SidStarDatabaseSet());
  if (!run.Written([&] { WriteSidStarFiles(t, sid_star_set.Output(), ui); }, "WriteSidStarFiles", procedures))
    return run.Stopped();
  sid_star_set.Finish();

  return run.Completed();
}

}  // namespace kvt::dafif
