#pragma once
// Keeps state names only in the countries that have states.
#include "io/ui.h"
#include "scenery/scenery_tables.h"

namespace kvt::scenery {

// The countries of the airports in QUEENSLAND, ONTARIO and MAINE (the last
// airport of each wins) keep their states; every other airport gets "0".
void RemoveIllegalState(SceneryTables& t, Ui& ui);

}  // namespace kvt::scenery
