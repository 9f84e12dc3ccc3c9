#pragma once
// Keeps state names only in the countries that have states.
#include "io/progress.h"
#include "scenery/scenery_tables.h"

namespace kvt::scenery {

// The countries of the airports in QUEENSLAND, ONTARIO and MAINE (the last
// airport of each wins) keep their states; every other airport gets "0".
void RemoveIllegalState(SceneryTables& t, Progress& ui);

}  // namespace kvt::scenery
