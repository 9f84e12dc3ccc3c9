#pragma once
// Joins the entries of every airport that one add-on area supplied twice.
#include "io/progress.h"
#include "scenery/scenery_tables.h"

namespace kvt::scenery {

// For each double airport, in the order of DoubleAirports, appends one
// merged entry built from all entries of that identifier that stood in the
// table when the stage began, and marks those entries "#" + identifier so
// that they are not written.
void MergeDoubleAirports(SceneryTables& t, Progress& ui);

}  // namespace kvt::scenery
