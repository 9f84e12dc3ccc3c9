#pragma once
// Putting a written database in place: it is written beside the database
// under a temporary name, forced to the disk, and renamed over the database
// in one step. The former database becomes its backup by a second name first,
// so at no moment is a database missing. A set of databases that must change
// together is recorded in a journal while it is put in place.
#include <string>
#include <string_view>
#include <vector>

namespace kvt {

class PathLayer;

// "Taxi.kvt" -> "Taxi.kvt.partial": ends in neither ".kvt" nor ".old".
std::string TemporaryName(std::string_view database_name);

// Forces each temporary file of `names` in `folder` (a path text ending in a
// separator) to the disk; false at the first that fails.
bool SyncTemporaryFiles(const PathLayer& paths, const std::string& folder, const std::vector<std::string>& names);
// Makes the database (if any) its backup and renames the temporary file
// over it. False when either step fails; the database is then the former
// one and the temporary file is still there.
bool PutInPlace(const PathLayer& paths, const std::string& folder, std::string_view name);
void SyncDatabaseFolder(const PathLayer& paths, const std::string& folder);
// Removes the temporary files of `names` that exist.
void RemoveTemporaryFiles(const PathLayer& paths, const std::string& folder, const std::vector<std::string>& names);

// Puts a set in place: the temporary files are synced, the journal written,
// each put in place, the journal removed. False when the set could not be
// begun (every database is then the former one, the temporary files removed)
// or not ended (the journal stays; RecoverDatabaseSet completes it).
bool ReplaceDatabaseSet(const PathLayer& paths, const std::string& folder, const std::vector<std::string>& names,
                        std::string_view journal);
// At start: a set whose journal exists is completed; without one, the
// temporary files of the set are removed. False when a completion failed.
bool RecoverDatabaseSet(const PathLayer& paths, const std::string& folder, const std::vector<std::string>& names,
                        std::string_view journal);
// Removes every temporary file left in the folder by a run that ended abruptly.
void RemoveStaleTemporaryFiles(const PathLayer& paths, const std::string& folder);

}  // namespace kvt
