#include "userwp/userwp_merge.h"

#include <algorithm>
#include <filesystem>
#include <span>

#include "io/database_file.h"
#include "io/database_swap.h"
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

constexpr const char* kDamaged =
    "The User Waypoint Database is damaged: nothing was merged, and it is left as it is. Repair it or move it "
    "aside, then merge again.";

// Puts the records in place of the database as the update databases are
// replaced, then gives it the name UserWP.udb and removes any copy in
// another letter case.
ReplaceOutcome ReplaceDatabase(const ProgramFiles& files, const UserWaypointRecords& records) {
  const std::string folder = files.folder.DatabaseFolder();
  const std::span<const std::uint8_t> magic(reinterpret_cast<const std::uint8_t*>(kUserWpMagic.data()),
                                            kUserWpMagic.size());
  const ReplaceOutcome replaced = ReplaceWholeFile(files.paths, folder, kUserWpDatabaseName, {magic, records.bytes},
                                                   BackupName(kUserWpDatabaseName));
  if (replaced != ReplaceOutcome::Done && replaced != ReplaceOutcome::NotSynced) return replaced;
  // The database is whole now; a failure below leaves it whole under another spelling.
  std::error_code ec;
  const fs::path native_folder = files.paths.Native(folder);
  const fs::path wanted = native_folder / kUserWpDatabaseName;
  fs::path current = wanted;
  // Where names ignore case the spelling on the disk need not be the one
  // asked for; the folder's listing tells.
  for (const auto& name : files.paths.ListFiles(folder, kUserWpDatabaseName)) {
    fs::path listed = native_folder / platform::PathFromUtf8(name);
    if (fs::equivalent(listed, wanted, ec)) current = listed;
  }
  if (current.filename() != wanted.filename() &&
      platform::RenameReplacing(current, wanted, files.paths.faults()) == platform::FileOutcome::Done)
    current = wanted;
  for (const auto& name : files.paths.ListFiles(folder, kUserWpDatabaseName)) {
    fs::path other = native_folder / platform::PathFromUtf8(name);
    if (other.filename() != current.filename() && !fs::equivalent(other, current, ec)) fs::remove(other, ec);
  }
  return replaced;
}

}  // namespace

LoadResult ReadUserWaypointDatabase(UserWpTables& t, const ProgramFiles& files) {
  ByteBuffer& bytes = t.UserWaypointTable.bytes;
  bytes.clear();
  const std::string db = files.folder.DatabaseFile(kUserWpDatabaseName);
  if (!files.paths.FileExists(db)) return LoadResult::Missing;
  if (!files.paths.AppendAll(db, bytes)) return LoadResult::Unreadable;
  const bool whole_records =
      bytes.size() >= kUserWpMagic.size() && (bytes.size() - kUserWpMagic.size()) % kUserWaypointSize == 0;
  if (!KeepRecordsOfImage(t.UserWaypointTable, 0)) return LoadResult::Corrupted;
  if (!whole_records) {
    bytes.clear();
    return LoadResult::PartialRecord;
  }
  return LoadResult::Loaded;
}

LoadResult LoadUserWaypoints(UserWpTables& t, const ProgramFiles& files, Ui& ui) {
  const LoadResult r = ReadUserWaypointDatabase(t, files);
  if (r == LoadResult::Unreadable) ui.MessageOk("The User Waypoint Database could not be read!", kUserWpMessageTitle);
  // A database cut inside a record is corrupted as much as one without the magic.
  if (r == LoadResult::Corrupted || r == LoadResult::PartialRecord)
    ui.MessageOk("Corrupted User Waypoint File!", kUserWpMessageTitle);
  return r;
}

std::vector<std::string> ListUserFiles(const ProgramFiles& files) {
  std::vector<std::string> names = files.paths.ListFiles(files.folder.DatabaseFolder(), "*.udb");
  std::erase_if(names, [](const std::string& n) {
    return EqualsIgnoreCase(n, kUserWpDatabaseName) || EqualsIgnoreCase(n, kLeftoverTempName);
  });
  return names;
}

void RemoveLeftoverTempFile(const ProgramFiles& files) {
  const std::string leftover = files.folder.DatabaseFile(kLeftoverTempName);
  if (files.paths.FileExists(leftover) && files.paths.FileExists(files.folder.DatabaseFile(kUserWpDatabaseName)))
    files.paths.Remove(leftover);
}

MergeResult MergeUserFile(UserWpTables& t, const ProgramFiles& files, Ui& ui, const std::string& name) {
  auto listed = ListUserFiles(files);
  if (std::find(listed.begin(), listed.end(), name) == listed.end()) {
    ui.MessageOk("The file " + name + " is not a mergeable file!", kUserWpMessageTitle);
    return MergeResult::Failed;
  }
  // The database as it is now, not as the dialog found it: another merge
  // may have been made since, and replacing it would lose that one.
  switch (ReadUserWaypointDatabase(t, files)) {
    case LoadResult::Loaded:
    case LoadResult::Missing:
      break;
    case LoadResult::Unreadable:
      ui.MessageOk("The User Waypoint Database could not be read: nothing was merged.", kUserWpMessageTitle);
      return MergeResult::Failed;
    case LoadResult::Corrupted:
    case LoadResult::PartialRecord:
      ui.MessageOk(kDamaged, kUserWpMessageTitle);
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
  const ReplaceOutcome replaced = ReplaceDatabase(files, table);
  if (replaced == ReplaceOutcome::HeldOpen || replaced == ReplaceOutcome::Failed) table.bytes.resize(before);
  switch (replaced) {
    case ReplaceOutcome::Done:
      break;
    case ReplaceOutcome::NotSynced:
      ui.MessageOk(
          "The file was merged, but the Database folder could not be forced to the disk: the merge may be lost "
          "if the system stops now.",
          kUserWpMessageTitle);
      return MergeResult::Failed;
    case ReplaceOutcome::HeldOpen:
      ui.MessageOk(
          "The User Waypoint Database is open in another program (the moving map?); close it and merge again. "
          "The database is unchanged.",
          kUserWpMessageTitle);
      return MergeResult::Failed;
    case ReplaceOutcome::Failed:
      ui.MessageOk("The User Waypoint Database could not be written; it is unchanged.", kUserWpMessageTitle);
      return MergeResult::Failed;
  }
  ui.MessageOk(kMergedMessage, kUserWpMessageTitle);
  return MergeResult::Merged;
}

}  // namespace kvt::userwp
