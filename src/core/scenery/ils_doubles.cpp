#include "scenery/ils_doubles.h"

#include <algorithm>

#include "io/text.h"
#include "scenery/field_image.h"
#include "scenery/list_counts.h"

namespace kvt::scenery {

namespace {

static_assert(kIlsIdentWidth == 5 && kRunwayEndWidth == 5);

// FieldImage(text, 5) in a number: an unset field's NUL bytes, or its text
// padded with blanks, upper-cased when asked.
std::uint64_t PackedImage(const ShortText<5>& text, bool upper) {
  if (!text) return 0;
  const std::string_view bytes = text.view();
  std::uint64_t packed = 0;
  for (std::size_t i = 0; i < 5; ++i) {
    char c = i < bytes.size() ? bytes[i] : ' ';
    if (upper) c = AsciiUpper(c);
    packed |= std::uint64_t{static_cast<std::uint8_t>(c)} << (8 * i);
  }
  return packed;
}

}  // namespace

IlsDoubleKey IlsDoubleKeyOf(const ShortText<5>& ident, const ShortText<5>& runway_end) {
  return {PackedImage(ident, true), PackedImage(runway_end, false)};
}

bool IlsDoubleSet::Insert(const IlsDoubleKey& key) {
  if (!many_.empty()) return many_.insert(key).second;
  if (std::find(few_.begin(), few_.end(), key) != few_.end()) return false;
  if (few_.size() < kScanMost) {
    few_.push_back(key);
    return true;
  }
  many_.insert(few_.begin(), few_.end());
  many_.insert(key);
  return true;
}

void IlsDoubleSet::clear() {
  few_.clear();
  many_.clear();
}

void Check4ILSDoubles(SceneryTables& t, Progress& /*ui*/) {
  IlsDoubleSet seen;
  for (AirportEntry& a : t.AirportTable) {
    std::size_t used = UsedCount(a.IlsCount, a.IlsList.size());
    seen.clear();
    std::size_t kept = 0;
    for (std::size_t i = 0; i < used; ++i) {
      if (!seen.Insert(IlsDoubleKeyOf(a.IlsList[i].Ident, a.IlsList[i].RunwayEnd))) continue;
      if (kept != i) a.IlsList[kept] = std::move(a.IlsList[i]);
      ++kept;
    }
    a.IlsList.resize(kept);
    a.IlsCount = static_cast<std::int32_t>(kept);
  }
}

}  // namespace kvt::scenery
