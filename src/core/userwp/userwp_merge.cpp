#include "userwp/userwp_merge.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <span>

#include "io/path_layer.h"
#include "io/platform/file_ops.h"
#include "io/platform/native_text.h"
#include "io/text.h"
#include "io/ui.h"
#include "userwp/user_waypoint.h"
#include "userwp/userwp_tables.h"

namespace fs = std::filesystem;

namespace kvt::userwp {

namespace {

enum class Replacement {
  Done,
  NotSynced,  // in place, but the folder's rename may not be on the disk
  HeldOpen,
  Failed,  // the database is unchanged
};

// Puts the records in place of the database: temporary file, one atomic
// rename over the database under the spelling it has, then a rename to
// UserWP.udb and removal of any copy in another letter case.
Replacement ReplaceDatabase(const ProgramFiles& files, const std::string& merged_name,
                            const UserWaypointRecords& records) {
  using platform::FileOutcome;
  IoFaults* faults = files.paths.faults();
  // A leftover temporary file can itself be chosen for merging; never write over it.
  std::string temp_name = kUserWpTempName;
  if (EqualsIgnoreCase(merged_name, temp_name)) temp_name += ".tmp";
  fs::path temp = files.paths.Native(files.folder.DatabaseFile(temp_name));
  fs::path db = files.paths.Native(files.folder.DatabaseFile(kUserWpDatabaseName));

  std::error_code ec;
  fs::remove(temp, ec);
  const std::span<const std::uint8_t> magic(reinterpret_cast<const std::uint8_t*>(kUserWpMagic.data()),
                                            kUserWpMagic.size());
  if (!platform::WriteNewFileDurably(temp, {magic, records.bytes}, db, faults)) {
    fs::remove(temp, ec);
    return Replacement::Failed;
  }
  FileOutcome replaced = platform::RenameReplacing(temp, db, faults);
  if (replaced != FileOutcome::Done) {
    fs::remove(temp, ec);
    return replaced == FileOutcome::HeldOpen ? Replacement::HeldOpen : Replacement::Failed;
  }
  // The database is whole now. Give it its own name; a failure here leaves
  // it whole under the former spelling.
  fs::path folder = db.parent_path();
  fs::path wanted = folder / kUserWpDatabaseName;
  fs::path current = db;
  // Where names ignore case the path asked for need not be the spelling on
  // the disk; the folder's listing tells.
  for (const auto& name : files.paths.ListFiles(files.folder.DatabaseFolder(), kUserWpDatabaseName)) {
    fs::path listed = folder / platform::PathFromUtf8(name);
    if (fs::equivalent(listed, db, ec)) current = listed;
  }
  if (current.filename() != wanted.filename() &&
      platform::RenameReplacing(current, wanted, faults) == FileOutcome::Done)
    current = wanted;
  for (const auto& name : files.paths.ListFiles(files.folder.DatabaseFolder(), kUserWpDatabaseName)) {
    fs::path other = folder / platform::PathFromUtf8(name);
    if (other.filename() != current.filename() && !fs::equivalent(other, current, ec)) fs::remove(other, ec);
  }
  return platform::SyncFolder(current.parent_path(), faults) ? Replacement::Done : Replacement::NotSynced;
}

}  // namespace

LoadResult LoadUserWaypoints(UserWpTables& t, const ProgramFiles& files, Ui& ui) {
  t.UserWaypointTable.bytes.clear();
  t.DatabaseLoaded = false;
  std::string db = files.folder.DatabaseFile(kUserWpDatabaseName);
  if (!files.paths.FileExists(db)) {
    t.DatabaseLoaded = true;  // a merge creates it
    return LoadResult::Missing;
  }
  if (!files.paths.AppendAll(db, t.UserWaypointTable.bytes)) {
    ui.MessageOk("The User Waypoint Database could not be read!", kUserWpMessageTitle);
    return LoadResult::Unreadable;
  }
  t.DatabaseLoaded = true;
  if (!KeepRecordsOfImage(t.UserWaypointTable, 0)) {
    ui.MessageOk("Corrupted User Waypoint File!", kUserWpMessageTitle);
    return LoadResult::Corrupted;
  }
  return LoadResult::Loaded;
}

std::vector<std::string> ListUserFiles(const ProgramFiles& files) {
  std::vector<std::string> names = files.paths.ListFiles(files.folder.DatabaseFolder(), "*.udb");
  std::erase_if(names, [](const std::string& n) { return EqualsIgnoreCase(n, kUserWpDatabaseName); });
  return names;
}

MergeResult MergeUserFile(UserWpTables& t, const ProgramFiles& files, Ui& ui, const std::string& name) {
  if (!t.DatabaseLoaded) {
    ui.MessageOk("The User Waypoint Database could not be read: nothing was merged.", kUserWpMessageTitle);
    return MergeResult::Failed;
  }
  auto listed = ListUserFiles(files);
  if (std::find(listed.begin(), listed.end(), name) == listed.end()) {
    ui.MessageOk("The file " + name + " is not a mergeable file!", kUserWpMessageTitle);
    return MergeResult::Failed;
  }
  // The file is read onto the end of the table and becomes its records
  // there: one copy of a large file, no second buffer. A merge that fails
  // takes them off again.
  UserWaypointRecords& table = t.UserWaypointTable;
  const std::size_t before = table.bytes.size();
  if (!files.paths.AppendAll(files.folder.DatabaseFile(name), table.bytes)) {
    ui.MessageOk("The file " + name + " could not be read!", kUserWpMessageTitle);
    return MergeResult::Failed;
  }
  if (!KeepRecordsOfImage(table, before)) {
    ui.MessageOk("The file " + name + " is not a valid user waypoint file!");
    return MergeResult::NotValid;
  }
  const Replacement replaced = ReplaceDatabase(files, name, table);
  if (replaced == Replacement::HeldOpen || replaced == Replacement::Failed) table.bytes.resize(before);
  switch (replaced) {
    case Replacement::Done:
      break;
    case Replacement::NotSynced:
      ui.MessageOk(
          "The file was merged, but the Database folder could not be forced to the disk: the merge may be lost "
          "if the system stops now.",
          kUserWpMessageTitle);
      return MergeResult::Failed;
    case Replacement::HeldOpen:
      ui.MessageOk(
          "The User Waypoint Database is open in another program (the moving map?); close it and merge again. "
          "The database is unchanged.",
          kUserWpMessageTitle);
      return MergeResult::Failed;
    case Replacement::Failed:
      ui.MessageOk("The User Waypoint Database could not be written; it is unchanged.", kUserWpMessageTitle);
      return MergeResult::Failed;
  }
  ui.MessageOk("File successfully merged!", kUserWpMessageTitle);
  return MergeResult::Merged;
}

}  // namespace kvt::userwp
