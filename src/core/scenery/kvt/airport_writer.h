#pragma once
// Writes the airport table to Airport.kvt.
#include "app/app_state.h"
#include "io/ui.h"

namespace kvt::scenery {

// Entries whose Icao begins with "#" (merged into another entry) are passed
// over; the others are numbered from 0 in table order, the number stored in
// their Index, and written as header + one block per airport.
void WriteAirports2File(AppState& state, Ui& ui);

}  // namespace kvt::scenery
