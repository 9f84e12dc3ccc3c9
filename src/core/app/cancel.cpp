#include "app/cancel.h"

#include "app/app_state.h"
#include "io/ui.h"

namespace kvt {

bool cmdCancel(AppState& state, Ui& ui) {
  bool yes = ui.AskYesNoCritical(kCancelQuestion);
  ui.SetBarVisible(false);
  if (yes) RunCancelActions(state);
  return yes;
}

void RunCancelActions(AppState& state) {
  if (state.airport_run.AirportInProgress) state.airport_run.Undo(state.paths, state.Folder());
  if (state.dafif_run.flags.Any()) state.dafif_run.Undo(state.paths, state.DatabaseFolder(), state.log);
}

}  // namespace kvt
