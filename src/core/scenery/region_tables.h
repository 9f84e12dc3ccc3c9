#pragma once
// The place-name tables derived from the airport table: Region.kvt,
// Country.kvt, State.kvt and City.kvt. Every stage reads all airport
// entries, the merged-away ones ("#" Icao) included.
#include "app/app_state.h"
#include "io/ui.h"

namespace kvt::scenery {

// One region: 1, "World".
void FillRegionTable(AppState& state, Ui& ui);
// Distinct countries (trimmed, case ignored) in order of first appearance,
// each as its first airport spells it; header = count - 1.
void FillCountryTable(AppState& state, Ui& ui);
// Distinct (state, country) pairs in order of first appearance; the header
// counts every pair - 1, the pairs with state "0" are not written.
void FillStateTable(AppState& state, Ui& ui);
// City + state + country of every airport, sorted by character codes,
// repeats dropped; header = AirportLast. Hides the progress bar.
void FillCityTable(AppState& state, Ui& ui);

}  // namespace kvt::scenery
