#pragma once
// Writes the airport table to Airport.kvt.
#include "io/out_file.h"
#include "io/progress.h"
#include "scenery/scenery_tables.h"

namespace kvt::scenery {

// Entries whose Icao begins with "#" (merged into another entry) are passed
// over; the others are numbered from 0 in table order, the number stored in
// their Index, and written as header + one block per airport.
void WriteAirports2File(SceneryTables& t, OutFile& airport_db, Progress& ui);

}  // namespace kvt::scenery
