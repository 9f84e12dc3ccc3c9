#include "dafif/dafif_update.h"

#include <string>

#include "app/app_state.h"
#include "dafif/airspace.h"
#include "dafif/dat/airway.h"
#include "dafif/dat/intersection.h"
#include "dafif/dat/navaid.h"
#include "dafif/dat/procedure_legs.h"
#include "dafif/kvt/draw_airways.h"
#include "dafif/kvt/fix_file.h"
#include "dafif/kvt/route_graph.h"
#include "dafif/kvt/sid_star_files.h"
#include "dafif/kvt/vor_ndb.h"
#include "dafif/msa.h"
#include "dafif/procedure_routes.h"
#include "io/run_log.h"
#include "io/ui.h"

namespace kvt::dafif {

namespace {

using StageFn = void (*)(AppState&, Ui&);

class DafifRun {
 public:
  DafifRun(AppState& state, Ui& ui) : state_(state), ui_(ui) {}

  // A stage that holds its own check points: the run stops when its flag was
  // cleared. Then, as after every stage that runs to its end, the log line.
  bool Checked(StageFn stage, const char* name, const bool& flag) {
    stage(state_, ui_);
    if (!flag) return false;
    Log(name);
    return true;
  }
  // A stage followed by a check point of the run.
  bool ThenCheck(StageFn stage, const char* name, const bool& flag) {
    stage(state_, ui_);
    ui_.Yield();
    if (!flag) return false;
    Log(name);
    return true;
  }
  // A stage that runs without a check point (the writers).
  void Unchecked(StageFn stage, const char* name) {
    stage(state_, ui_);
    Log(name);
  }

  RunEnd Completed() {
    ui_.SetEnabled(Button::Cancel, false);
    ui_.SetEnabled(Button::Exit, true);
    ui_.SetEnabled(Button::AllDafif, false);
    ui_.SetStatus("Update of Files from DAFIF done!");
    End();
    return RunEnd::Completed;
  }
  // After a confirmed cancel: no further stage and no further log line.
  RunEnd Stopped() {
    ui_.SetStatus(" ");
    ui_.SetEnabled(Button::Exit, true);
    End();
    return RunEnd::Cancelled;
  }

 private:
  void Log(const char* name) {
    if (name) WriteLog(state_, std::string(name) + " successfull");
  }
  void End() {
    CloseLog(state_);
    StageFlags& f = state_.flags;
    f.AirspaceInProgress = f.MsaInProgress = false;
    f.AirwayGroupInProgress = f.VorNdbGroupInProgress = f.SidStarGroupInProgress = false;
  }

  AppState& state_;
  Ui& ui_;
};

}  // namespace

RunEnd RunDafifUpdate(AppState& state, Ui& ui) {
  StageFlags& f = state.flags;
  DafifRun run(state, ui);
  ui.SetBarVisible(true);
  OpenLogFile(state, kDafifLogName);
  f.AirspaceInProgress = true;
  ui.SetEnabled(Button::Cancel, true);
  ui.SetEnabled(Button::Exit, false);

  if (!run.Checked(CreateAirspaceFile, "CreateAirspaceFile", f.AirspaceInProgress)) return run.Stopped();
  ui.SetBar(25);
  // MakeMSAFile sets MsaInProgress itself.
  if (!run.Checked(MakeMSAFile, "MakeMSAFile", f.MsaInProgress)) return run.Stopped();
  ui.SetBar(50);

  // Airways and fixes. Each group starts from a fresh read of navaid.dat.
  f.AirwayGroupInProgress = true;
  if (!run.ThenCheck(ReadNavaid, "ReadNavaid", f.AirwayGroupInProgress)) return run.Stopped();
  if (!run.ThenCheck(ReadDafifInterFile, "ReadDafifInterFile", f.AirwayGroupInProgress)) return run.Stopped();
  if (!run.ThenCheck(ReadDafifAwyFileWithOneWays, "ReadDafifAwyFileWithOneWays", f.AirwayGroupInProgress))
    return run.Stopped();
  if (!run.ThenCheck(SeparateIntersectionFromFixes, "SeparateIntersectionFromFixes", f.AirwayGroupInProgress))
    return run.Stopped();
  if (!run.ThenCheck(AssignAirways2Intersections, "AssignAirways2Intersections", f.AirwayGroupInProgress))
    return run.Stopped();
  // The writers run without a check point: no cancel leaves them half-written.
  run.Unchecked(MakeDijkstraFile, "MakeDijkstraFile");
  run.Unchecked(MakeFixFile, "MakeFixFile");
  run.Unchecked(GetDrawAirways, "GetDrawAirways");
  ui.SetBar(75);

  // VOR and NDB.
  f.VorNdbGroupInProgress = true;
  if (!run.ThenCheck(ReadNavaid, "ReadNavaid", f.VorNdbGroupInProgress)) return run.Stopped();
  run.Unchecked(WriteVorNdbFiles, "WriteVorNdbFiles");

  // SIDs and STARs. This read of navaid.dat has no log line.
  f.SidStarGroupInProgress = true;
  if (!run.ThenCheck(ReadNavaid, nullptr, f.SidStarGroupInProgress)) return run.Stopped();
  if (!run.ThenCheck(ReadDafifInterFile, "ReadDafifInterFile", f.SidStarGroupInProgress)) return run.Stopped();
  if (!run.ThenCheck(ReadSidStarFile, "ReadSidStarFile", f.SidStarGroupInProgress)) return run.Stopped();
  ui.SetBar(100);
  run.Unchecked(RearrangeStars, "RearrangeStars");
  run.Unchecked(RearrangeSids, "RearrangeSids");
  run.Unchecked(WriteSidStarFiles, "WriteSidStarFiles");

  return run.Completed();
}

}  // namespace kvt::dafif
