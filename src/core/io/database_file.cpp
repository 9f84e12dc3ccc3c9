#include "io/database_file.h"

#include "io/database_group.h"
#include "io/database_swap.h"
#include "io/path_layer.h"
#include "io/platform/file_ops.h"
#include "io/progress.h"
#include "io/record_writer.h"

namespace kvt {

std::string BackupName(std::string_view database_name) {
  auto dot = database_name.rfind('.');
  std::string base(database_name.substr(0, dot));
  std::string ext = dot == std::string_view::npos ? std::string() : std::string(database_name.substr(dot + 1));
  return base + ext + ".old";
}

DatabaseReplacement::DatabaseReplacement(const DatabaseOutput& out, Progress& ui, std::vector<std::string> names)
    : out_(out), ui_(ui), names_(std::move(names)), files_(names_.size()) {}

DatabaseReplacement::~DatabaseReplacement() { Discard(); }

void DatabaseReplacement::Discard() {
  for (OutFile& f : files_) f.Close();
  RemoveTemporaryFiles(out_.paths, out_.folder, names_);
}

bool DatabaseReplacement::Open() {
  // A lone database is "it" in its warnings; in a group each is named.
  const bool lone = names_.size() == 1;
  for (std::size_t i = 0; i < names_.size(); ++i) {
    const std::string& name = names_[i];
    if (!files_[i].Create(out_.paths, out_.File(TemporaryName(name)))) {
      Discard();
      return Fail((lone ? "it" : name) + " cannot be created");
    }
  }
  return true;
}

void DatabaseReplacement::Write(std::size_t index, const RecordWriter& records) { files_.at(index).Write(records); }

bool DatabaseReplacement::Finish() {
  if (out_.go_on && !out_.go_on()) {
    Discard();
    return false;
  }
  bool ok = true;
  for (OutFile& f : files_) ok = f.Close() && ok;
  if (ok && out_.staged) {
    out_.staged->insert(out_.staged->end(), names_.begin(), names_.end());
    // They are the group's now: nothing is left for Discard.
    names_.clear();
    files_.clear();
    return true;
  }
  if (!ok || !SyncTemporaryFiles(out_.paths, out_.folder, names_)) {
    Discard();
    return Fail("a write to the Database folder failed");
  }
  for (const std::string& name : names_) {
    if (PutInPlace(out_.paths, out_.folder, name)) continue;
    Discard();
    SyncDatabaseFolder(out_.paths, out_.folder);
    return Fail("the previous " + name + " cannot be moved to " + BackupName(name));
  }
  // Until the folder's sync a crash may bring back the former database, whole.
  if (out_.folder_sync) {
    out_.folder_sync->Owe();
    return true;
  }
  if (SyncDatabaseFolder(out_.paths, out_.folder)) return true;
  ui_.Warn(Names() + (names_.size() == 1 ? " is" : " are") +
           " in place, but the Database folder could not be forced to the disk");
  ++out_.failures;
  return false;
}

std::string DatabaseReplacement::Names() const {
  std::string names;
  for (const std::string& name : names_) names += (names.empty() ? "" : " and ") + name;
  return names;
}

bool DatabaseReplacement::Fail(const std::string& why) {
  ui_.Warn(Names() + " could not be written: " + why);
  ++out_.failures;
  return false;
}

bool OpenStageDatabase(const DatabaseOutput& out, Progress& ui, std::string_view name, OutFile& file) {
  if (file.Create(out.paths, out.File(TemporaryName(name)))) return true;
  ui.Warn(std::string(name) + " cannot be created in the Database folder");
  ++out.failures;
  return false;
}

bool FinishStageDatabase(const DatabaseOutput& out, Progress& ui, std::string_view name, OutFile& file) {
  const std::vector<std::string> names{std::string(name)};
  if (out.go_on && !out.go_on()) {
    // The cancel action has undone the stage's file; nothing is left to put in place.
    file.Close();
    RemoveTemporaryFiles(out.paths, out.folder, names);
    return false;
  }
  bool ok = file.Close() && SyncTemporaryFiles(out.paths, out.folder, names) && PutInPlace(out.paths, out.folder, name);
  if (!ok) RemoveTemporaryFiles(out.paths, out.folder, names);
  if (ok && out.folder_sync) {
    out.folder_sync->Owe();
    return true;
  }
  const bool synced = SyncDatabaseFolder(out.paths, out.folder);
  if (ok && synced) return true;
  ui.Warn(std::string(name) + (ok ? " is in place, but the Database folder could not be forced to the disk"
                                  : " could not be written completely"));
  ++out.failures;
  return false;
}

void UndoStageDatabase(const PathLayer& paths, const std::string& folder, std::string_view name, OutFile& file) {
  const std::string temporary = folder + TemporaryName(name);
  if (file.IsOpen() || paths.FileExists(temporary)) {
    file.Close();
    paths.Remove(temporary);
    return;
  }
  const std::string database = folder + std::string(name);
  const std::string backup = folder + BackupName(name);
  if (paths.FileExists(backup))
    platform::RenameReplacing(paths.Native(backup), paths.Native(database), paths.faults());
  else
    paths.Remove(database);
  SyncDatabaseFolder(paths, folder);
}

}  // namespace kvt
