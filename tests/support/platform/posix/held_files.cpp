#include "support/held_files.h"

#include <unistd.h>

#include <fstream>

namespace kvt::test {

bool ModesCanHideFiles() { return geteuid() != 0; }

struct HeldFile::Handle {
  std::ifstream in;
};

HeldFile::HeldFile(const std::filesystem::path& path) : handle_(std::make_unique<Handle>()) {
  handle_->in.open(path, std::ios::binary);
}
HeldFile::~HeldFile() = default;
bool HeldFile::blocks_others() const { return false; }

}  // namespace kvt::test
