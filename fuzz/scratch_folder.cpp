#include "scratch_folder.h"

#include <fstream>
#include <stdexcept>

namespace fs = std::filesystem;

namespace kvt::fuzz {

ScratchFolder::ScratchFolder(std::string_view target) {
  const fs::path base = fs::temp_directory_path();
  // create_directory says whether this process made the folder, so two
  // processes never share one.
  for (int n = 0; n < 1000; ++n) {
    fs::path candidate = base / ("kvtdb-fuzz-" + std::string(target) + "-" + std::to_string(n));
    if (fs::create_directory(candidate)) {
      path_ = candidate;
      return;
    }
  }
  throw std::runtime_error("no scratch folder could be made in " + base.string());
}

ScratchFolder::~ScratchFolder() {
  std::error_code ec;
  fs::remove_all(path_, ec);
}

void WriteInput(const fs::path& file, std::span<const std::uint8_t> bytes) {
  fs::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace kvt::fuzz
