#include "app/cancel.h"

#include "app/app_state.h"
#include "io/ui.h"
#include "scenery/kvt/airport_databases.h"

namespace kvt {

bool cmdCancel(AppState& state, Ui& ui) {
  bool yes = ui.AskYesNoCritical(kCancelQuestion);
  ui.SetBarVisible(false);
  if (yes) RunCancelActions(state);
  return yes;
}

void RunCancelActions(AppState& state) {
  StageFlags& f = state.flags;
  if (f.AirportInProgress) RestoreAirportDatabases(state);
  if (f.AirspaceInProgress) RestoreAirspaceDatabase(state);
  if (f.MsaInProgress) CloseAllFiles(state, f.MsaInProgress);
  if (f.AirwayGroupInProgress) CloseAllFiles(state, f.AirwayGroupInProgress);
  if (f.SidStarGroupInProgress) CloseAllFiles(state, f.SidStarGroupInProgress);
  if (f.VorNdbGroupInProgress) CloseAllFiles(state, f.VorNdbGroupInProgress);
}

}  // namespace kvt
