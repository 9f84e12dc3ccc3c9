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

#include "io/record_writer.h"
#include "scenery/scenery_tables.h"

namespace kvt::scenery {

// Airport.kvt header, 4 bytes: number of airport blocks - 1 (-1 when none).
struct AirportFileHeader {
  std::int32_t Last = -1;
};

inline constexpr std::size_t kAirportFileHeaderSize = 4;
inline constexpr std::size_t kAirportRecordSize = 216;
inline constexpr std::size_t kRunwayRecordSize = 48;
inline constexpr std::size_t kComRecordSize = 58;
inline constexpr std::size_t kParkingRecordSize = 29;
inline constexpr std::size_t kIlsRecordSize = 107;

void WriteAirportFileHeader(RecordWriter& out, const AirportFileHeader& header);
// 216 bytes: Index, Icao 5, Name 40, Country 40, State 40, City 40, Lat, Lon,
// AtisFreq, Elevation, FileName 15, RunwayCount, ComCount, IlsCount,
// ParkingCount. The lists are not part of it.
void WriteAirportRecord(RecordWriter& out, const AirportEntry& airport);
// 48 bytes.
void WriteRunwayRecord(RecordWriter& out, const RunwayEntry& runway);
// 58 bytes.
void WriteComRecord(RecordWriter& out, const ComEntry& com);
// 29 bytes.
void WriteParkingRecord(RecordWriter& out, const ParkingEntry& parking);
// 107 bytes, the same image in Airport.kvt and Ils.kvt.
void WriteIlsRecord(RecordWriter& out, const IlsEntry& ils);

}  // namespace kvt::scenery
