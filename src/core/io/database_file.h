#pragma once
// Replacing a database of the Database folder: the older backup is deleted,
// the database renamed to its backup name ("msa.kvt" -> "msakvt.old"), a new
// one created and written. Databases are opened and finished only here.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "io/out_file.h"

namespace kvt {

class PathLayer;
class RecordWriter;
class Ui;

// Where databases are written, and the count of those that could not be.
struct DatabaseOutput {
  const PathLayer& paths;
  std::string folder;  // path text of the Database folder, ending in a separator
  int& failures;

  std::string File(std::string_view name) const { return folder + std::string(name); }
};

// Base name + extension + ".old".
std::string BackupName(std::string_view database_name);

// The databases one writer replaces, reported as one: a failure gives one
// warning ("vor.kvt and ndb.kvt could not be written: ...") and counts once.
class DatabaseReplacement {
 public:
  DatabaseReplacement(const DatabaseOutput& out, Ui& ui, std::vector<std::string> names);
  // A writer left by an exception puts the former databases back: a
  // half-written database never stays in place.
  ~DatabaseReplacement();
  DatabaseReplacement(const DatabaseReplacement&) = delete;
  DatabaseReplacement& operator=(const DatabaseReplacement&) = delete;

  // Backs up and creates each database in turn. A missing backup or database
  // is no error. False, after the warning, at the first that fails: a backup
  // or database that exists and cannot be deleted or renamed (the database
  // is then left as it is), or a file that cannot be created. Databases
  // created before it stay, empty.
  bool Open();
  // Appends to the database of that position in `names`.
  void Write(std::size_t index, const RecordWriter& records);
  // Closes every database; false, after the warning, when a write failed.
  bool Finish();

 private:
  bool Fail(const std::string& why);
  void PutBack();

  DatabaseOutput out_;
  Ui& ui_;
  std::vector<std::string> names_;
  std::vector<OutFile> files_;
  std::vector<bool> moved_;  // the former database became the backup
  std::size_t begun_ = 0;    // databases moved aside or created so far
  bool finished_ = false;
  int exceptions_at_start_;
};

// A database written while its stage runs (airspace.kvt): its cancel action
// closes `file` and puts the backup back. Backup failures are passed over.
// False, after the warning, when the new file cannot be created.
bool OpenStageDatabase(const DatabaseOutput& out, Ui& ui, std::string_view name, OutFile& file);
// Closes it; false, after the warning, when a write failed.
bool FinishStageDatabase(const DatabaseOutput& out, Ui& ui, std::string_view name, OutFile& file);

}  // namespace kvt
