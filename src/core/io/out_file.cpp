#include "io/out_file.h"

#include "io/platform/file_ops.h"

namespace kvt {

OutFile& OutFile::operator=(OutFile&& o) noexcept {
  if (this != &o) {
    Close();
    f_ = o.f_;
    failed_ = o.failed_;
    o.f_ = nullptr;
  }
  return *this;
}

bool OutFile::Create(const std::filesystem::path& path) {
  Close();
  failed_ = false;
  f_ = platform::OpenFile(path, "wb");
  return f_ != nullptr;
}

bool OutFile::Append(const std::filesystem::path& path) {
  Close();
  failed_ = false;
  f_ = platform::OpenFile(path, "ab");
  return f_ != nullptr;
}

void OutFile::Write(std::span<const std::uint8_t> bytes) {
  if (!f_) return;
  if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), f_) != bytes.size()) failed_ = true;
}

void OutFile::Write(std::string_view text) {
  Write(std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

void OutFile::WriteAt(long offset, std::span<const std::uint8_t> bytes) {
  if (!f_) return;
  std::fflush(f_);
  if (std::fseek(f_, offset, SEEK_SET) != 0) {
    failed_ = true;
    return;
  }
  Write(bytes);
  std::fflush(f_);
  std::fseek(f_, 0, SEEK_END);
}

bool OutFile::Close() {
  if (!f_) return !failed_;
  if (std::fclose(f_) != 0) failed_ = true;
  f_ = nullptr;
  return !failed_;
}

}  // namespace kvt
