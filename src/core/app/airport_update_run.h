#pragma once
// The airport update run on the application state.
#include "io/run_end.h"
#include "scenery/airport_run.h"

namespace kvt {

struct AppState;
class Ui;

// What the airport update works on, taken from the state; it refers to the
// state, which must outlive it.
scenery::AirportRun AirportRunOf(AppState& state);

RunEnd RunAirportUpdate(AppState& state, Ui& ui);

}  // namespace kvt
