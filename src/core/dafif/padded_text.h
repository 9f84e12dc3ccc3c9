#pragma once
// A fixed-width text field held as its bytes: always N single-byte
// characters, a text assigned to it cut at N or padded with blanks. Plain
// bytes in place of a heap string, so the tables that hold many of them
// copy and move as one block.
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace kvt::dafif {

template <std::size_t N>
class PaddedText {
 public:
  PaddedText() { bytes_.fill(' '); }
  PaddedText(std::string_view text) { Assign(text); }
  PaddedText(const char* text) { Assign(text); }
  PaddedText(const std::string& text) { Assign(text); }
  template <std::size_t M>
  PaddedText(const PaddedText<M>& other) {
    Assign(other.view());
  }

  std::string_view view() const { return {bytes_.data(), N}; }
  operator std::string_view() const { return view(); }
  std::string str() const { return std::string(view()); }
  static constexpr std::size_t size() { return N; }
  char operator[](std::size_t i) const { return bytes_[i]; }
  std::string_view substr(std::size_t at, std::size_t n = std::string_view::npos) const { return view().substr(at, n); }

  friend bool operator==(const PaddedText&, const PaddedText&) = default;
  friend bool operator==(const PaddedText& a, std::string_view b) { return a.view() == b; }
  friend bool operator==(const PaddedText& a, const char* b) { return a.view() == std::string_view(b); }
  friend bool operator==(const PaddedText& a, const std::string& b) { return a.view() == b; }

 private:
  void Assign(std::string_view text) {
    const std::size_t n = text.size() < N ? text.size() : N;
    for (std::size_t i = 0; i < n; ++i) bytes_[i] = text[i];
    for (std::size_t i = n; i < N; ++i) bytes_[i] = ' ';
  }
  std::array<char, N> bytes_;
};

}  // namespace kvt::dafif
