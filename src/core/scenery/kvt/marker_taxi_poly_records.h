#pragma once
// Record images of the three databases written while the scenery is read:
// Marker.kvt, Taxi.kvt and Poly.kvt. No headers; plain sequences of records.
#include <cstdint>
#include <string>

#include "io/record_layout.h"
#include "io/record_writer.h"
#include "scenery/short_text.h"

namespace kvt {
struct AirportDatabases;
}

namespace kvt::scenery {

// Marker.kvt record, 14 bytes.
struct MarkerRecord {
  std::string Kind;  // text 2: "IM", "MM" or "OM"
  float Lat = 0;
  float Lon = 0;
  std::int32_t Elevation = 0;  // feet
};
inline constexpr auto kMarkerLayout =
    MakeLayout(field::Text("Kind", 2), field::F32("Lat"), field::F32("Lon"), field::I32("Elevation"));
inline constexpr std::size_t kMarkerRecordSize = RecordSize(kMarkerLayout);
static_assert(kMarkerRecordSize == 14);
void WriteMarkerRecord(RecordWriter& w, const MarkerRecord& r);

// One taxiway path; also the Taxi.kvt record, 26 bytes.
struct TaxiPathEntry {
  float StartLat = 0;
  float StartLon = 0;
  float EndLat = 0;
  float EndLon = 0;
  ShortText<8> Name = "";  // text 8, blank when none
  std::uint8_t NameIndex = 0;
  std::uint8_t PathType = 0;
};
inline constexpr auto kTaxiLayout =
    MakeLayout(field::F32("StartLat"), field::F32("StartLon"), field::F32("EndLat"), field::F32("EndLon"),
               field::Text("Name", 8), field::U8("NameIndex"), field::U8("PathType"));
inline constexpr std::size_t kTaxiRecordSize = RecordSize(kTaxiLayout);
static_assert(kTaxiRecordSize == 26);
void WriteTaxiRecord(RecordWriter& w, const TaxiPathEntry& r);

// Poly.kvt record, one per polygon vertex, 16 bytes.
struct PolyRecord {
  std::string Kind;         // text 1: "M" first vertex, "L" the others
  std::int32_t Number = 0;  // polygon number
  float Lat = 0;
  float Lon = 0;
  std::int16_t Zero = 0;
  std::string Tag = "P";  // text 1
};
inline constexpr auto kPolyLayout = MakeLayout(field::Text("Kind", 1), field::I32("Number"), field::F32("Lat"),
                                               field::F32("Lon"), field::I16("Zero"), field::Text("Tag", 1));
inline constexpr std::size_t kPolyRecordSize = RecordSize(kPolyLayout);
static_assert(kPolyRecordSize == 16);
void WritePolyRecord(RecordWriter& w, const PolyRecord& r);

// Append one record to its open database and count it.
void AppendMarker(AirportDatabases& dbs, RecordWriter& w, const MarkerRecord& r);
void AppendTaxiPath(AirportDatabases& dbs, RecordWriter& w, const TaxiPathEntry& r);
void AppendPolyVertex(AirportDatabases& dbs, RecordWriter& w, const PolyRecord& r);

}  // namespace kvt::scenery
