#pragma once
// A fresh folder per test, removed afterwards; small file helpers.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace kvt::test {

class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  const std::filesystem::path& path() const { return path_; }
  std::string str() const { return path_.string(); }
  std::filesystem::path operator/(std::string_view rel) const { return path_ / rel; }

 private:
  std::filesystem::path path_;
};

void WriteFile(const std::filesystem::path& path, std::string_view bytes);
void WriteFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes);
std::string ReadFile(const std::filesystem::path& path);
// Lines of a CR LF text file, without their line ends.
std::vector<std::string> ReadLines(const std::filesystem::path& path);
// Whether the folder holds an entry spelled exactly so; unlike exists(),
// false for the same name in another case where the system ignores case.
bool HasEntrySpelled(const std::filesystem::path& path);

}  // namespace kvt::test
