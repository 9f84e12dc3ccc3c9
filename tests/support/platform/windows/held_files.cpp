#include "support/held_files.h"

#include <windows.h>

namespace kvt::test {

bool ModesCanHideFiles() { return false; }

struct HeldFile::Handle {
  HANDLE h = INVALID_HANDLE_VALUE;
};

HeldFile::HeldFile(const std::filesystem::path& path) : handle_(std::make_unique<Handle>()) {
  handle_->h = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
}
HeldFile::~HeldFile() {
  if (handle_->h != INVALID_HANDLE_VALUE) CloseHandle(handle_->h);
}
bool HeldFile::blocks_others() const { return handle_->h != INVALID_HANDLE_VALUE; }

}  // namespace kvt::test
