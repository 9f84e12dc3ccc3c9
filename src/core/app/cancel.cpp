#include "app/cancel.h"

#include "app/app_state.h"
#include "io/run_log.h"
#include "io/ui.h"
#include "scenery/kvt/airport_databases.h"

namespace kvt {

namespace {

void RestoreAirspaceDatabase(AppState& state) {
  if (state.AirspaceUntouched)
    state.AirspaceOutFile.Close();
  else
    UndoStageDatabase(state.paths, state.DatabaseFolder(), "airspace.kvt", state.AirspaceOutFile);
  state.flags.AirspaceInProgress = false;
}

// Closes every open file of the process, the log included, and clears the flag.
void CloseAllFiles(AppState& state, bool& flag) {
  state.airport_dbs.CloseAll();
  if (state.AirspaceOutFile.IsOpen())
    UndoStageDatabase(state.paths, state.DatabaseFolder(), "airspace.kvt", state.AirspaceOutFile);
  CloseLog(state.log);
  flag = false;
}

}  // namespace

bool cmdCancel(AppState& state, Ui& ui) {
  bool yes = ui.AskYesNoCritical(kCancelQuestion);
  ui.SetBarVisible(false);
  if (yes) RunCancelActions(state);
  return yes;
}

void RunCancelActions(AppState& state) {
  StageFlags& f = state.flags;
  if (f.AirportInProgress) {
    RestoreAirportDatabases(state.airport_dbs, state.paths, state.Folder());
    f.AirportInProgress = false;
  }
  if (f.AirspaceInProgress) RestoreAirspaceDatabase(state);
  if (f.MsaInProgress) CloseAllFiles(state, f.MsaInProgress);
  if (f.AirwayGroupInProgress) CloseAllFiles(state, f.AirwayGroupInProgress);
  if (f.SidStarGroupInProgress) CloseAllFiles(state, f.SidStarGroupInProgress);
  if (f.VorNdbGroupInProgress) CloseAllFiles(state, f.VorNdbGroupInProgress);
}

}  // namespace kvt
