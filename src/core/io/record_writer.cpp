#include "io/record_writer.h"

#include <algorithm>
#include <bit>

namespace kvt {

namespace {
// The room made ready beyond what one append needs, when the vector's
// capacity allows it without moving.
constexpr std::size_t kRoomStep = 4096;
}  // namespace

void RecordWriter::Grow(std::size_t n) {
  const std::size_t need = size_ + n;
  if (need > room_.capacity()) {
    room_.resize(need);  // the vector's own growth: its capacity doubles
    return;
  }
  room_.resize(need + std::min(room_.capacity() - need, kRoomStep));
}

void RecordWriter::U16(std::uint16_t v) {
  std::uint8_t* p = Extend(2);
  p[0] = static_cast<std::uint8_t>(v);
  p[1] = static_cast<std::uint8_t>(v >> 8);
}

void RecordWriter::U32(std::uint32_t v) {
  std::uint8_t* p = Extend(4);
  p[0] = static_cast<std::uint8_t>(v);
  p[1] = static_cast<std::uint8_t>(v >> 8);
  p[2] = static_cast<std::uint8_t>(v >> 16);
  p[3] = static_cast<std::uint8_t>(v >> 24);
}

void RecordWriter::F32(float v) { U32(std::bit_cast<std::uint32_t>(v)); }

void RecordWriter::Text(std::string_view text, std::size_t width) {
  const std::size_t n = text.size() < width ? text.size() : width;
  std::uint8_t* p = Extend(width);
  if (n > 0) std::memcpy(p, text.data(), n);
  std::memset(p + n, ' ', width - n);
}

}  // namespace kvt
