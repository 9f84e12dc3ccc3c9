#pragma once
// star.kvt and sid.kvt: one block per route, a route header followed by the
// route's legs that have a position.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "dafif/padded_text.h"
#include "io/record_layout.h"

namespace kvt {
struct DatabaseOutput;
class Progress;
class RecordWriter;
}  // namespace kvt

namespace kvt::dafif {

struct DafifTables;
struct ProcedureLeg;

// Route header.
struct RouteHeaderRecord {
  PaddedText<10> Airport;   // ICAO code and 6 blanks
  PaddedText<5> Runway;     // 27L and 2 blanks, or 00 and 3 blanks
  PaddedText<40> ProcName;  // name and 12 blanks
  std::uint8_t LegCount = 0;
};
inline constexpr auto kRouteHeaderLayout = MakeLayout(field::Text("Airport", 10), field::Text("Runway", 5),
                                                      field::Text("ProcName", 40), field::U8("LegCount"));
inline constexpr std::size_t kRouteHeaderRecordSize = RecordSize(kRouteHeaderLayout);
static_assert(kRouteHeaderRecordSize == 56);

// Leg record.
struct RouteLegRecord {
  PaddedText<5> FixKind;
  PaddedText<10> FixIdent;  // identifier and 2 blanks
  PaddedText<20> FixName;
  float Lat = 0, Lon = 0;
  float Freq = 0;
  float MagVar = 0;
  std::int32_t Spare1 = 0;
  std::int16_t Spare2 = 0;
  std::int32_t Spare3 = 0;
};
inline constexpr auto kRouteLegLayout =
    MakeLayout(field::Text("FixKind", 5), field::Text("FixIdent", 10), field::Text("FixName", 20), field::F32("Lat"),
               field::F32("Lon"), field::F32("Freq"), field::F32("MagVar"), field::I32("Spare1"), field::I16("Spare2"),
               field::I32("Spare3"));
inline constexpr std::size_t kRouteLegRecordSize = RecordSize(kRouteLegLayout);
static_assert(kRouteLegRecordSize == 61);

// The count is one byte: a route writes at most this many legs.
inline constexpr std::size_t kMaxRouteLegs = 100;

// The runway field from a route's transition: the last 3 characters of
// RWxxx and 2 blanks, otherwise 00 and 3 blanks.
std::string RunwayField(std::string_view transition);
// Header fields from the route's last leg.
RouteHeaderRecord MakeRouteHeader(const ProcedureLeg& last, std::uint8_t count);
RouteLegRecord MakeRouteLeg(const ProcedureLeg& leg);
void WriteRouteHeader(RecordWriter& w, const RouteHeaderRecord& r);
void WriteRouteLeg(RecordWriter& w, const RouteLegRecord& r);

// A route with more legs to write than a block holds.
struct CappedRoute {
  std::string Airport, ProcName, Transition;  // of its last leg, trimmed
  std::size_t Legs = 0;                       // legs it had to write
};

// The blocks of one route table. A route ends where SeqNo does not rise and
// where `starts` begins the next one. Legs marked NoFixMarker or
// SkipLegMarker are left out; past kMaxRouteLegs the rest of a route is.
void WriteRouteBlocks(RecordWriter& w, std::span<const ProcedureLeg> routes, const std::vector<std::int32_t>& starts,
                      std::vector<CappedRoute>& capped);
// As above, handing each piece of whole blocks that comes to `part` bytes
// or more to `write`, in order; what is left stays in `w`.
void WriteRouteBlocks(RecordWriter& w, std::span<const ProcedureLeg> routes, const std::vector<std::int32_t>& starts,
                      std::vector<CappedRoute>& capped, std::size_t part,
                      const std::function<void(const RecordWriter&)>& write);

// Writes star.kvt from StarRoutes and sid.kvt from SidRoutes, each after
// moving the previous one to its backup. When navaid.dat, intersection.dat
// or airport.dat could not be read, both databases are left as they are (a
// failure of the run).
void WriteSidStarFiles(const DafifTables& tables, const DatabaseOutput& databases, Progress& ui);

}  // namespace kvt::dafif
