#pragma once
// A folder for the readers that open a path: each input is written there
// before the reader runs. Its name is the same on every run ("kvtdb-fuzz-"
// + the target's name + "-0" below the temporary folder; a second process
// of the target takes "-1"), so a fixed fuzzing run gives the same result
// every time. Removed when the process ends normally.
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

namespace kvt::fuzz {

class ScratchFolder {
 public:
  explicit ScratchFolder(std::string_view target);
  ~ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::string str() const { return path_.string(); }
  std::filesystem::path operator/(std::string_view rel) const { return path_ / rel; }

 private:
  std::filesystem::path path_;
};

// Writes one input as the file the reader opens, making its folder first.
void WriteInput(const std::filesystem::path& file, std::span<const std::uint8_t> bytes);

}  // namespace kvt::fuzz
