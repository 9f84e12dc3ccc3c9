#pragma once
// A short text field of the airport tables held as its bytes: at most N of
// them, or unset (written as NUL bytes), as an OptText would hold it but
// without a heap string. Runways, frequencies, parkings and ILSs are many;
// their short fields so take a few bytes each.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kvt::scenery {

template <std::size_t N>
class ShortText {
  static_assert(N < 255);

 public:
  ShortText() = default;
  ShortText(std::nullopt_t) {}
  ShortText(const char* text) { Assign(text); }
  ShortText(std::string_view text) { Assign(text); }
  ShortText(const std::string& text) { Assign(text); }
  ShortText(const std::optional<std::string>& text) {
    if (text) Assign(*text);
  }

  bool has_value() const { return size_ != kUnset; }
  explicit operator bool() const { return has_value(); }
  // The text of a set field.
  std::string operator*() const { return std::string(view()); }
  std::string_view view() const { return has_value() ? std::string_view(bytes_, size_) : std::string_view(); }
  operator std::optional<std::string>() const {
    if (!has_value()) return std::nullopt;
    return std::string(view());
  }

  friend bool operator==(const ShortText& a, const ShortText& b) {
    return a.has_value() == b.has_value() && a.view() == b.view();
  }
  friend bool operator==(const ShortText& a, std::string_view b) { return a.has_value() && a.view() == b; }
  friend bool operator==(const ShortText& a, const char* b) { return a == std::string_view(b); }
  friend bool operator==(const ShortText& a, const std::string& b) { return a == std::string_view(b); }

 private:
  static constexpr std::uint8_t kUnset = 0xFF;
  // Cut at N, as the fields are cut when they are read.
  void Assign(std::string_view text) {
    size_ = static_cast<std::uint8_t>(text.size() < N ? text.size() : N);
    for (std::size_t i = 0; i < size_; ++i) bytes_[i] = text[i];
  }
  std::uint8_t size_ = kUnset;
  char bytes_[N] = {};
};

}  // namespace kvt::scenery
