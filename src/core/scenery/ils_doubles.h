#pragma once
// Removes repeated ILS from each airport's ILS list.
#include <cstddef>
#include <cstdint>
#include <unordered_set>
#include <vector>

#include "io/progress.h"
#include "scenery/scenery_tables.h"

namespace kvt::scenery {

// An entry repeats an earlier one of the same list when their identifiers
// (5-character fields, case ignored) and runway ends (exact) are equal.
// The first of each kind stays; the others keep their order.
void Check4ILSDoubles(SceneryTables& t, Progress& ui);

// What makes two entries of one list the same ILS: the identifier's field
// image upper-cased and the runway end's field image, five bytes each,
// packed in a number each.
struct IlsDoubleKey {
  std::uint64_t ident = 0;
  std::uint64_t end = 0;
  friend bool operator==(const IlsDoubleKey&, const IlsDoubleKey&) = default;
};

IlsDoubleKey IlsDoubleKeyOf(const ShortText<5>& ident, const ShortText<5>& runway_end);

// The keys of one list seen so far. A list holds a few entries: they are
// compared one by one, and only a long list is hashed.
class IlsDoubleSet {
 public:
  // False when the key was seen before.
  bool Insert(const IlsDoubleKey& key);
  void clear();

 private:
  struct Hash {
    std::size_t operator()(const IlsDoubleKey& k) const { return k.ident * 0x9E3779B97F4A7C15u ^ k.end; }
  };
  static constexpr std::size_t kScanMost = 32;
  std::vector<IlsDoubleKey> few_;
  std::unordered_set<IlsDoubleKey, Hash> many_;
};

}  // namespace kvt::scenery
