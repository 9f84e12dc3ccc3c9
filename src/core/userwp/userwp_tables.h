#pragma once
// What the user waypoint dialog holds between its opening and its merges.
#include <vector>

#include "userwp/user_waypoint.h"

namespace kvt::userwp {

struct UserWpTables {
  // The non-empty records of the database as loaded (or as last merged). A
  // merge reads the database again first: another merge may have changed it
  // since the dialog opened.
  UserWaypointRecords UserWaypointTable;
};

}  // namespace kvt::userwp
