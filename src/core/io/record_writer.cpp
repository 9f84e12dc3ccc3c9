#include "io/record_writer.h"

#include <algorithm>
#include <bit>

namespace kvt {

void RecordWriter::U16(std::uint16_t v) {
  const std::uint8_t b[2] = {static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v >> 8)};
  bytes_.insert(bytes_.end(), b, b + 2);
}

void RecordWriter::U32(std::uint32_t v) {
  const std::uint8_t b[4] = {static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v >> 8),
                             static_cast<std::uint8_t>(v >> 16), static_cast<std::uint8_t>(v >> 24)};
  bytes_.insert(bytes_.end(), b, b + 4);
}

void RecordWriter::F32(float v) { U32(std::bit_cast<std::uint32_t>(v)); }

void RecordWriter::Text(std::string_view text, std::size_t width) {
  std::size_t n = text.size() < width ? text.size() : width;
  const std::size_t at = bytes_.size();
  bytes_.resize(at + width, ' ');
  std::copy_n(text.data(), n, bytes_.data() + at);
}

}  // namespace kvt
