#pragma once
// Attaches every ILS to the runway ends that name it and writes the ILS that
// no runway end claims to Ils.kvt.
#include "io/out_file.h"
#include "io/progress.h"
#include "scenery/scenery_tables.h"

namespace kvt::scenery {

// A runway end claims an ILS of the same identifier lying less than 20 nm
// from the runway centre; the airport gets a copy with the end's designator,
// the ILS's Link becomes the airport's index. A copy that would repeat an
// entry of the airport's list (same identifier ignoring case, same end) is
// left out, as Check4ILSDoubles would remove it: the same ILS read from many
// files then costs one entry per end, not one per file. Unclaimed ILS
// (Link -1) go to Ils.kvt in table order.
void AssignIls2Airport(SceneryTables& t, OutFile& ils_db, Progress& ui);

}  // namespace kvt::scenery
