#pragma once
// Tables of the DAFIF update. Each converter rebuilds the tables it fills;
// they live until the next run replaces them.
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "dafif/padded_text.h"
#include "dafif/written_later.h"
#include "geo/mag_var.h"
#include "io/byte_buffer.h"

namespace kvt::dafif {

using OptText = std::optional<std::string>;

struct LatLon {
  float Lat = 0, Lon = 0;
};

// One record of navaid.dat.
struct NavaidEntry {
  std::string Country;  // 2, as read
  std::string Ident;    // 4, trimmed and blank-padded
  std::string Name;     // trimmed, at most 38
  std::string Type;     // 1, as read
  float MagVar = 0;
  float Freq = 0;
  float Lat = 0, Lon = 0;
  std::int32_t Elevation = 0;
};

// FindNavaid keeps the first-match order of a walk through the run of
// entries that share a country and type, without walking it.
struct NavaidIndex {
  // First and one-past-last index of the run of equal keys holding entry i.
  std::vector<std::int32_t> RunFirst, RunEnd;
  // Key and trimmed identifier packed in 8 bytes, with the entry's
  // position; ascending, so each pair's positions are in order.
  std::vector<std::pair<std::uint64_t, std::int32_t>> ByKeyIdent;
  // Each entry's country and type packed in 8 bytes, ordered as the texts
  // are, for the binary search: beside each other instead of one per entry.
  // Empty when a text is too long to pack.
  std::vector<std::uint64_t> EntryKeys;
  void clear() {
    RunFirst.clear();
    RunEnd.clear();
    ByKeyIdent.clear();
    EntryKeys.clear();
  }
};

// One type 01 record of msa.dat.
struct MsaEntry {
  std::string TextA;  // 6
  std::string TextB;  // 5
  LatLon Points[4];
  std::string TextC;  // 7
};

// Header of one airspace (type 1 and 2 records of airspace.dat). A text that
// no record assigned stays unset and is written as NUL bytes.
struct AirspaceHeader {
  std::int16_t Number = 0;
  OptText Ident;  // 7
  OptText TextA;  // 4
  OptText TextB;  // 38
  OptText TextC;  // 38
  OptText TextD;  // 6
  OptText TextF;  // 6
  OptText TextE;  // 1
  OptText TextG;  // 1
  OptText TextH;  // 10
  OptText TextI;  // 9
  LatLon Label;
  std::int16_t PointCount = 0;  // points written, minus one
};

// One type 01 record of intersection.dat.
struct IntersectionEntry {
  PaddedText<5> Ident;  // the first 5 characters of the point identifier
  PaddedText<25> Name;  // trimmed
  PaddedText<2> Country;
  float NavFreq = 0;  // Freq of the tied navaid, or 0
  float MagVar = 0;
  float Lat = 0, Lon = 0;
  PaddedText<1> PointType;
  bool OnAirway = false;  // an airway segment starts or ends here
};

// An outgoing airway link of a point in the route graph.
struct AirwayLink {
  std::int32_t ToNumber = 0;  // Number of the target point
  PaddedText<8> Airway;
  float Distance = 0;  // nautical miles
  PaddedText<5> SegText2;
  PaddedText<5> SegText1;
};

// The node record holds each link count in one byte.
inline constexpr std::size_t kMaxLinksPerLevel = 255;

// A point that an airway touches: a node of the route graph.
struct AirwayPointEntry {
  std::int32_t Number = 0;  // index + 1
  PaddedText<5> Ident;
  PaddedText<25> Name;
  PaddedText<2> Country;
  float NavFreq = 0;
  float Lat = 0, Lon = 0;
  float MagVar = 0;
  // At most kMaxLinksPerLevel each; the counts are their sizes.
  std::vector<AirwayLink> LowLinks, HighLinks;
  PaddedText<1> Level = "X";  // X none yet, L low, H high, B both
  std::uint8_t LowCount() const { return static_cast<std::uint8_t>(LowLinks.size()); }
  std::uint8_t HighCount() const { return static_cast<std::uint8_t>(HighLinks.size()); }
};

// A point that no airway touches.
struct FixEntry {
  PaddedText<2> Country;
  PaddedText<5> Ident;
  PaddedText<25> Name;
  float NavFreq = 0;
  float Lat = 0, Lon = 0;
  float MagVar = 0;
};

// One type 01 record of airway.dat whose two points were both found.
struct AirwaySegment {
  std::string Airway;  // trimmed
  PaddedText<5> FromIdent;
  PaddedText<2> FromCountry;
  PaddedText<5> ToIdent;
  PaddedText<2> ToCountry;
  PaddedText<1> ArrowCode;
  PaddedText<1> ArrowFlag;
  PaddedText<5> SegText1;
  PaddedText<5> SegText2;
  std::int16_t Sequence = 0;
  PaddedText<1> Level;  // L low, H high, B both
  float Distance = 0;   // nautical miles
};

// One leg of a terminal procedure (a type 12 record of airport.dat), and one
// leg of a route built from them. Texts are fixed-width and blank-padded.
struct ProcedureLeg {
  PaddedText<4> Airport;
  PaddedText<1> ProcType;
  PaddedText<28> ProcName;  // cut at the first inner blank
  PaddedText<5> Transition;
  std::int16_t SeqNo = 0;
  std::int16_t RouteType = 0;
  PaddedText<5> FixKind;  // V, N or I
  PaddedText<8> FixIdent;
  PaddedText<2> FixCountry;
  PaddedText<4> DescCode;
  PaddedText<20> FixName;
  float Lat = 0;  // or a marker: the leg is not written
  float Lon = 0;
  float Freq = 0;
  float MagVar = 0;
};

// Legs of complete routes, every one written by the rearranging that sizes the table.
using RouteLegs = std::vector<ProcedureLeg, WrittenLater<ProcedureLeg>>;

// Lat of a leg without a position to show.
inline constexpr float NoFixMarker = -1000;
// Lat of a leg whose fix was not found or repeats the fix before it.
inline constexpr float SkipLegMarker = -2000;

struct DafifTables {
  // Magnetic variation grid, read by the stages that attach variations.
  geo::MagVarGrid MagVar;

  // Every working file is read a block at a time into this storage.
  ByteBuffer BlockStorage;

  // navaid.dat, in file order; NavaidLast = size - 1.
  std::vector<NavaidEntry> Navaids;
  std::vector<std::string> NavaidRegions;  // 4, as read, parallel to Navaids
  NavaidIndex NavaidLookup;
  // False when navaid.dat could not be read: the table is empty for want of
  // a file, and nothing is written from it.
  bool NavaidFileRead = false;
  std::int32_t NavaidLast() const { return static_cast<std::int32_t>(Navaids.size()) - 1; }

  // intersection.dat, in file order (the order FindIntersection relies on).
  std::vector<IntersectionEntry> IntersectionTable;
  // False when intersection.dat could not be read: nothing is written from
  // the empty table.
  bool IntersectionFileRead = false;
  std::int32_t IntersectionLast() const { return static_cast<std::int32_t>(IntersectionTable.size()) - 1; }

  // The intersection table split by OnAirway, each in its order.
  std::vector<AirwayPointEntry> AirwayPointTable;
  std::vector<FixEntry> FixTable;
  std::int32_t AirwayPointLast() const { return static_cast<std::int32_t>(AirwayPointTable.size()) - 1; }
  std::int32_t FixLast() const { return static_cast<std::int32_t>(FixTable.size()) - 1; }

  // airway.dat, in file order.
  std::vector<AirwaySegment> AirwaySegmentTable;
  bool AirwayFileRead = false;  // as IntersectionFileRead
  std::int32_t AirwaySegmentLast() const { return static_cast<std::int32_t>(AirwaySegmentTable.size()) - 1; }

  // Procedure legs of airport.dat, in file order: STARs and SIDs.
  std::vector<ProcedureLeg> StarLegs, SidLegs;
  bool AirportFileRead = false;  // as IntersectionFileRead
  std::int32_t StarLegLast() const { return static_cast<std::int32_t>(StarLegs.size()) - 1; }
  std::int32_t SidLegLast() const { return static_cast<std::int32_t>(SidLegs.size()) - 1; }

  // The legs joined into complete routes, route after route, and the index
  // of the first leg of each route.
  RouteLegs StarRoutes, SidRoutes;
  std::vector<std::int32_t> StarRouteStarts, SidRouteStarts;

  std::vector<MsaEntry> MsaTable;  // MSA count = size

  std::vector<AirspaceHeader> AirspaceTable;
  std::vector<LatLon> AirspacePoints;  // outline of the airspace in progress
};

}  // namespace kvt::dafif
