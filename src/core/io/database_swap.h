#pragma once
// Putting a written database in place: it is written beside the database
// under a temporary name, forced to the disk, and renamed over the database
// in one step. The former database becomes its backup by a second name first,
// so at no moment is a database missing. A set of databases that must change
// together is recorded in a journal while it is put in place.
#include <cstdint>
#include <initializer_list>
#include <span>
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
// over it; it keeps the former database's permissions. False when either step fails; the database is then the former
// one and the temporary file is still there.
bool PutInPlace(const PathLayer& paths, const std::string& folder, std::string_view name);
enum class ReplaceOutcome {
  Done,
  NotSynced,  // in place, but the folder's rename may not be on the disk yet
  HeldOpen,   // another program holds the file open and the system refuses: unchanged
  Failed,     // unchanged
};

// Replaces the file `name` of `folder` (a path text ending in a separator)
// by one holding the pieces, as the databases are replaced: a temporary file
// of a name no other writer uses, created exclusively (never through a
// link), forced to the disk, renamed over the file; the folder synced. The
// former file (if any) becomes `backup_name` first, unless that is empty.
// The new file keeps the former one's permissions. At every moment the file
// is the former one or the new one, whole.
ReplaceOutcome ReplaceWholeFile(const PathLayer& paths, const std::string& folder, std::string_view name,
                                std::initializer_list<std::span<const std::uint8_t>> pieces,
                                std::string_view backup_name);
// False when the system says the folder's renames may not be on the disk.
bool SyncDatabaseFolder(const PathLayer& paths, const std::string& folder);
// Removes the temporary files of `names` that exist.
void RemoveTemporaryFiles(const PathLayer& paths, const std::string& folder, const std::vector<std::string>& names);

// Databases that change together, and the journal that records them while
// they are put in place (a name ending in neither ".kvt" nor ".old").
struct DatabaseSet {
  std::vector<std::string> names;
  std::string journal;
};

enum class SetOutcome {
  Replaced,    // every database is the new one
  FormerKept,  // not begun: every database is the former one, the temporary files are removed
  Unfinished,  // begun and not ended: the journal stays and RecoverDatabaseSet ends it
};

// Whether the folder is synced once the journal is gone. A run that puts
// several sets in place may leave that sync to the next set's or to one at
// its end: a journal that a crash brings back then finds each database of
// its set in place already, and only goes.
enum class JournalRemoval { Synced, SyncLeftToCaller };

// Puts a set in place: the temporary files are synced, the journal written,
// each put in place, the journal removed once the renames are on the disk.
SetOutcome ReplaceDatabaseSet(const PathLayer& paths, const std::string& folder, const std::vector<std::string>& names,
                              std::string_view journal, JournalRemoval removal = JournalRemoval::Synced);
// At start: a set whose journal exists is completed; without one, the
// temporary files of the set are removed. False when a completion failed.
bool RecoverDatabaseSet(const PathLayer& paths, const std::string& folder, const std::vector<std::string>& names,
                        std::string_view journal);
bool RecoverDatabaseSet(const PathLayer& paths, const std::string& folder, const DatabaseSet& set);
// Removes every temporary file left in the folder by a run that ended
// abruptly (those of ReplaceWholeFile among them); under the folder's lock only.
void RemoveStaleTemporaryFiles(const PathLayer& paths, const std::string& folder);

}  // namespace kvt
