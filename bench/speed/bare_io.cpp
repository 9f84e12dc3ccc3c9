#include "bare_io.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <string>
#include <utility>

#include "io/platform/file_ops.h"

namespace kvt::bench {

namespace fs = std::filesystem;

std::vector<fs::path> FilesUnder(const std::vector<fs::path>& roots) {
  std::vector<fs::path> files;
  for (const fs::path& root : roots) {
    if (fs::is_regular_file(root)) {
      files.push_back(root);
      continue;
    }
    for (const auto& e : fs::recursive_directory_iterator(root))
      if (e.is_regular_file()) files.push_back(e.path());
  }
  return files;
}

std::uintmax_t TotalSize(const std::vector<fs::path>& files) {
  std::uintmax_t n = 0;
  for (const fs::path& f : files) n += fs::file_size(f);
  return n;
}

namespace {

// One sized read into `bytes`, kept from file to file so the pass pays for
// reading, not for fresh pages.
std::size_t ReadWhole(const fs::path& path, std::vector<char>& bytes) {
  std::FILE* f = std::fopen(path.string().c_str(), "rb");
  if (!f) return 0;
  std::fseek(f, 0, SEEK_END);
  const auto size = static_cast<std::size_t>(std::ftell(f));
  if (bytes.size() < size) bytes.resize(size);
  std::fseek(f, 0, SEEK_SET);
  const std::size_t n = std::fread(bytes.data(), 1, size, f);
  std::fclose(f);
  return n;
}

}  // namespace

double BareIoPass(const std::vector<fs::path>& inputs, const fs::path& reference, const fs::path& out_folder) {
  std::vector<std::pair<fs::path, std::vector<char>>> outputs;
  std::vector<char> buffer;
  for (const fs::path& f : FilesUnder({reference})) {
    buffer.assign(buffer.size(), 0);
    buffer.resize(ReadWhole(f, buffer));
    outputs.emplace_back(out_folder / f.filename(), buffer);
  }
  std::uintmax_t largest = 0;
  for (const fs::path& f : inputs) largest = std::max(largest, fs::file_size(f));
  buffer.resize(static_cast<std::size_t>(largest));
  // New files, as the updates write: truncating earlier ones would make
  // the file system flush them on close.
  fs::remove_all(out_folder);
  fs::create_directories(out_folder);

  const auto start = std::chrono::steady_clock::now();
  std::uintmax_t read = 0;
  for (const fs::path& f : inputs) read += ReadWhole(f, buffer);
  for (const auto& [path, bytes] : outputs) {
    std::FILE* f = std::fopen(path.string().c_str(), "wb");
    if (!f) continue;
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
  }
  // As durable as the runs: each output synced, then the folder once.
  for (const auto& output : outputs) platform::SyncFile(output.first, nullptr);
  platform::SyncFolder(out_folder, nullptr);
  const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
  return read > 0 ? took.count() : -1;
}

}  // namespace kvt::bench
