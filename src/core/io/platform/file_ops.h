#pragma once
// File operations whose system calls differ between POSIX and Windows.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <span>

namespace kvt::platform {

std::FILE* OpenFile(const std::filesystem::path& path, const char* mode);

enum class FileOutcome {
  Done,
  Failed,
  HeldOpen,  // another program has the file open and the system refuses
};

// Renames `from` to `to` in one step, replacing `to` when it exists.
FileOutcome RenameReplacing(const std::filesystem::path& from, const std::filesystem::path& to);
FileOutcome RemoveFile(const std::filesystem::path& path);

// Creates `path` (it must not exist), writes the bytes and forces them to
// the disk. `like` names a file whose permissions the new one takes, if any.
bool WriteNewFileDurably(const std::filesystem::path& path, std::span<const std::uint8_t> bytes,
                         const std::filesystem::path& like);
// Forces a folder's entries (a rename just made) to the disk where the system can.
void SyncFolder(const std::filesystem::path& folder);

bool CanWriteInFolder(const std::filesystem::path& folder);

// Gives the file a second name; false where the file system has no links.
bool LinkFile(const std::filesystem::path& existing, const std::filesystem::path& link);
// Forces a closed file's bytes to the disk.
bool SyncFile(const std::filesystem::path& path);

}  // namespace kvt::platform
