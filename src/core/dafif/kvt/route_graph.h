#pragma once
// dijinter.kvt: the airway graph for the route search. Per airway point a
// node record, then its low links, then its high links.
#include <cstddef>
#include <cstdint>
#include <string>

#include "dafif/kvt/fix_file.h"
#include "io/record_layout.h"

namespace kvt {
struct DatabaseOutput;
class Progress;
class RecordWriter;
}  // namespace kvt

namespace kvt::dafif {

struct DafifTables;
struct AirwayPointEntry;
struct AirwayLink;

// Node record, 56 bytes.
struct RouteNodeRecord {
  std::int32_t Number = 0;  // position of the node in the file, from 1
  std::string Country;      // 2
  std::string Ident;        // 5
  std::string Name;         // 25
  float NavFreq = 0;
  float Lat = 0, Lon = 0;
  float MagVar = 0;
  std::uint8_t LowCount = 0;   // low link records that follow
  std::uint8_t HighCount = 0;  // high link records that follow the low ones
  std::string LinkMarker;      // 1: V low only, J high only, X both, blank none
  std::string Level;           // 1
};
inline constexpr auto kRouteNodeLayout = JoinLayouts(
    MakeLayout(field::Ordinal("Number")), kFixLayout,
    MakeLayout(field::U8("LowCount"), field::U8("HighCount"), field::Text("LinkMarker", 1), field::Text("Level", 1)));
inline constexpr std::size_t kRouteNodeRecordSize = RecordSize(kRouteNodeLayout);
static_assert(kRouteNodeRecordSize == 56);

// Link record: the AirwayLink fields in order.
inline constexpr auto kRouteLinkLayout =
    MakeLayout(field::Ordinal("ToNumber"), field::Text("Airway", 8), field::F32("Distance"), field::Text("SegText2", 5),
               field::Text("SegText1", 5));
inline constexpr std::size_t kRouteLinkRecordSize = RecordSize(kRouteLinkLayout);
static_assert(kRouteLinkRecordSize == 26);

RouteNodeRecord MakeRouteNodeRecord(const AirwayPointEntry& p);
void WriteRouteNodeRecord(RecordWriter& w, const RouteNodeRecord& r);
void WriteRouteLinkRecord(RecordWriter& w, const AirwayLink& l);

// Replaces dijinter.kvt (the previous one becomes dijinterkvt.old) with the
// airway point table. Left as it is when navaid.dat, intersection.dat or
// airway.dat could not be read (a failure of the run).
void MakeDijkstraFile(const DafifTables& tables, const DatabaseOutput& databases, Progress& ui);

}  // namespace kvt::dafif
