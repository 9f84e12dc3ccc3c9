#pragma once
// File operations whose system calls differ between POSIX and Windows. Each
// asks the fault object (null outside the tests) before its system calls.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <initializer_list>
#include <span>

namespace kvt {
class IoFaults;
}

namespace kvt::platform {

std::FILE* OpenFile(const std::filesystem::path& path, const char* mode, IoFaults* faults);

enum class FileOutcome {
  Done,
  Failed,
  HeldOpen,  // another program has the file open and the system refuses
};

// Renames `from` to `to` in one step, replacing `to` when it exists. Where
// `to` is already another name of the same file (a link), `from` goes.
FileOutcome RenameReplacing(const std::filesystem::path& from, const std::filesystem::path& to, IoFaults* faults);
FileOutcome RemoveFile(const std::filesystem::path& path);

// Creates `path` (it must not exist), writes the pieces one after the other
// and forces them to the disk. `like` names a file whose permissions the new
// one takes, if any.
bool WriteNewFileDurably(const std::filesystem::path& path, std::initializer_list<std::span<const std::uint8_t>> pieces,
                         const std::filesystem::path& like, IoFaults* faults);
// The same without forcing the bytes to the disk: for a file whose name
// alone counts (a journal), made durable by the folder's sync.
bool WriteNewFile(const std::filesystem::path& path, std::initializer_list<std::span<const std::uint8_t>> pieces,
                  IoFaults* faults);
// Forces a folder's entries (a rename just made) to the disk where the
// system can; false when the system reports it could not.
bool SyncFolder(const std::filesystem::path& folder, IoFaults* faults);

bool CanWriteInFolder(const std::filesystem::path& folder);

// Gives `file` the permissions of `like` when that is a regular file; a
// failure is not reported (a replacement is not worth failing for it).
void KeepPermissions(const std::filesystem::path& like, const std::filesystem::path& file);

enum class LinkOutcome {
  Done,
  Failed,
  NoLinks,  // the file system has no links: a copy must do
};
// Gives the file a second name.
LinkOutcome LinkFile(const std::filesystem::path& existing, const std::filesystem::path& link, IoFaults* faults);
// Forces a closed file's bytes to the disk.
bool SyncFile(const std::filesystem::path& path, IoFaults* faults);
// Starts the write-back of what a flushed stream handed the system, without
// waiting, so that a later SyncFile finds the pages on their way. Only an
// advice: no outcome, no fault point; nothing where the system has no such call.
void StartWriteBack(std::FILE* flushed);

}  // namespace kvt::platform
