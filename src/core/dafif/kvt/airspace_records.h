#pragma once
// airspace.kvt: per airspace a header record, then its outline points.
#include <cstddef>

#include "io/record_layout.h"

namespace kvt::dafif {

inline constexpr auto kAirspaceHeaderLayout =
    MakeLayout(field::I16("Number"), field::Text("Ident", 7), field::Text("TextA", 4), field::Text("TextB", 38),
               field::Text("TextC", 38), field::Text("TextD", 6), field::Text("TextF", 6), field::Text("TextE", 1),
               field::Text("TextG", 1), field::Text("TextH", 10), field::Text("TextI", 9), field::F32("LabelLat"),
               field::F32("LabelLon"),
               field::I16("PointCount"));  // points that follow, minus one
inline constexpr auto kAirspacePointLayout = MakeLayout(field::F32("Lat"), field::F32("Lon"));

inline constexpr std::size_t kAirspaceHeaderSize = RecordSize(kAirspaceHeaderLayout);
inline constexpr std::size_t kAirspacePointSize = RecordSize(kAirspacePointLayout);
static_assert(kAirspaceHeaderSize == 132 && kAirspacePointSize == 8);

}  // namespace kvt::dafif
