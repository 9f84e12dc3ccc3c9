#include "io/database_swap.h"

#include <filesystem>
#include <system_error>

#include "io/database_file.h"
#include "io/path_layer.h"
#include "io/platform/file_ops.h"

namespace kvt {

namespace {

constexpr std::string_view kTemporarySuffix = ".partial";

std::string Joined(const std::vector<std::string>& names) {
  std::string text;
  for (const std::string& n : names) text += n + "\n";
  return text;
}

// Removes the files of the folder named `name` in another letter case than
// `kept`, unless one is `kept` itself (a file system without regard to case).
void RemoveOtherSpellings(const PathLayer& paths, const std::string& folder, const std::string& name,
                          const std::filesystem::path& kept) {
  const std::filesystem::path native_folder = paths.Native(folder);
  for (const std::string& f : paths.ListFiles(folder, name)) {
    if (f == name) continue;
    const std::filesystem::path other = native_folder / std::filesystem::path(f);
    std::error_code ec;
    if (!kept.empty() && std::filesystem::equivalent(other, kept, ec)) continue;
    platform::RemoveFile(other);
  }
}

// The backup takes the name BackupName gives ("ndbkvt.old"), whatever the
// spelling of the former database or of an older backup, which goes.
bool MakeBackup(const PathLayer& paths, const std::string& folder, std::string_view name) {
  const std::string backup_name = BackupName(name);
  const std::string backup = folder + backup_name;
  if (!paths.FileExists(folder + std::string(name))) {
    // No former database: the older backup goes, as when one is replaced.
    RemoveOtherSpellings(paths, folder, backup_name, {});
    return !paths.FileExists(backup) || paths.Remove(backup);
  }
  const auto former = paths.Native(folder + std::string(name));
  const auto staged = paths.Native(folder + TemporaryName(BackupName(name)));
  paths.Remove(folder + TemporaryName(BackupName(name)));
  const platform::LinkOutcome linked = platform::LinkFile(former, staged, paths.faults());
  bool made = linked == platform::LinkOutcome::Done;
  if (linked == platform::LinkOutcome::NoLinks) {
    // A file system without links: a copy of the former database.
    auto bytes = paths.ReadAll(folder + std::string(name));
    made = bytes && platform::WriteNewFileDurably(staged, {*bytes}, former, paths.faults());
  }
  const std::filesystem::path target = paths.Native(folder) / std::filesystem::path(backup_name);
  if (made && platform::RenameReplacing(staged, target, paths.faults()) == platform::FileOutcome::Done) {
    RemoveOtherSpellings(paths, folder, backup_name, target);
    return true;
  }
  paths.Remove(folder + TemporaryName(BackupName(name)));
  return false;
}

}  // namespace

std::string TemporaryName(std::string_view database_name) {
  return std::string(database_name) + std::string(kTemporarySuffix);
}

bool SyncTemporaryFiles(const PathLayer& paths, const std::string& folder, const std::vector<std::string>& names) {
  for (const std::string& n : names)
    if (!platform::SyncFile(paths.Native(folder + TemporaryName(n)), paths.faults())) return false;
  return true;
}

bool PutInPlace(const PathLayer& paths, const std::string& folder, std::string_view name) {
  if (!MakeBackup(paths, folder, name)) return false;
  // The new database takes the given spelling; a former one spelt in
  // another letter case goes once it is the backup.
  const std::filesystem::path former = paths.Native(folder + std::string(name));
  const std::filesystem::path target = former.parent_path() / std::filesystem::path(std::string(name));
  if (platform::RenameReplacing(paths.Native(folder + TemporaryName(name)), target, paths.faults()) !=
      platform::FileOutcome::Done)
    return false;
  std::error_code ec;
  if (former != target && std::filesystem::exists(former, ec) && !std::filesystem::equivalent(former, target, ec) &&
      !ec)
    platform::RemoveFile(former);
  return true;
}

bool SyncDatabaseFolder(const PathLayer& paths, const std::string& folder) {
  return platform::SyncFolder(paths.Native(folder), paths.faults());
}

void RemoveTemporaryFiles(const PathLayer& paths, const std::string& folder, const std::vector<std::string>& names) {
  for (const std::string& n : names)
    if (paths.FileExists(folder + TemporaryName(n))) paths.Remove(folder + TemporaryName(n));
}

SetOutcome ReplaceDatabaseSet(const PathLayer& paths, const std::string& folder, const std::vector<std::string>& names,
                              std::string_view journal) {
  const std::string staged_journal = folder + TemporaryName(journal);
  const std::string journal_file = folder + std::string(journal);
  const std::string text = Joined(names);
  paths.Remove(staged_journal);
  const bool begun =
      SyncTemporaryFiles(paths, folder, names) &&
      platform::WriteNewFileDurably(paths.Native(staged_journal),
                                    {std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size())}, {},
                                    paths.faults()) &&
      platform::RenameReplacing(paths.Native(staged_journal), paths.Native(journal_file), paths.faults()) ==
          platform::FileOutcome::Done;
  // Until the journal's name is on the disk, a crash could keep the renames
  // made after it and lose the journal: the set would be mixed.
  if (!begun || !SyncDatabaseFolder(paths, folder)) {
    paths.Remove(staged_journal);
    paths.Remove(journal_file);
    RemoveTemporaryFiles(paths, folder, names);
    return SetOutcome::FormerKept;
  }
  // From here on the set is new: what is not put in place now is at the next start.
  return RecoverDatabaseSet(paths, folder, names, journal) ? SetOutcome::Replaced : SetOutcome::Unfinished;
}

bool RecoverDatabaseSet(const PathLayer& paths, const std::string& folder, const std::vector<std::string>& names,
                        std::string_view journal) {
  const std::string journal_file = folder + std::string(journal);
  if (!paths.FileExists(journal_file)) {
    RemoveTemporaryFiles(paths, folder, names);
    return true;
  }
  for (const std::string& n : names) {
    if (paths.FileExists(folder + TemporaryName(n)) && !PutInPlace(paths, folder, n)) return false;
  }
  // The journal goes only once the renames are on the disk.
  if (!SyncDatabaseFolder(paths, folder)) return false;
  if (!paths.Remove(journal_file)) return false;
  return SyncDatabaseFolder(paths, folder);
}

void RemoveStaleTemporaryFiles(const PathLayer& paths, const std::string& folder) {
  for (const std::string& f : paths.ListFiles(folder, "*" + std::string(kTemporarySuffix))) paths.Remove(folder + f);
}

}  // namespace kvt
