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
#include "userwp/user_waypoint.h"
#include "userwp/userwp_tables.h"

namespace fs = std::filesystem;

namespace kvt::userwp {

namespace {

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

MergeResult MergeUserFile(UserWpTables& t, const ProgramFiles& files, const std::string& name) {
  MergeResult result{MergeEnd::Merged, name, 0};
  auto end = [&](MergeEnd e) {
    result.end = e;
    return result;
  };
  auto listed = ListUserFiles(files);
  if (std::find(listed.begin(), listed.end(), name) == listed.end()) return end(MergeEnd::NotListed);
  // The database as it is now, not as the dialog found it: another merge
  // may have been made since, and replacing it would lose that one.
  switch (ReadUserWaypointDatabase(t, files)) {
    case LoadResult::Loaded:
    case LoadResult::Missing:
      break;
    case LoadResult::Unreadable:
      return end(MergeEnd::DatabaseUnreadable);
    case LoadResult::Corrupted:
    case LoadResult::PartialRecord:
      return end(MergeEnd::DatabaseDamaged);
  }
  // The file is read onto the end of the table and becomes its records
  // there: one copy of a large file, no second buffer. A merge that fails
  // takes them off again.
  UserWaypointRecords& table = t.UserWaypointTable;
  const std::size_t before = table.bytes.size();
  if (!files.paths.AppendAll(files.folder.DatabaseFile(name), table.bytes)) return end(MergeEnd::FileUnreadable);
  if (!KeepRecordsOfImage(table, before)) return end(MergeEnd::NotValid);
  const ReplaceOutcome replaced = ReplaceDatabase(files, table);
  if (replaced == ReplaceOutcome::HeldOpen || replaced == ReplaceOutcome::Failed) table.bytes.resize(before);
  // None when the records were taken off again.
  result.merged = (table.bytes.size() - before) / kUserWaypointSize;
  switch (replaced) {
    case ReplaceOutcome::Done:
      return end(MergeEnd::Merged);
    case ReplaceOutcome::NotSynced:
      return end(MergeEnd::NotSynced);
    case ReplaceOutcome::HeldOpen:
      return end(MergeEnd::HeldOpen);
    case ReplaceOutcome::Failed:
      break;
  }
  return end(MergeEnd::NotWritten);
}

}  // namespace kvt::userwp
