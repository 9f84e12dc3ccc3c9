#include "io/out_file.h"

#include "io/io_faults.h"
#include "io/path_layer.h"
#include "io/platform/file_ops.h"

namespace kvt {

namespace {
// The databases are written in records of a few dozen bytes; a stream of
// the default size hands them to the system 4 KiB at a time.
constexpr std::size_t kBufferSize = 64 * 1024;
}  // namespace

OutFile::OutFile(OutFile&& o) noexcept
    : f_(o.f_),
      buffer_(std::move(o.buffer_)),
      failed_(o.failed_),
      write_back_(o.write_back_),
      faults_(o.faults_),
      path_(std::move(o.path_)) {
  o.f_ = nullptr;
}

OutFile& OutFile::operator=(OutFile&& o) noexcept {
  if (this != &o) {
    Close();
    f_ = o.f_;
    buffer_ = std::move(o.buffer_);
    failed_ = o.failed_;
    write_back_ = o.write_back_;
    faults_ = o.faults_;
    path_ = std::move(o.path_);
    o.f_ = nullptr;
  }
  return *this;
}

bool OutFile::Open(const PathLayer& paths, std::string_view text, const char* mode, bool large_buffer) {
  Close();
  failed_ = false;
  write_back_ = false;
  faults_ = paths.faults();
  path_ = paths.Native(text);
  f_ = platform::OpenFile(path_, mode, faults_);
  if (f_ == nullptr) return false;
  if (!large_buffer) return true;
  if (!buffer_) buffer_ = std::make_unique_for_overwrite<char[]>(kBufferSize);
  std::setvbuf(f_, buffer_.get(), _IOFBF, kBufferSize);
  return true;
}

bool OutFile::Create(const PathLayer& paths, std::string_view text) {
  if (!Open(paths, text, "wb")) return false;
  write_back_ = true;
  return true;
}

bool OutFile::CreateLog(const PathLayer& paths, std::string_view text) { return Open(paths, text, "wb", false); }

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
  // A created file is synced before its rename: its write-back can start now.
  if (write_back_) {
    if (std::fflush(f_) == 0)
      platform::StartWriteBack(f_);
    else
      failed_ = true;
  }
  if (std::fclose(f_) != 0) failed_ = true;
  f_ = nullptr;
  return !failed_;
}

}  // namespace kvt
