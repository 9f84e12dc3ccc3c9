#pragma once
// The place-name tables derived from the airport table: Region.kvt,
// Country.kvt, State.kvt and City.kvt. Every stage reads all airport
// entries, the merged-away ones ("#" Icao) included.
#include "io/out_file.h"
#include "io/progress.h"
#include "scenery/scenery_tables.h"

namespace kvt::scenery {

// One region: 1, "World".
void FillRegionTable(const SceneryTables& t, OutFile& db, Progress& ui);
// Distinct countries (trimmed, case ignored) in order of first appearance,
// each as its first airport spells it; header = count - 1.
void FillCountryTable(const SceneryTables& t, OutFile& db, Progress& ui);
// Distinct (state, country) pairs in order of first appearance; the header
// counts every pair - 1, the pairs with state "0" are not written.
void FillStateTable(const SceneryTables& t, OutFile& db, Progress& ui);
// City + state + country of every airport, sorted by character codes,
// repeats dropped; header = AirportLast. Hides the progress bar.
void FillCityTable(const SceneryTables& t, OutFile& db, Progress& ui);

}  // namespace kvt::scenery
