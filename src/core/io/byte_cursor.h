#pragma once
// Bounds-checked little-endian reading over a span of bytes. A read past the
// end throws ReadError; the caller decides how much of the input that ends.
#include <bit>
#include <cstdint>
#include <span>
#include <string>

#include "io/input_fault.h"

namespace kvt {

// A read past the end of the input.
class ReadError : public InputFault {
 public:
  ReadError(std::size_t offset, std::string what_was_read, std::size_t wanted, std::size_t left);
};

// A little-endian value at `p`, for a fixed part whose bounds were checked at once.
inline std::uint16_t LoadU16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }
inline std::uint32_t LoadU32(const std::uint8_t* p) {
  return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
         (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

class ByteCursor {
 public:
  ByteCursor() = default;
  explicit ByteCursor(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

  std::size_t pos() const { return pos_; }
  std::size_t size() const { return bytes_.size(); }
  std::size_t left() const { return pos_ <= bytes_.size() ? bytes_.size() - pos_ : 0; }
  std::span<const std::uint8_t> bytes() const { return bytes_; }

  // Moving to the very end is allowed; beyond it throws.
  void Seek(std::size_t offset, const char* what = "seek") {
    if (offset > bytes_.size()) FailSeek(offset, what);
    pos_ = offset;
  }
  // The small reads are inline: a file's records are read through them
  // millions of times a run.
  void Skip(std::size_t n, const char* what = "skip") {
    Need(n, what);
    pos_ += n;
  }

  std::uint8_t U8(const char* what = "byte") {
    Need(1, what);
    return bytes_[pos_++];
  }
  std::int16_t I16(const char* what = "16-bit value") { return static_cast<std::int16_t>(U16(what)); }
  std::uint16_t U16(const char* what = "16-bit value") {
    Need(2, what);
    const std::uint16_t v = LoadU16(bytes_.data() + pos_);
    pos_ += 2;
    return v;
  }
  std::int32_t I32(const char* what = "32-bit value") { return static_cast<std::int32_t>(U32(what)); }
  std::uint32_t U32(const char* what = "32-bit value") {
    Need(4, what);
    const std::uint32_t v = LoadU32(bytes_.data() + pos_);
    pos_ += 4;
    return v;
  }
  float F32(const char* what = "32-bit float") { return std::bit_cast<float>(U32(what)); }
  std::span<const std::uint8_t> Bytes(std::size_t n, const char* what = "bytes") {
    Need(n, what);
    auto s = bytes_.subspan(pos_, n);
    pos_ += n;
    return s;
  }

 private:
  void Need(std::size_t n, const char* what) const {
    if (pos_ > bytes_.size() || n > bytes_.size() - pos_) Fail(n, what);
  }
  [[noreturn]] void Fail(std::size_t n, const char* what) const;
  [[noreturn]] static void FailSeek(std::size_t offset, const char* what);
  std::span<const std::uint8_t> bytes_;
  std::size_t pos_ = 0;
};

}  // namespace kvt
