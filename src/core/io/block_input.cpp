#include "io/block_input.h"

#include <algorithm>
#include <cstring>
#include <system_error>

#include "io/io_faults.h"
#include "io/path_layer.h"
#include "io/platform/file_ops.h"

namespace kvt {

BlockInput::BlockInput(std::span<const std::uint8_t> bytes) : bytes_(bytes), size_(bytes.size()) {}

BlockInput::BlockInput(ByteBuffer& storage) : storage_(&storage) {}

BlockInput::~BlockInput() {
  if (file_) std::fclose(file_);
}

bool BlockInput::Open(const PathLayer& paths, std::string_view text) {
  path_ = paths.Native(text);
  faults_ = paths.faults();
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path_, ec)) return false;
  const std::uintmax_t size = std::filesystem::file_size(path_, ec);
  if (ec) return false;
  file_ = platform::OpenFile(path_, "rb", faults_);
  if (!file_) return false;
  // The blocks go straight into the storage, not through a stream buffer.
  std::setvbuf(file_, nullptr, _IONBF, 0);
  size_ = static_cast<std::size_t>(size);
  storage_->resize(std::min(size_, kBlockSize));
  bytes_ = {};
  // The first read is asked for even for an empty file, as a whole read would be.
  if (!ReadBlock()) {
    std::fclose(file_);
    file_ = nullptr;
    size_ = passed_ = 0;
    return false;
  }
  return true;
}

bool BlockInput::ReadBlock() {
  // What is left of the block moves to the front; the rest is filled.
  const std::size_t kept = bytes_.size() - at_;
  std::uint8_t* base = storage_->data();
  if (kept > 0) std::memmove(base, bytes_.data() + at_, kept);
  const std::size_t wanted = std::min(storage_->size(), left()) - kept;
  std::size_t got = 0;
  if (IoFaultBefore(faults_, IoCall::Read, path_) == 0) {
    got = std::fread(base + kept, 1, wanted, file_);
    failed_ = got < wanted && std::ferror(file_);
  } else {
    failed_ = true;
  }
  // A file that got shorter while it was read ends where its bytes end.
  if (!failed_ && got < wanted) size_ = passed_ + kept + got;
  bytes_ = {base, kept + got};
  at_ = 0;
  if (failed_) size_ = passed_;
  return !failed_;
}

std::span<const std::uint8_t> BlockInput::Peek(std::size_t n) {
  n = std::min(n, left());
  if (bytes_.size() - at_ < n && file_ && !failed_) {
    ReadBlock();
    n = std::min(n, left());
  }
  return bytes_.subspan(at_, std::min(n, bytes_.size() - at_));
}

}  // namespace kvt
