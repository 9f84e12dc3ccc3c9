#pragma once
// An exclusive lock on a folder between processes, held while the object lives.
#include <filesystem>

namespace kvt::platform {

class FolderLock {
 public:
  FolderLock() = default;
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;
  ~FolderLock() { Release(); }

  // False when another process holds it, or the folder cannot be opened.
  bool TryAcquire(const std::filesystem::path& folder);
  void Release();
  bool held() const { return handle_ != kNone; }

 private:
  static constexpr long long kNone = -1;
  long long handle_ = kNone;  // a descriptor or a HANDLE
};

}  // namespace kvt::platform
