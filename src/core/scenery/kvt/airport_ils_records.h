#pragma once
// Record images of Airport.kvt and Ils.kvt. The records are the table
// entries themselves; each writer appends one record field by field.
//
// Airport.kvt: a header, then per airport one airport record followed by
// its runway, frequency, parking and ILS records (in that order, while the
// counts stand in the airport record as runways, frequencies, ILS, parking).
// Ils.kvt: ILS records only, no header.
#include <cstddef>
#include <cstdint>

#include "io/record_layout.h"
#include "io/record_writer.h"
#include "scenery/field_image.h"
#include "scenery/scenery_tables.h"

namespace kvt::scenery {

// Airport.kvt header, 4 bytes: number of airport blocks - 1 (-1 when none).
struct AirportFileHeader {
  std::int32_t Last = -1;
};
inline constexpr auto kAirportFileHeaderLayout = MakeLayout(field::I32("Last"));

// The lists are not part of it.
inline constexpr auto kAirportLayout =
    MakeLayout(field::Ordinal("Index"), field::Text("Icao", kIcaoWidth), field::Text("Name", kNameWidth),
               field::Text("Country", kNameWidth), field::Text("State", kNameWidth), field::Text("City", kNameWidth),
               field::F32("Lat"), field::F32("Lon"), field::F32("AtisFreq"), field::I32("Elevation"),
               field::Text("FileName", kFileNameWidth), field::I32("RunwayCount"), field::I32("ComCount"),
               field::I32("IlsCount"), field::I32("ParkingCount"));

inline constexpr auto kRunwayLayout = MakeLayout(
    field::Text("Icao", kIcaoWidth), field::Text("PrimaryEnd", kRunwayEndWidth),
    field::Text("SecondaryEnd", kRunwayEndWidth), field::F32("Lat"), field::F32("Lon"), field::F32("Heading"),
    field::I32("Elevation"), field::I16("Length"), field::I16("Width"), field::I16("Surface"),
    field::Text("PrimaryIls", kIlsIdentWidth), field::Text("SecondaryIls", kIlsIdentWidth), field::Text("Kind", 1));

inline constexpr auto kComLayout =
    MakeLayout(field::Text("Icao", kIcaoWidth), field::Text("Name", kNameWidth), field::F32("Lat"), field::F32("Lon"),
               field::F32("Freq"), field::U8("ComType"));

inline constexpr auto kParkingLayout =
    MakeLayout(field::Text("Icao", kIcaoWidth), field::F32("Lat"), field::F32("Lon"), field::I32("Number"),
               field::I32("ParkType"), field::I32("ParkName"), field::F32("Heading"));

// The same image in Airport.kvt and Ils.kvt.
inline constexpr auto kIlsLayout = MakeLayout(
    field::Ordinal("Link"), field::Text("Ident", kIlsIdentWidth), field::Text("Name", kNameWidth),
    field::Text("Spare", 5), field::F32("Lat"), field::F32("Lon"), field::F32("GsLat"), field::F32("GsLon"),
    field::F32("GsPitch"), field::F32("Freq"), field::F32("LocHeading"), field::I32("Elevation"),
    field::Text("FileName", kFileNameWidth), field::Text("RunwayEnd", kRunwayEndWidth), field::Text("Kind", 1));

inline constexpr std::size_t kAirportRecordSize = RecordSize(kAirportLayout);
inline constexpr std::size_t kRunwayRecordSize = RecordSize(kRunwayLayout);
inline constexpr std::size_t kComRecordSize = RecordSize(kComLayout);
inline constexpr std::size_t kParkingRecordSize = RecordSize(kParkingLayout);
inline constexpr std::size_t kIlsRecordSize = RecordSize(kIlsLayout);
static_assert(kAirportRecordSize == 216 && kRunwayRecordSize == 48 && kComRecordSize == 58 &&
              kParkingRecordSize == 29 && kIlsRecordSize == 107);

void WriteAirportFileHeader(RecordWriter& out, const AirportFileHeader& header);
void WriteAirportRecord(RecordWriter& out, const AirportEntry& airport);
void WriteRunwayRecord(RecordWriter& out, const RunwayEntry& runway);
void WriteComRecord(RecordWriter& out, const ComEntry& com);
void WriteParkingRecord(RecordWriter& out, const ParkingEntry& parking);
void WriteIlsRecord(RecordWriter& out, const IlsEntry& ils);

}  // namespace kvt::scenery
