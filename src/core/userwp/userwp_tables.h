#pragma once
// What the user waypoint dialog holds between its opening and its merges.
#include <vector>

#include "userwp/user_waypoint.h"

namespace kvt::userwp {

struct UserWpTables {
  // The non-empty records of the database as loaded (or as last merged).
  UserWaypointRecords UserWaypointTable;
  // True once the database has been loaded (a missing or corrupted one
  // counts). A merge needs it: replacing a database that was never read,
  // or could not be read, would lose its records.
  bool DatabaseLoaded = false;
};

}  // namespace kvt::userwp
