#include "io/platform/file_ops.h"

#include <io.h>
#include <windows.h>

#include <algorithm>
#include <cwchar>
#include <string>

#include "io/io_faults.h"

namespace kvt::platform {

namespace {

// Replacing a file that another program holds open fails with "access
// denied" as well as with a sharing violation; asking for the right to
// delete it tells which.
FileOutcome Refusal(const std::filesystem::path& target) {
  DWORD e = GetLastError();
  if (e == ERROR_SHARING_VIOLATION || e == ERROR_LOCK_VIOLATION) return FileOutcome::HeldOpen;
  if (e != ERROR_ACCESS_DENIED) return FileOutcome::Failed;
  HANDLE h = CreateFileW(target.c_str(), DELETE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                         OPEN_EXISTING, 0, nullptr);
  if (h != INVALID_HANDLE_VALUE) {
    CloseHandle(h);
    return FileOutcome::Failed;
  }
  return GetLastError() == ERROR_SHARING_VIOLATION ? FileOutcome::HeldOpen : FileOutcome::Failed;
}

std::wstring WideMode(const char* mode) { return std::wstring(mode, mode + std::char_traits<char>::length(mode)); }

}  // namespace

std::FILE* OpenFile(const std::filesystem::path& path, const char* mode, IoFaults* faults) {
  if (IoFaultBefore(faults, IoCall::Open, path)) return nullptr;
  return _wfopen(path.c_str(), WideMode(mode).c_str());
}

FileOutcome RenameReplacing(const std::filesystem::path& from, const std::filesystem::path& to, IoFaults* faults) {
  if (IoFaultBefore(faults, IoCall::Rename, to)) return FileOutcome::Failed;
  std::error_code ec;
  if (from.filename() != to.filename() && std::filesystem::equivalent(from, to, ec) &&
      _wcsicmp(from.filename().c_str(), to.filename().c_str()) != 0) {
    // Two links of one file: the target is already what it should become.
    return DeleteFileW(from.c_str()) ? FileOutcome::Done : Refusal(from);
  }
  if (from.filename() != to.filename() && std::filesystem::equivalent(from, to, ec)) {
    // Only the letter case changes: some systems keep the old spelling when
    // asked in one step, so the file passes through a name of its own.
    std::filesystem::path step = from;
    step += L".case";
    if (!MoveFileExW(from.c_str(), step.c_str(), 0)) return Refusal(from);
    if (MoveFileExW(step.c_str(), to.c_str(), MOVEFILE_WRITE_THROUGH)) return FileOutcome::Done;
    FileOutcome failed = Refusal(to);
    MoveFileExW(step.c_str(), from.c_str(), MOVEFILE_WRITE_THROUGH);
    return failed;
  }
  if (MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
    return FileOutcome::Done;
  return Refusal(to);
}

FileOutcome RemoveFile(const std::filesystem::path& path) {
  if (DeleteFileW(path.c_str())) return FileOutcome::Done;
  return Refusal(path);
}

namespace {

bool WriteNew(const std::filesystem::path& path, std::initializer_list<std::span<const std::uint8_t>> pieces,
              IoFaults* faults, bool durable) {
  // Permissions beyond read-only do not travel with a replaced file here.
  if (IoFaultBefore(faults, IoCall::Open, path)) return false;
  HANDLE h = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (h == INVALID_HANDLE_VALUE) return false;
  bool ok = true;
  for (std::span<const std::uint8_t> bytes : pieces) {
    std::size_t done = 0;
    while (ok && done < bytes.size()) {
      DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size() - done, 1u << 30));
      DWORD written = 0;
      if (IoFaultBefore(faults, IoCall::Write, path)) {
        ok = false;
        break;
      }
      ok = WriteFile(h, bytes.data() + done, chunk, &written, nullptr) && written > 0;
      done += written;
    }
  }
  if (ok && durable && (IoFaultBefore(faults, IoCall::Sync, path) || !FlushFileBuffers(h))) ok = false;
  if (!CloseHandle(h)) ok = false;
  return ok;
}

}  // namespace

bool WriteNewFileDurably(const std::filesystem::path& path, std::initializer_list<std::span<const std::uint8_t>> pieces,
                         const std::filesystem::path&, IoFaults* faults) {
  return WriteNew(path, pieces, faults, true);
}

// Windows has no folder sync to make a new name durable after the fact
// (FAT and exFAT drives order nothing), so a new file is flushed itself.
bool WriteNewFile(const std::filesystem::path& path, std::initializer_list<std::span<const std::uint8_t>> pieces,
                  IoFaults* faults) {
  return WriteNew(path, pieces, faults, true);
}

// MOVEFILE_WRITE_THROUGH already waits until the rename is on the disk.
bool SyncFolder(const std::filesystem::path& folder, IoFaults* faults) {
  return !IoFaultBefore(faults, IoCall::Sync, folder);
}

bool CanWriteInFolder(const std::filesystem::path& folder) {
  DWORD attrs = GetFileAttributesW(folder.c_str());
  if (attrs == INVALID_FILE_ATTRIBUTES || !(attrs & FILE_ATTRIBUTE_DIRECTORY)) return false;
  // Folders ignore the read-only attribute; only a try tells whether a file can be made.
  std::filesystem::path probe = folder / L"kvtdb-write-probe.tmp";
  HANDLE h = CreateFileW(probe.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                         FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
  if (h == INVALID_HANDLE_VALUE) return GetLastError() == ERROR_FILE_EXISTS;
  CloseHandle(h);
  return true;
}

// Permissions beyond read-only do not travel with a replaced file here, and
// a read-only target refuses the replacement anyway.
void KeepPermissions(const std::filesystem::path&, const std::filesystem::path&) {}

LinkOutcome LinkFile(const std::filesystem::path& existing, const std::filesystem::path& link, IoFaults* faults) {
  if (IoFaultBefore(faults, IoCall::Link, link)) return LinkOutcome::Failed;
  if (CreateHardLinkW(link.c_str(), existing.c_str(), nullptr)) return LinkOutcome::Done;
  // FAT and some network shares have no links; a disk or permission fault
  // would defeat a copy as well.
  switch (GetLastError()) {
    case ERROR_INVALID_FUNCTION:
    case ERROR_NOT_SUPPORTED:
    case ERROR_NOT_SAME_DEVICE:
    case ERROR_TOO_MANY_LINKS:
      return LinkOutcome::NoLinks;
    default:
      return LinkOutcome::Failed;
  }
}

bool SyncFile(const std::filesystem::path& path, IoFaults* faults) {
  if (IoFaultBefore(faults, IoCall::Open, path)) return false;
  HANDLE h = CreateFileW(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                         FILE_ATTRIBUTE_NORMAL, nullptr);
  if (h == INVALID_HANDLE_VALUE) return false;
  bool ok = !IoFaultBefore(faults, IoCall::Sync, path) && FlushFileBuffers(h) != 0;
  CloseHandle(h);
  return ok;
}

// The close hands the bytes to the cache manager, which writes them soon enough.
void StartWriteBack(std::FILE*) {}

}  // namespace kvt::platform
