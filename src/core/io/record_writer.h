#pragma once
// The record file image: fields appended in declaration order, no gaps,
// little-endian numbers, fixed-width single-byte text padded with blanks.
#include <cstdint>
#include <cstring>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kvt {

class RecordWriter {
 public:
  void U8(std::uint8_t v) { *Extend(1) = v; }
  void U16(std::uint16_t v);
  void I16(std::int16_t v) { U16(static_cast<std::uint16_t>(v)); }
  void U32(std::uint32_t v);
  void I32(std::int32_t v) { U32(static_cast<std::uint32_t>(v)); }
  void F32(float v);
  // Left-justified, blank-padded, cut at width.
  void Text(std::string_view text, std::size_t width);
  // A text field that was never assigned: NUL bytes.
  void Nul(std::size_t width) { std::memset(Extend(width), 0, width); }
  void Text(const char* text, std::size_t width) { Text(std::string_view(text), width); }
  void Text(const std::string& text, std::size_t width) { Text(std::string_view(text), width); }
  void Text(const std::optional<std::string>& text, std::size_t width) {
    if (text)
      Text(std::string_view(*text), width);
    else
      Nul(width);
  }
  void Raw(std::string_view bytes) {
    if (!bytes.empty()) std::memcpy(Extend(bytes.size()), bytes.data(), bytes.size());
  }

  // `n` bytes appended, for the caller to fill whole: they hold whatever
  // the room held before.
  std::uint8_t* Extend(std::size_t n) {
    if (n > room_.size() - size_) Grow(n);
    std::uint8_t* p = room_.data() + size_;
    size_ += n;
    return p;
  }

  // The image, for writing it out.
  std::span<const std::uint8_t> view() const { return {room_.data(), size_}; }
  // The image as a vector, made on each call: for comparing it whole.
  const std::vector<std::uint8_t>& bytes() const {
    image_.assign(room_.data(), room_.data() + size_);
    return image_;
  }
  std::size_t size() const { return size_; }
  void clear() { size_ = 0; }
  // Room for `n` bytes in all, where the caller knows the image's size.
  void Reserve(std::size_t n) { room_.reserve(n); }

 private:
  void Grow(std::size_t n);

  // The image is the first size_ bytes. The room beyond is made ready a
  // little at a time, so that a record's bytes are not cleared first and
  // then written, nor memory touched far beyond the image.
  std::vector<std::uint8_t> room_;
  std::size_t size_ = 0;
  mutable std::vector<std::uint8_t> image_;
};

}  // namespace kvt
