#pragma once
// Bounds-checked little-endian reading over a span of bytes. A read past the
// end throws ReadError; the caller decides how much of the input that ends.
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

class ByteCursor {
 public:
  ByteCursor() = default;
  explicit ByteCursor(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

  std::size_t pos() const { return pos_; }
  std::size_t size() const { return bytes_.size(); }
  std::size_t left() const { return pos_ <= bytes_.size() ? bytes_.size() - pos_ : 0; }
  std::span<const std::uint8_t> bytes() const { return bytes_; }

  // Moving to the very end is allowed; beyond it throws.
  void Seek(std::size_t offset, const char* what = "seek");
  void Skip(std::size_t n, const char* what = "skip");

  std::uint8_t U8(const char* what = "byte");
  std::int16_t I16(const char* what = "16-bit value");
  std::uint16_t U16(const char* what = "16-bit value");
  std::int32_t I32(const char* what = "32-bit value");
  std::uint32_t U32(const char* what = "32-bit value");
  float F32(const char* what = "32-bit float");
  std::span<const std::uint8_t> Bytes(std::size_t n, const char* what = "bytes");

 private:
  void Need(std::size_t n, const char* what) const;
  std::span<const std::uint8_t> bytes_;
  std::size_t pos_ = 0;
};

}  // namespace kvt
