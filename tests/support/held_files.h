#pragma once
// What the tests need to know about files on the system they run on.
#include <filesystem>
#include <memory>

namespace kvt::test {

// Whether mode bits can make a file unreadable to this process (not for
// root on POSIX; never on Windows, whose modes only mark files read-only).
bool ModesCanHideFiles();

// Keeps a file open the way the moving map holds its databases: on Windows
// without sharing, so that it can be neither replaced nor removed.
class HeldFile {
 public:
  explicit HeldFile(const std::filesystem::path& path);
  ~HeldFile();
  HeldFile(const HeldFile&) = delete;
  HeldFile& operator=(const HeldFile&) = delete;
  // False where an open file never stops others (POSIX).
  bool blocks_others() const;

 private:
  struct Handle;
  std::unique_ptr<Handle> handle_;
};

}  // namespace kvt::test
