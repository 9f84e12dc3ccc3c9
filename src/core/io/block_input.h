#pragma once
// A large input read one block at a time into storage kept from file to
// file, instead of whole: only the block's pages are ever fresh, and a file
// of 80 MB costs the memory of one block. Or bytes already in memory, for
// the tests and the fuzz targets.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <span>
#include <string_view>

#include "io/byte_buffer.h"

namespace kvt {

class IoFaults;
class PathLayer;

class BlockInput {
 public:
  static constexpr std::size_t kBlockSize = std::size_t{512} << 10;

  // Bytes already in memory: nothing is read.
  explicit BlockInput(std::span<const std::uint8_t> bytes);
  // A file, read into `storage` once Open succeeds.
  explicit BlockInput(ByteBuffer& storage);
  BlockInput(const BlockInput&) = delete;
  BlockInput& operator=(const BlockInput&) = delete;
  ~BlockInput();

  // Opens the file of that path text and reads its first block. False, with
  // nothing to read, for a folder, a file that cannot be opened or a first
  // read that fails.
  bool Open(const PathLayer& paths, std::string_view text);

  // Bytes not yet passed, to the end of the input.
  std::size_t left() const { return size_ - passed_; }
  // Of those, the bytes already in memory: a Peek of at most this many
  // reads nothing, and its bytes stay valid until the next read.
  std::size_t held() const { return std::min(left(), bytes_.size() - at_); }
  // The next `n` bytes (n at most a record, far less than a block), fewer
  // when fewer are left, without passing them; valid until the next call.
  std::span<const std::uint8_t> Peek(std::size_t n);
  // Passes `n` bytes of those Peek gave.
  void Skip(std::size_t n) {
    at_ += n;
    passed_ += n;
  }
  // A read after the first failed: the input ended there (left() is 0).
  bool failed() const { return failed_; }

 private:
  bool ReadBlock();

  ByteBuffer* storage_ = nullptr;
  std::span<const std::uint8_t> bytes_;  // what is in memory: all, or the block
  std::size_t at_ = 0;                   // of bytes_
  std::size_t size_ = 0;                 // of the whole input
  std::size_t passed_ = 0;
  std::FILE* file_ = nullptr;
  IoFaults* faults_ = nullptr;
  std::filesystem::path path_;  // what the fault object is told
  bool failed_ = false;
};

}  // namespace kvt
