#pragma once
// Removes repeated ILS from each airport's ILS list.
#include <string>

#include "io/progress.h"
#include "scenery/scenery_tables.h"

namespace kvt::scenery {

// An entry repeats an earlier one of the same list when their identifiers
// (5-character fields, case ignored) and runway ends (exact) are equal.
// The first of each kind stays; the others keep their order.
void Check4ILSDoubles(SceneryTables& t, Progress& ui);

// The text under which two entries of one list are the same ILS.
std::string IlsDoubleKey(const OptText& ident, const OptText& runway_end);

}  // namespace kvt::scenery
