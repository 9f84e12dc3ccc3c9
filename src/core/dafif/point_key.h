#pragma once
// The key of a named point: its 5-character identifier with its blanks, "_"
// and its 2-character country code. The intersection and airway point
// tables are searched by it with a binary search that relies on the order
// of intersection.dat; the tables are never sorted.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kvt::dafif {

inline std::string PointKey(std::string_view ident, std::string_view country) {
  std::string key;
  key.reserve(ident.size() + 1 + country.size());
  key.append(ident).append("_").append(country);
  return key;
}

// Orders `sought` against PointKey(ident, country) by byte values, without
// building the entry's key: negative, 0 or positive.
inline int ComparePointKey(std::string_view sought, std::string_view ident, std::string_view country) {
  std::size_t at = 0;
  for (std::string_view part : {ident, std::string_view("_"), country}) {
    for (char c : part) {
      if (at == sought.size()) return -1;
      auto a = static_cast<unsigned char>(sought[at]), b = static_cast<unsigned char>(c);
      if (a != b) return a < b ? -1 : 1;
      ++at;
    }
  }
  return at == sought.size() ? 0 : 1;
}

// Binary search over entries 0 .. size - 1, `compare(i)` ordering the
// sought key against entry i. A match ends the search at once, so among
// equal keys the one met first wins; out-of-order entries can hide a key.
// Index of the entry, or -1.
template <class Compare>
std::int32_t SearchFirstMet(std::int32_t size, Compare compare) {
  const std::int32_t last = size - 1;
  std::int32_t lo = 0, hi = last;
  while (lo < hi) {
    std::int32_t mid = lo + (hi - lo) / 2;
    int c = compare(mid);
    if (c == 0) {
      lo = hi = mid;
    } else if (c > 0) {
      lo = mid + 1;
    } else {
      hi = mid - 1;
    }
  }
  if (lo > last) return -1;  // an empty table
  return compare(lo) == 0 ? lo : -1;
}

template <class Entry>
std::int32_t FindPointByKey(const std::vector<Entry>& table, std::string_view key) {
  return SearchFirstMet(static_cast<std::int32_t>(table.size()), [&](std::int32_t i) {
    const Entry& e = table[static_cast<std::size_t>(i)];
    return ComparePointKey(key, e.Ident, e.Country);
  });
}

}  // namespace kvt::dafif
