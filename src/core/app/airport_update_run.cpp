#include "app/airport_update_run.h"

#include "app/app_state.h"
#include "scenery/airport_update.h"

namespace kvt {

scenery::AirportRun AirportRunOf(AppState& state) {
  return {state.paths,      state.Folder(),  state.settings.FSPath, state.settings.StockScenery,
          state.flags,      state.log,       state.airport_dbs,     state.scenery,
          state.IoFailures, state.RunRefusal};
}

RunEnd RunAirportUpdate(AppState& state, Ui& ui) {
  scenery::AirportRun run = AirportRunOf(state);
  return RunAirportUpdate(run, ui);
}

}  // namespace kvt
