#pragma once
// The user waypoint merge: the database UserWP.udb in the Database folder
// and the other *.udb files beside it whose records can be appended to it.
#include <string>
#include <vector>

#include "io/program_files.h"

namespace kvt {
class Ui;
}

namespace kvt::userwp {

struct UserWpTables;

// The name the merge writes; any letter case of it is the same database.
inline constexpr const char* kUserWpDatabaseName = "UserWP.udb";
inline constexpr const char* kUserWpTempName = "TMPUserWP.udb";
inline constexpr const char* kUserWpMessageTitle = "Database Manager";

enum class LoadResult { Loaded, Missing, Corrupted, Unreadable };
enum class MergeResult { Merged, NotValid, Failed };

// Fills the table from the database. A missing database is an empty one; a
// wrong magic empties the table and says so (a merge then replaces the file).
LoadResult LoadUserWaypoints(UserWpTables& tables, const ProgramFiles& files, Ui& ui);

// The *.udb files of the Database folder other than the database itself,
// in listing order.
std::vector<std::string> ListUserFiles(const ProgramFiles& files);

// Appends the non-empty records of the named file (one of ListUserFiles)
// to the database: a temporary file is written and then renamed over the
// database, so the old or the new database exists whole at every moment.
MergeResult MergeUserFile(UserWpTables& tables, const ProgramFiles& files, Ui& ui, const std::string& name);

}  // namespace kvt::userwp
