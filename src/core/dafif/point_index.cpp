#include "dafif/point_index.h"

#include "dafif/point_key.h"

namespace kvt::dafif {

namespace {

constexpr std::size_t kKeySize = 8;  // 5 + "_" + 2

std::uint64_t Pack(std::string_view key8) {
  std::uint64_t v = 0;
  for (char c : key8) v = (v << 8) | static_cast<unsigned char>(c);
  return v;
}

std::size_t SlotOf(std::uint64_t key, std::size_t mask) {
  key ^= key >> 33;
  key *= 0xff51afd7ed558ccdULL;
  key ^= key >> 33;
  return static_cast<std::size_t>(key) & mask;
}

std::int32_t Probe(const PointIndex& index, std::uint64_t key) {
  if (index.slots.empty()) return -1;
  const std::size_t mask = index.slots.size() - 1;
  for (std::size_t s = SlotOf(key, mask);; s = (s + 1) & mask) {
    const PointIndex::Slot& slot = index.slots[s];
    if (slot.index < 0) return -1;
    if (slot.key == key) return slot.index;
  }
}

}  // namespace

std::uint64_t PackPointKey(std::string_view ident5, std::string_view country2) {
  std::uint64_t v = Pack(ident5);
  v = (v << 8) | static_cast<unsigned char>('_');
  return (v << 16) | Pack(country2);
}

namespace {

// At most three quarters full: half the memory of half full, and fewer
// misses of the cache on the large tables.
std::size_t SlotCount(std::size_t keys) {
  if (keys == 0) return 0;
  std::size_t size = 16;
  while (3 * size < 4 * keys) size *= 2;
  return size;
}

}  // namespace

PointIndexRoom ReservePointIndex(std::size_t entries) {
  PointIndexRoom room;
  room.keys.reserve(entries);
  room.index.slots.reserve(SlotCount(entries));
  return room;
}

PointIndex BuildPointIndex(const std::vector<std::uint64_t>& keys) {
  PointIndex index;
  index.slots.reserve(SlotCount(keys.size()));
  FillPointIndex(index, keys);
  return index;
}

void FillPointIndex(PointIndex& index, const std::vector<std::uint64_t>& keys) {
  const std::size_t size = SlotCount(keys.size());
  index.slots.assign(size, PointIndex::Slot{});
  if (keys.empty()) return;
  const std::size_t mask = size - 1;
  const auto n = static_cast<std::int32_t>(keys.size());

  // In ascending order the search finds every key that is there once at
  // its place; only a key that repeats needs the search itself, which may
  // meet any of its copies first. Out of order, every key needs it.
  bool in_order = true;
  for (std::size_t i = 1; i < keys.size() && in_order; ++i) in_order = keys[i - 1] <= keys[i];
  auto repeats = [&](std::size_t i) {
    return (i > 0 && keys[i - 1] == keys[i]) || (i + 1 < keys.size() && keys[i + 1] == keys[i]);
  };

  for (std::int32_t i = 0; i < n; ++i) {
    const std::uint64_t key = keys[static_cast<std::size_t>(i)];
    std::size_t s = SlotOf(key, mask);
    while (index.slots[s].index >= 0 && index.slots[s].key != key) s = (s + 1) & mask;
    if (index.slots[s].index >= 0) continue;  // an equal key before: same answer
    const bool at_its_place = in_order && !repeats(static_cast<std::size_t>(i));
    const std::int32_t found = at_its_place ? i : SearchFirstMet(n, [&](std::int32_t j) {
      const std::uint64_t other = keys[static_cast<std::size_t>(j)];
      return key < other ? -1 : (key > other ? 1 : 0);
    });
    if (found >= 0) index.slots[s] = {key, found};
  }
}

std::int32_t FindInPointIndex(const PointIndex& index, std::string_view key) {
  // Every key of the table has this shape; no other can match.
  if (key.size() != kKeySize || key[5] != '_') return -1;
  return Probe(index, Pack(key));
}

std::int32_t FindInPointIndex(const PointIndex& index, std::string_view ident, std::string_view country) {
  if (ident.size() != 5 || country.size() != 2) return FindInPointIndex(index, PointKey(ident, country));
  return Probe(index, PackPointKey(ident, country));
}

}  // namespace kvt::dafif
