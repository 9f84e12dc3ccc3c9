#include "scenery/kvt/airport_writer.h"

#include <algorithm>

#include "scenery/field_image.h"
#include "scenery/kvt/airport_databases.h"
#include "scenery/kvt/airport_ils_records.h"
#include "scenery/list_counts.h"

namespace kvt::scenery {

namespace {

// Written in parts: a buffer the size of the database would be fresh memory.
constexpr std::size_t kFlushSize = 64 * 1024;

// The first byte of FieldImage(a.Icao, kIcaoWidth), read where it stands.
bool IsMerged(const AirportEntry& a) { return a.Icao && !a.Icao->empty() && a.Icao->front() == '#'; }

// The counts in the record always match the records that follow it.
void ClampCounts(AirportEntry& a) {
  a.RunwayCount = static_cast<std::int32_t>(UsedCount(a.RunwayCount, a.Runways.size()));
  a.ComCount = static_cast<std::int32_t>(UsedCount(a.ComCount, a.Coms.size()));
  a.IlsCount = static_cast<std::int32_t>(UsedCount(a.IlsCount, a.IlsList.size()));
  a.ParkingCount = static_cast<std::int32_t>(UsedCount(a.ParkingCount, a.Parkings.size()));
}

// The bytes WriteBlock appends for `a`.
std::size_t BlockSize(const AirportEntry& a) {
  return kAirportRecordSize + UsedCount(a.RunwayCount, a.Runways.size()) * kRunwayRecordSize +
         UsedCount(a.ComCount, a.Coms.size()) * kComRecordSize +
         UsedCount(a.ParkingCount, a.Parkings.size()) * kParkingRecordSize +
         UsedCount(a.IlsCount, a.IlsList.size()) * kIlsRecordSize;
}

void WriteBlock(RecordWriter& out, AirportEntry& a) {
  ClampCounts(a);
  WriteAirportRecord(out, a);
  for (std::size_t i = 0; i < UsedCount(a.RunwayCount, a.Runways.size()); ++i) WriteRunwayRecord(out, a.Runways[i]);
  for (std::size_t i = 0; i < UsedCount(a.ComCount, a.Coms.size()); ++i) WriteComRecord(out, a.Coms[i]);
  for (std::size_t i = 0; i < UsedCount(a.ParkingCount, a.Parkings.size()); ++i) WriteParkingRecord(out, a.Parkings[i]);
  for (std::size_t i = 0; i < UsedCount(a.IlsCount, a.IlsList.size()); ++i) WriteIlsRecord(out, a.IlsList[i]);
}

}  // namespace

void WriteAirports2File(SceneryTables& t, OutFile& airport_db, Progress& /*ui*/) {
  auto& airports = t.AirportTable;
  OutFile& file = airport_db;

  std::int32_t written = 0;
  std::size_t largest = 0;
  for (const AirportEntry& a : airports) {
    if (IsMerged(a)) continue;
    ++written;
    largest = std::max(largest, BlockSize(a));
  }

  // Room for the fullest part from the start, so the buffer never grows.
  RecordWriter out;
  out.Reserve(kFlushSize + largest);
  WriteAirportFileHeader(out, {written - 1});
  std::int32_t number = 0;
  for (AirportEntry& a : airports) {
    if (IsMerged(a)) continue;
    a.Index = number++;
    WriteBlock(out, a);
    if (out.size() >= kFlushSize) {
      file.Write(out);
      out.clear();
      if (file.failed()) return;  // a write error ends the stage
    }
  }
  file.Write(out);
}

}  // namespace kvt::scenery
