#pragma once
// The record file image: fields appended in declaration order, no gaps,
// little-endian numbers, fixed-width single-byte text padded with blanks.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kvt {

class RecordWriter {
 public:
  void U8(std::uint8_t v) { bytes_.push_back(v); }
  void U16(std::uint16_t v);
  void I16(std::int16_t v) { U16(static_cast<std::uint16_t>(v)); }
  void U32(std::uint32_t v);
  void I32(std::int32_t v) { U32(static_cast<std::uint32_t>(v)); }
  void F32(float v);
  // Left-justified, blank-padded, cut at width.
  void Text(std::string_view text, std::size_t width);
  // A text field that was never assigned: NUL bytes.
  void Nul(std::size_t width) { bytes_.insert(bytes_.end(), width, 0); }
  void Text(const char* text, std::size_t width) { Text(std::string_view(text), width); }
  void Text(const std::string& text, std::size_t width) { Text(std::string_view(text), width); }
  void Text(const std::optional<std::string>& text, std::size_t width) {
    if (text)
      Text(std::string_view(*text), width);
    else
      Nul(width);
  }
  void Raw(std::string_view bytes) { bytes_.insert(bytes_.end(), bytes.begin(), bytes.end()); }

  // `n` zero bytes appended, for the caller to fill in place.
  std::uint8_t* Extend(std::size_t n) {
    const std::size_t at = bytes_.size();
    bytes_.resize(at + n);
    return bytes_.data() + at;
  }

  const std::vector<std::uint8_t>& bytes() const { return bytes_; }
  std::size_t size() const { return bytes_.size(); }
  void clear() { bytes_.clear(); }
  // Room for `n` bytes in all, where the caller knows the image's size.
  void Reserve(std::size_t n) { bytes_.reserve(n); }

 private:
  std::vector<std::uint8_t> bytes_;
};

}  // namespace kvt
