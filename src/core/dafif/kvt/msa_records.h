#pragma once
// msa.kvt: one record per minimum sector altitude, its four points between its texts.
#include <cstddef>

#include "io/record_layout.h"

namespace kvt::dafif {

inline constexpr auto kMsaLayout =
    MakeLayout(field::Text("TextA", 6), field::Text("TextB", 5), field::F32("Lat1"), field::F32("Lon1"),
               field::F32("Lat2"), field::F32("Lon2"), field::F32("Lat3"), field::F32("Lon3"), field::F32("Lat4"),
               field::F32("Lon4"), field::Text("TextC", 7));
inline constexpr std::size_t kMsaRecordSize = RecordSize(kMsaLayout);
static_assert(kMsaRecordSize == 50);

}  // namespace kvt::dafif
