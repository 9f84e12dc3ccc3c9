#pragma once
// Identifiers packed in numbers, and a table that finds a value by such a
// number: a look-up is a multiplication and a few probes in one block,
// with no text to hash and no node to allocate or follow.
#include <bit>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "io/text.h"

namespace kvt::scenery {

// The text trimmed of blanks and upper-cased, in a number: its length in
// the low byte, its bytes above. Made for identifiers, at most five bytes;
// a longer text keeps its first seven.
inline std::uint64_t IdentKeyOf(std::string_view text) {
  std::size_t b = 0, e = text.size();
  while (b < e && text[b] == ' ') ++b;
  while (e > b && text[e - 1] == ' ') --e;
  if (e - b > 7) e = b + 7;
  std::uint64_t packed = e - b;
  for (std::size_t i = b; i < e; ++i)
    packed |= std::uint64_t{static_cast<std::uint8_t>(AsciiUpper(text[i]))} << (8 * (i - b + 1));
  return packed;
}

class KeyIndex {
 public:
  static constexpr std::size_t kNone = static_cast<std::size_t>(-1);

  std::size_t Find(std::uint64_t key) const {
    if (slots_.empty()) return kNone;
    for (std::size_t at = Home(key);; at = (at + 1) & mask_) {
      const Slot& s = slots_[at];
      if (s.value == 0) return kNone;
      if (s.key == key) return s.value - 1;
    }
  }
  // The key's value; `value` when the key is new, which it is then given.
  std::size_t FindOrAdd(std::uint64_t key, std::size_t value) {
    if (2 * (used_ + 1) > slots_.size()) Grow(2 * (used_ + 1));
    for (std::size_t at = Home(key);; at = (at + 1) & mask_) {
      Slot& s = slots_[at];
      if (s.value == 0) {
        s = {key, value + 1};
        ++used_;
        return value;
      }
      if (s.key == key) return s.value - 1;
    }
  }
  // Room for `keys` keys without growing.
  void Reserve(std::size_t keys) {
    if (2 * keys > slots_.size()) Grow(2 * keys);
  }
  // Empty, its room given back: a large table is not cleared slot by slot
  // for every small one that follows.
  void clear() {
    slots_ = {};
    mask_ = 0;
    shift_ = 64;
    used_ = 0;
  }
  std::size_t size() const { return used_; }

 private:
  struct Slot {
    std::uint64_t key = 0;
    std::size_t value = 0;  // 0 for a free slot, else the value + 1
  };
  std::size_t Home(std::uint64_t key) const {
    return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15u) >> shift_) & mask_;
  }
  void Grow(std::size_t least) {
    std::vector<Slot> old = std::move(slots_);
    const std::size_t size = std::bit_ceil(least < 64 ? std::size_t{64} : least);
    slots_.assign(size, Slot{});
    mask_ = size - 1;
    shift_ = 64 - static_cast<unsigned>(std::countr_zero(size));
    for (const Slot& s : old) {
      if (s.value == 0) continue;
      std::size_t at = Home(s.key);
      while (slots_[at].value != 0) at = (at + 1) & mask_;
      slots_[at] = s;
    }
  }
  std::vector<Slot> slots_;
  std::size_t mask_ = 0;
  unsigned shift_ = 64;
  std::size_t used_ = 0;
};

}  // namespace kvt::scenery
