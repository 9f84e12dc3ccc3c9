#include "io/platform/folder_lock.h"

#include <windows.h>

namespace kvt::platform {

// A folder cannot take a byte-range lock; a lock file opened without
// sharing and deleted on close stands for it.
bool FolderLock::TryAcquire(const std::filesystem::path& folder) {
  Release();
  std::filesystem::path file = folder / L"kvtdb.lock";
  HANDLE h = CreateFileW(file.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_ALWAYS,
                         FILE_ATTRIBUTE_HIDDEN | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
  if (h == INVALID_HANDLE_VALUE) return false;
  OVERLAPPED at{};
  if (!LockFileEx(h, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &at)) {
    CloseHandle(h);
    return false;
  }
  handle_ = reinterpret_cast<long long>(h);
  return true;
}

void FolderLock::Release() {
  if (handle_ == kNone) return;
  CloseHandle(reinterpret_cast<HANDLE>(handle_));
  handle_ = kNone;
}

}  // namespace kvt::platform
