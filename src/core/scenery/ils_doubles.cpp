#include "scenery/ils_doubles.h"

#include <string>
#include <unordered_set>

#include "io/text.h"
#include "scenery/field_image.h"
#include "scenery/list_counts.h"

namespace kvt::scenery {

std::string IlsDoubleKey(const OptText& ident, const OptText& runway_end) {
  // Both fields have a fixed width, so their concatenation is unambiguous.
  return UpperCase(FieldImage(ident, kIlsIdentWidth)) + FieldImage(runway_end, kRunwayEndWidth);
}

void Check4ILSDoubles(SceneryTables& t, Progress& /*ui*/) {
  std::unordered_set<std::string> seen;
  for (AirportEntry& a : t.AirportTable) {
    std::size_t used = UsedCount(a.IlsCount, a.IlsList.size());
    seen.clear();
    std::size_t kept = 0;
    for (std::size_t i = 0; i < used; ++i) {
      if (!seen.insert(IlsDoubleKey(a.IlsList[i].Ident, a.IlsList[i].RunwayEnd)).second) continue;
      if (kept != i) a.IlsList[kept] = std::move(a.IlsList[i]);
      ++kept;
    }
    a.IlsList.resize(kept);
    a.IlsCount = static_cast<std::int32_t>(kept);
  }
}

}  // namespace kvt::scenery
