#pragma once
// The user waypoint merge: the database UserWP.udb in the Database folder
// and the other *.udb files beside it whose records can be appended to it.
#include <cstddef>
#include <string>
#include <vector>

#include "io/program_files.h"

namespace kvt::userwp {

struct UserWpTables;

// The name the merge writes; any letter case of it is the same database.
inline constexpr const char* kUserWpDatabaseName = "UserWP.udb";
// The fixed temporary name of earlier merges, which a killed one left behind.
inline constexpr const char* kLeftoverTempName = "TMPUserWP.udb";

enum class LoadResult {
  Loaded,
  Missing,        // an empty database, which a merge creates
  Corrupted,      // no magic (an empty file among them)
  PartialRecord,  // the magic, then bytes that are not whole records: cut off or damaged
  Unreadable,
};

// How a merge ended. Only Merged and NotSynced changed the database.
enum class MergeEnd {
  Merged,
  NotListed,           // the name is not one of ListUserFiles
  DatabaseUnreadable,  // nothing merged
  DatabaseDamaged,     // corrupted or partial: refused, left as it is
  FileUnreadable,
  NotValid,    // the file lacks the magic
  NotSynced,   // merged, but the folder may not be on the disk yet
  HeldOpen,    // another program holds the database open: unchanged
  NotWritten,  // unchanged
};

struct MergeResult {
  MergeEnd end = MergeEnd::Merged;
  // The file named for the merge.
  std::string file;
  // The waypoints appended (Merged, NotSynced).
  std::size_t merged = 0;

  bool Merged() const { return end == MergeEnd::Merged; }
};

// Fills the table with the database's non-empty records; empty unless
// Loaded. A corrupted or partial database is to be reported when the merge
// opens; a merge refuses it.
LoadResult ReadUserWaypointDatabase(UserWpTables& tables, const ProgramFiles& files);

// The *.udb files of the Database folder other than the database itself and
// a leftover temporary file of an earlier merge, in listing order.
std::vector<std::string> ListUserFiles(const ProgramFiles& files);

// Removes a temporary file an earlier merge left (TMPUserWP.udb) when the
// database is there: with no database it may be the only copy, and stays.
// Under the program folder's lock only.
void RemoveLeftoverTempFile(const ProgramFiles& files);

// Appends the non-empty records of the named file (one of ListUserFiles)
// to the database as read now: a damaged database is refused, unchanged.
// The database is replaced as the update databases are (a temporary file,
// synced, renamed over it), the former one kept as UserWPudb.old, so the
// old or the new database exists whole at every moment. The caller holds
// the program folder's lock. Says nothing itself: the front ends word the
// result.
MergeResult MergeUserFile(UserWpTables& tables, const ProgramFiles& files, const std::string& name);

}  // namespace kvt::userwp
