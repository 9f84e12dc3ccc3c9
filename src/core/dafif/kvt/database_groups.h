#pragma once
// The DAFIF databases that are put in place together, one set per group of
// the run, each with its own journal. airspace.kvt and msa.kvt stand alone.
#include <string>

#include "io/database_swap.h"

namespace kvt {
class PathLayer;
}

namespace kvt::dafif {

// The route graph, the fixes and the drawing files, built from one reading.
DatabaseSet AirwayDatabaseSet();
DatabaseSet VorNdbDatabaseSet();
DatabaseSet SidStarDatabaseSet();

// At start: completes each group that was being put in place, or removes
// the new files of one that did not get there. False when a completion failed.
bool RecoverDafifDatabaseSets(const PathLayer& paths, const std::string& database_folder);

}  // namespace kvt::dafif
