#include "io/byte_cursor.h"

#include <bit>
#include <cstdio>
#include <cstring>

namespace kvt {

namespace {
std::string Describe(std::size_t offset, const std::string& what, std::size_t wanted, std::size_t left) {
  char buf[160];
  std::snprintf(buf, sizeof buf, "%s at 0x%zX: %zu bytes wanted, %zu left", what.c_str(), offset, wanted, left);
  return buf;
}
}  // namespace

ReadError::ReadError(std::size_t offset, std::string what_was_read, std::size_t wanted, std::size_t left)
    : InputFault(offset, Describe(offset, what_was_read, wanted, left)) {}

void ByteCursor::Need(std::size_t n, const char* what) const {
  if (pos_ > bytes_.size() || n > bytes_.size() - pos_) throw ReadError(pos_, what, n, left());
}

void ByteCursor::Seek(std::size_t offset, const char* what) {
  if (offset > bytes_.size()) throw ReadError(offset, what, 0, 0);
  pos_ = offset;
}

void ByteCursor::Skip(std::size_t n, const char* what) {
  Need(n, what);
  pos_ += n;
}

std::uint8_t ByteCursor::U8(const char* what) {
  Need(1, what);
  return bytes_[pos_++];
}

std::uint16_t ByteCursor::U16(const char* what) {
  Need(2, what);
  auto v = static_cast<std::uint16_t>(bytes_[pos_] | (bytes_[pos_ + 1] << 8));
  pos_ += 2;
  return v;
}

std::int16_t ByteCursor::I16(const char* what) { return static_cast<std::int16_t>(U16(what)); }

std::uint32_t ByteCursor::U32(const char* what) {
  Need(4, what);
  std::uint32_t v = static_cast<std::uint32_t>(bytes_[pos_]) | (static_cast<std::uint32_t>(bytes_[pos_ + 1]) << 8) |
                    (static_cast<std::uint32_t>(bytes_[pos_ + 2]) << 16) |
                    (static_cast<std::uint32_t>(bytes_[pos_ + 3]) << 24);
  pos_ += 4;
  return v;
}

std::int32_t ByteCursor::I32(const char* what) { return static_cast<std::int32_t>(U32(what)); }

float ByteCursor::F32(const char* what) { return std::bit_cast<float>(U32(what)); }

std::span<const std::uint8_t> ByteCursor::Bytes(std::size_t n, const char* what) {
  Need(n, what);
  auto s = bytes_.subspan(pos_, n);
  pos_ += n;
  return s;
}

}  // namespace kvt
