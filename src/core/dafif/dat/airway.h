#pragma once
// airway.dat: the airway segments, and the links they give the points of the
// route graph.
#include <cstdint>
#include <span>
#include <string_view>

#include "io/program_files.h"

namespace kvt {
class Progress;
}

namespace kvt::dafif {

struct DafifTables;
struct AirwayPointEntry;

// Rebuilds AirwaySegmentTable from airway.dat and marks OnAirway every
// point that a segment starts or ends at (the intersection table must be
// read). A segment with a point that is not in the intersection table has
// no distance and no link: it is passed over, and a warning gives how many
// were. A file that cannot be read leaves the table empty (with a warning).
// Every few thousand records the run gets a check point (ui.Yield); the read
// ends there once `run_flag` (the flag of the run's stage) was cleared.
void ReadDafifAwyFileWithOneWays(DafifTables& tables, const ProgramFiles& files, Progress& ui,
                                 const bool* run_flag = nullptr);

// Fills the segment table from the bytes of airway.dat: records of type 1
// up to the first record of another type.
void ReadAirwayBytes(DafifTables& tables, std::span<const std::uint8_t> bytes, Progress& ui,
                     const bool* run_flag = nullptr);

// FindIntersection over AirwayPointTable.
std::int32_t FindAirwayPoint(const DafifTables& tables, std::string_view key);

// Gives every segment's first point a link to its second point: a low link
// for an "L" segment, a high link for "H", one of each for "B"; and both
// points the segment's level. A segment whose points are not both airway
// points is taken out of the segment table. A point keeps its first
// kMaxLinksPerLevel links of each level (one warning per point with more).
void AssignAirways2Intersections(DafifTables& tables, Progress& ui);

// Level of a point after a segment of `segment_level` touched it.
void UpdateLevel(AirwayPointEntry& point, std::string_view segment_level);

}  // namespace kvt::dafif
