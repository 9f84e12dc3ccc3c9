#include "app/airport_update_run.h"

#include "app/app_state.h"
#include "io/ui.h"
#include "scenery/airport_update.h"

namespace kvt {

scenery::AirportRun AirportRunOf(AppState& state) {
  return {state.paths,       state.Folder(), state.settings.FSPath, state.settings.StockScenery,
          state.airport_run, state.log,      state.scenery,         state.io_failures,
          state.run_refusal};
}

RunEnd RunAirportUpdate(AppState& state, Ui& ui) {
  ui.SetEnabled(Button::Cancel, true);
  ui.SetEnabled(Button::Exit, false);
  scenery::AirportRun run = AirportRunOf(state);
  const RunEnd end = scenery::UpdateAirports(run, ui);
  // A completed update is not run twice in one start of the program; a refused one can be
  // retried at once.
  if (end != RunEnd::Cancelled) ui.SetEnabled(Button::Cancel, false);
  ui.SetEnabled(Button::Exit, true);
  if (end == RunEnd::Completed) ui.SetEnabled(Button::World, false);
  return end;
}

}  // namespace kvt
