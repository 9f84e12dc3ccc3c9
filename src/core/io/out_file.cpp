#include "io/out_file.h"

#include "io/io_faults.h"
#include "io/path_layer.h"
#include "io/platform/file_ops.h"

namespace kvt {

OutFile::OutFile(OutFile&& o) noexcept : f_(o.f_), failed_(o.failed_), faults_(o.faults_), path_(std::move(o.path_)) {
  o.f_ = nullptr;
}

OutFile& OutFile::operator=(OutFile&& o) noexcept {
  if (this != &o) {
    Close();
    f_ = o.f_;
    failed_ = o.failed_;
    faults_ = o.faults_;
    path_ = std::move(o.path_);
    o.f_ = nullptr;
  }
  return *this;
}

bool OutFile::Open(const PathLayer& paths, std::string_view text, const char* mode) {
  Close();
  failed_ = false;
  faults_ = paths.faults();
  path_ = paths.Native(text);
  f_ = platform::OpenFile(path_, mode, faults_);
  return f_ != nullptr;
}

bool OutFile::Create(const PathLayer& paths, std::string_view text) { return Open(paths, text, "wb"); }

bool OutFile::Append(const PathLayer& paths, std::string_view text) { return Open(paths, text, "ab"); }

void OutFile::Write(std::span<const std::uint8_t> bytes) {
  if (!f_ || bytes.empty()) return;
  if (IoFaultBefore(faults_, IoCall::Write, path_) || std::fwrite(bytes.data(), 1, bytes.size(), f_) != bytes.size())
    failed_ = true;
}

void OutFile::Write(std::string_view text) {
  Write(std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

bool OutFile::Close() {
  if (!f_) return !failed_;
  // The close writes what the stream still holds.
  if (IoFaultBefore(faults_, IoCall::Write, path_)) failed_ = true;
  if (std::fclose(f_) != 0) failed_ = true;
  f_ = nullptr;
  return !failed_;
}

}  // namespace kvt
