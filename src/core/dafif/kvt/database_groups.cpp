#include "dafif/kvt/database_groups.h"

namespace kvt::dafif {

DatabaseSet AirwayDatabaseSet() {
  return {{"dijinter.kvt", "fixes.kvt", "vicways.kvt", "jetways.kvt"}, "airway.journal"};
}
DatabaseSet VorNdbDatabaseSet() { return {{"vor.kvt", "ndb.kvt"}, "vorndb.journal"}; }
DatabaseSet SidStarDatabaseSet() { return {{"star.kvt", "sid.kvt"}, "sidstar.journal"}; }

bool RecoverDafifDatabaseSets(const PathLayer& paths, const std::string& database_folder) {
  // Each on its own: one that cannot be completed does not hold back the others.
  bool all = true;
  for (const DatabaseSet& set : {AirwayDatabaseSet(), VorNdbDatabaseSet(), SidStarDatabaseSet()})
    all = RecoverDatabaseSet(paths, database_folder, set) && all;
  return all;
}

}  // namespace kvt::dafif
