#include "io/database_swap.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <random>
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

// The former file (if any) gets the second name `backup_name` by a link, or a
// copy where the file system has none or `by_copy` asks for one; an older
// backup is replaced, and one spelt in another letter case goes: the backup
// takes the given spelling.
bool MakeBackup(const PathLayer& paths, const std::string& folder, std::string_view name, std::string_view backup_name,
                bool by_copy) {
  const std::string backup = folder + std::string(backup_name);
  if (!paths.FileExists(folder + std::string(name))) {
    // No former file: the older backup goes, as when one is replaced.
    RemoveOtherSpellings(paths, folder, std::string(backup_name), {});
    return !paths.FileExists(backup) || paths.Remove(backup);
  }
  const auto former = paths.Native(folder + std::string(name));
  const std::string staged_text = folder + TemporaryName(backup_name);
  const auto staged = paths.Native(staged_text);
  paths.Remove(staged_text);
  const platform::LinkOutcome linked =
      by_copy ? platform::LinkOutcome::NoLinks : platform::LinkFile(former, staged, paths.faults());
  bool made = linked == platform::LinkOutcome::Done;
  if (linked == platform::LinkOutcome::NoLinks) {
    // A file system without links: a copy of the former file.
    auto bytes = paths.ReadAll(folder + std::string(name));
    made = bytes && platform::WriteNewFileDurably(staged, {*bytes}, former, paths.faults());
  }
  const std::filesystem::path target = paths.Native(folder) / std::filesystem::path(std::string(backup_name));
  if (made && platform::RenameReplacing(staged, target, paths.faults()) == platform::FileOutcome::Done) {
    RemoveOtherSpellings(paths, folder, std::string(backup_name), target);
    return true;
  }
  paths.Remove(staged_text);
  return false;
}

// Makes the former file its backup (none when `backup_name` is empty), then
// renames `temp` over it under the given spelling; a former file spelt in
// another letter case goes once it is the backup. The new file keeps the
// former one's permissions. A backup by copy leaves the former file alone:
// one held open by another program (Windows) then fails at the rename as
// held open, with no link to it left behind.
platform::FileOutcome PlaceFile(const PathLayer& paths, const std::string& folder, std::string_view name,
                                const std::filesystem::path& temp, std::string_view backup_name, bool backup_by_copy) {
  if (!backup_name.empty() && !MakeBackup(paths, folder, name, backup_name, backup_by_copy))
    return platform::FileOutcome::Failed;
  const std::filesystem::path former = paths.Native(folder + std::string(name));
  const std::filesystem::path target = former.parent_path() / std::filesystem::path(std::string(name));
  std::error_code ec;
  if (std::filesystem::is_regular_file(former, ec)) platform::KeepPermissions(former, temp);
  const platform::FileOutcome renamed = platform::RenameReplacing(temp, target, paths.faults());
  if (renamed != platform::FileOutcome::Done) return renamed;
  if (former != target && std::filesystem::exists(former, ec) && !std::filesystem::equivalent(former, target, ec) &&
      !ec)
    platform::RemoveFile(former);
  return platform::FileOutcome::Done;
}

// A name beside `name` that no other writer picks: two processes writing
// the same file never share a temporary file.
std::string UniqueTemporaryName(std::string_view name) {
  std::random_device device;
  std::uint64_t bits = (std::uint64_t{device()} << 32) ^ device() ^
                       static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
  std::string hex(16, '0');
  for (char& digit : hex) {
    digit = "0123456789abcdef"[bits & 0xF];
    bits >>= 4;
  }
  return std::string(name) + "." + hex + std::string(kTemporarySuffix);
}

// A set whose journal exists is put in place; without one, its temporary
// files go. `sync_removal`: the folder is synced once the journal is gone.
bool CompleteSet(const PathLayer& paths, const std::string& folder, const std::vector<std::string>& names,
                 std::string_view journal, bool sync_removal) {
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
  return !sync_removal || SyncDatabaseFolder(paths, folder);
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
  return PlaceFile(paths, folder, name, paths.Native(folder + TemporaryName(name)), BackupName(name), false) ==
         platform::FileOutcome::Done;
}

ReplaceOutcome ReplaceWholeFile(const PathLayer& paths, const std::string& folder, std::string_view name,
                                std::initializer_list<std::span<const std::uint8_t>> pieces,
                                std::string_view backup_name) {
  // Created exclusively: a leftover or a link planted under the name is never written through.
  const std::string temp_text = folder + UniqueTemporaryName(name);
  const std::filesystem::path temp = paths.Native(temp_text);
  if (!platform::WriteNewFileDurably(temp, pieces, paths.Native(folder + std::string(name)), paths.faults())) {
    paths.Remove(temp_text);
    return ReplaceOutcome::Failed;
  }
  // The user's own files (the waypoints the map holds open, the grid) are
  // small: their backup is a copy.
  const platform::FileOutcome placed = PlaceFile(paths, folder, name, temp, backup_name, true);
  if (placed != platform::FileOutcome::Done) {
    paths.Remove(temp_text);
    return placed == platform::FileOutcome::HeldOpen ? ReplaceOutcome::HeldOpen : ReplaceOutcome::Failed;
  }
  return SyncDatabaseFolder(paths, folder) ? ReplaceOutcome::Done : ReplaceOutcome::NotSynced;
}

bool SyncDatabaseFolder(const PathLayer& paths, const std::string& folder) {
  return platform::SyncFolder(paths.Native(folder), paths.faults());
}

void RemoveTemporaryFiles(const PathLayer& paths, const std::string& folder, const std::vector<std::string>& names) {
  for (const std::string& n : names)
    if (paths.FileExists(folder + TemporaryName(n))) paths.Remove(folder + TemporaryName(n));
}

SetOutcome ReplaceDatabaseSet(const PathLayer& paths, const std::string& folder, const std::vector<std::string>& names,
                              std::string_view journal, JournalRemoval removal) {
  const std::string journal_file = folder + std::string(journal);
  const std::string text = Joined(names);
  // One staged by an earlier version of the program.
  paths.Remove(folder + TemporaryName(journal));
  // Only the journal's name counts (the start completes a set whose journal
  // is there, whatever it holds): it is made durable with the folder, not
  // on its own (on Windows, which has no folder sync, by itself). One left
  // by a set not completed stands for this one, whose temporary files have
  // replaced that set's.
  const bool begun =
      SyncTemporaryFiles(paths, folder, names) &&
      (paths.FileExists(journal_file) ||
       platform::WriteNewFile(paths.Native(journal_file),
                              {std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size())},
                              paths.faults()));
  // Until the journal's name is on the disk, a crash could keep the renames
  // made after it and lose the journal: the set would be mixed.
  if (!begun || !SyncDatabaseFolder(paths, folder)) {
    paths.Remove(journal_file);
    RemoveTemporaryFiles(paths, folder, names);
    return SetOutcome::FormerKept;
  }
  // From here on the set is new: what is not put in place now is at the next start.
  return CompleteSet(paths, folder, names, journal, removal == JournalRemoval::Synced) ? SetOutcome::Replaced
                                                                                       : SetOutcome::Unfinished;
}

bool RecoverDatabaseSet(const PathLayer& paths, const std::string& folder, const std::vector<std::string>& names,
                        std::string_view journal) {
  return CompleteSet(paths, folder, names, journal, true);
}

bool RecoverDatabaseSet(const PathLayer& paths, const std::string& folder, const DatabaseSet& set) {
  return RecoverDatabaseSet(paths, folder, set.names, set.journal);
}

void RemoveStaleTemporaryFiles(const PathLayer& paths, const std::string& folder) {
  for (const std::string& f : paths.ListFiles(folder, "*" + std::string(kTemporarySuffix))) paths.Remove(folder + f);
}

}  // namespace kvt
