#include "dafif/kvt/database_groups.h"

#include "dafif/kvt/dafif_database_names.h"

namespace kvt::dafif {

DatabaseSet AirwayDatabaseSet() {
  return {{kRouteGraphDatabase, kFixesDatabase, kVictorAirwaysDatabase, kJetAirwaysDatabase}, "airway.journal"};
}
DatabaseSet VorNdbDatabaseSet() { return {{kVorDatabase, kNdbDatabase}, "vorndb.journal"}; }
DatabaseSet SidStarDatabaseSet() { return {{kStarDatabase, kSidDatabase}, "sidstar.journal"}; }

bool RecoverDafifDatabaseSets(const PathLayer& paths, const std::string& database_folder) {
  // Each on its own: one that cannot be completed does not hold back the others.
  bool all = true;
  for (const DatabaseSet& set : {AirwayDatabaseSet(), VorNdbDatabaseSet(), SidStarDatabaseSet()})
    all = RecoverDatabaseSet(paths, database_folder, set) && all;
  return all;
}

}  // namespace kvt::dafif
