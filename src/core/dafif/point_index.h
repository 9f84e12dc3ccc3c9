#pragma once
// The answer of FindPointByKey for every key of a point table, worked out
// once: a stage that looks up many keys pays one hash probe each instead of
// a binary search and a key string. The first-match rule, and the keys that
// an out-of-order table hides, stay as the search gives them. Valid while
// the table's keys stay as they were.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace kvt::dafif {

// The 8 bytes of PointKey(ident, country), first byte highest: the numbers
// order as the keys do.
std::uint64_t PackPointKey(std::string_view ident5, std::string_view country2);

struct PointIndex {
  struct Slot {
    std::uint64_t key = 0;
    std::int32_t index = -1;  // -1: an empty slot
  };
  std::vector<Slot> slots;  // a power of two in size, at most three quarters full
};

// From the packed keys of a table, in table order.
PointIndex BuildPointIndex(const std::vector<std::uint64_t>& keys);

// BuildPointIndex in two steps, for a side task: the room for a table of
// that many entries taken first, on the thread that owns the memory; then
// the index filled from the table, which allocates nothing.
struct PointIndexRoom {
  std::vector<std::uint64_t> keys;
  PointIndex index;
};
PointIndexRoom ReservePointIndex(std::size_t entries);
// From packed keys, into slots with room for them.
void FillPointIndex(PointIndex& index, const std::vector<std::uint64_t>& keys);
template <class Entry>
void FillPointIndex(PointIndexRoom& room, const std::vector<Entry>& table) {
  room.keys.clear();
  for (const Entry& e : table) room.keys.push_back(PackPointKey(e.Ident, e.Country));
  FillPointIndex(room.index, room.keys);
}

template <class Entry>
PointIndex BuildPointIndex(const std::vector<Entry>& table) {
  std::vector<std::uint64_t> keys;
  keys.reserve(table.size());
  for (const Entry& e : table) keys.push_back(PackPointKey(e.Ident, e.Country));
  return BuildPointIndex(keys);
}

// FindPointByKey(table, key) for the table the index was built from.
std::int32_t FindInPointIndex(const PointIndex& index, std::string_view key);
// The same for PointKey(ident, country), without building the key.
std::int32_t FindInPointIndex(const PointIndex& index, std::string_view ident, std::string_view country);

// FindInPointIndex that keeps the answer for the last point looked up. An
// airway's segments follow each other, each starting where the one before
// ended: that point is looked up once, and its entry is still in the cache.
struct LastPointLookup {
  const PointIndex& points;
  std::uint64_t key = 0;  // no point's key: each holds a '_'
  std::int32_t found = -1;
  std::int32_t operator()(std::string_view ident, std::string_view country) {
    if (ident.size() != 5 || country.size() != 2) return FindInPointIndex(points, ident, country);
    const std::uint64_t k = PackPointKey(ident, country);
    if (k != key) {
      key = k;
      found = FindInPointIndex(points, ident, country);
    }
    return found;
  }
};

}  // namespace kvt::dafif
