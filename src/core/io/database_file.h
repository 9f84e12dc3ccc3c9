#pragma once
// Replacing a database of the Database folder: the new one is written under
// a temporary name and, once complete, put in place; the former one becomes
// its backup ("msa.kvt" -> "msakvt.old"). Until then the former database is
// untouched. Databases are opened and finished only here.
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "io/out_file.h"

namespace kvt {

class FolderSyncAtEnd;
class PathLayer;
class RecordWriter;
class Progress;

// Where databases are written, and the count of those that could not be.
struct DatabaseOutput {
  const PathLayer& paths;
  std::string folder;  // path text of the Database folder, ending in a separator
  int& failures;
  // Set while the databases are written for a group (database_group.h):
  // they are then left complete under their temporary names, named here,
  // for the group to put in place.
  std::vector<std::string>* staged;
  // The check point before a writer puts its databases in place: false when
  // a confirmed cancel came there; the new files then go, unreported. None:
  // always on.
  std::function<bool()> go_on = {};
  // Set for a run that replaces several databases: the folder's sync after
  // each is put in place is left to one at the run's end (database_group.h).
  FolderSyncAtEnd* folder_sync = nullptr;

  std::string File(std::string_view name) const { return folder + std::string(name); }
};

// Base name + extension + ".old".
std::string BackupName(std::string_view database_name);

// The databases one writer replaces, reported as one: a failure gives one
// warning ("vor.kvt and ndb.kvt could not be written: ...") and counts once.
class DatabaseReplacement {
 public:
  DatabaseReplacement(const DatabaseOutput& out, Progress& ui, std::vector<std::string> names);
  DatabaseReplacement(const DatabaseReplacement&) = delete;
  DatabaseReplacement& operator=(const DatabaseReplacement&) = delete;
  // Unfinished (a throw, a return before Finish): the new files go, the
  // former databases stay.
  ~DatabaseReplacement();

  // Creates each new database under its temporary name. False, after the
  // warning, at the first that cannot be created; nothing is changed then.
  bool Open();
  // Appends to the database of that position in `names`.
  void Write(std::size_t index, const RecordWriter& records);
  // Closes and syncs every new database and puts each in place. False,
  // after the warning, when a write failed (all former databases stay) or
  // one could not be put in place (it stays the former one); false without
  // a warning when a cancel came at the check point before (all former
  // databases stay). For a group: closes them and hands them to the group
  // instead.
  bool Finish();

 private:
  std::string Names() const;  // "vor.kvt and ndb.kvt"
  bool Fail(const std::string& why);
  void Discard();

  DatabaseOutput out_;
  Progress& ui_;
  std::vector<std::string> names_;
  std::vector<OutFile> files_;
};

// A database written while its stage runs (airspace.kvt), under its
// temporary name. False, after the warning, when it cannot be created; the
// former database is untouched then.
bool OpenStageDatabase(const DatabaseOutput& out, Progress& ui, std::string_view name, OutFile& file);
// Closes it and puts it in place; false, after the warning, when a write
// failed or it could not be put in place (the former one stays), and
// without one after a cancel at the check point before.
bool FinishStageDatabase(const DatabaseOutput& out, Progress& ui, std::string_view name, OutFile& file);
// Its cancel action: an unfinished one goes; a finished one gives way to
// its backup, the former database.
void UndoStageDatabase(const PathLayer& paths, const std::string& folder, std::string_view name, OutFile& file);

}  // namespace kvt
