#include "readback/airport_db_decoder.h"

#include "readback/map_geometry.h"
#include "readback/record_reader.h"
#include "scenery/kvt/airport_ils_records.h"

namespace kvt::readback {

namespace {

using scenery::kAirportRecordSize, scenery::kRunwayRecordSize, scenery::kComRecordSize, scenery::kParkingRecordSize,
    scenery::kIlsRecordSize;

// An ILS of an airport is keyed by its runway end; one in Ils.kvt by its name.
void DecodeIls(ByteCursor& in, const std::string& parent, DecodedFile& out) {
  DecodeRecord(in, kIlsRecordSize, "ILS record", "ils", parent, out, [&](RecordReader& f, Record& r) {
    f.I32("Link", true);
    std::string ident = f.Text("Ident", 5);
    std::string name = f.Text("Name", 40);
    f.Text("Spare", 5);
    float lat = f.F32("Lat");
    float lon = f.F32("Lon");
    f.F32("GsLat");
    f.F32("GsLon");
    f.F32("GsPitch");
    f.F32("Freq");
    f.F32("LocHeading");
    f.I32("Elevation");
    f.Text("FileName", 15);
    std::string end = f.Text("RunwayEnd", 5);
    f.Text("Kind", 1);
    r.key = parent.empty() ? ident + " " + name : parent + " ILS " + ident + " " + end;
    r.geometry = PointAt(lat, lon);
  });
}

std::int32_t Count(std::int32_t n, std::size_t offset, const char* what) {
  if (n < 0) throw DecodeError(offset, std::string("negative ") + what + " count in the airport record");
  return n;
}

}  // namespace

void DecodeAirportDb(std::span<const std::uint8_t> bytes, DecodedFile& out) {
  ByteCursor in(bytes);
  std::int32_t last = in.I32("Airport.kvt header");
  if (last < -1) throw DecodeError(0, "airport count below zero in the header");
  for (std::int64_t a = 0; a <= last; ++a) {
    HandOver(out);
    Record ap;
    ap.kind = "airport";
    RecordReader f(in, kAirportRecordSize, "airport record", ap);
    f.I32("Index", true);
    std::string icao = f.Text("Icao", 5);
    f.Text("Name", 40);
    f.Text("Country", 40);
    f.Text("State", 40);
    f.Text("City", 40);
    float lat = f.F32("Lat");
    float lon = f.F32("Lon");
    f.F32("AtisFreq");
    f.I32("Elevation");
    f.Text("FileName", 15);
    std::int32_t runways = Count(f.I32("RunwayCount"), f.offset(), "runway");
    std::int32_t coms = Count(f.I32("ComCount"), f.offset(), "frequency");
    std::int32_t ils = Count(f.I32("IlsCount"), f.offset(), "ILS");
    std::int32_t parkings = Count(f.I32("ParkingCount"), f.offset(), "parking");
    ap.key = icao;
    ap.geometry = PointAt(lat, lon);
    out.records.push_back(std::move(ap));

    for (std::int32_t i = 0; i < runways; ++i) {
      DecodeRecord(in, kRunwayRecordSize, "runway record", "runway", icao, out, [&](RecordReader& rf, Record& r) {
        rf.Text("Icao", 5);
        std::string primary = rf.Text("PrimaryEnd", 5);
        std::string secondary = rf.Text("SecondaryEnd", 5);
        float rlat = rf.F32("Lat");
        float rlon = rf.F32("Lon");
        float heading = rf.F32("Heading");
        rf.I32("Elevation");
        std::int16_t length = rf.I16("Length");
        rf.I16("Width");
        rf.I16("Surface");
        rf.Text("PrimaryIls", 5);
        rf.Text("SecondaryIls", 5);
        rf.Text("Kind", 1);
        r.key = icao + " RW " + primary + "/" + secondary;
        r.geometry = RunwayLine(rlat, rlon, heading, length);
      });
    }
    for (std::int32_t i = 0; i < coms; ++i) {
      DecodeRecord(in, kComRecordSize, "frequency record", "frequency", icao, out, [&](RecordReader& cf, Record& r) {
        cf.Text("Icao", 5);
        std::string name = cf.Text("Name", 40);
        float clat = cf.F32("Lat");
        float clon = cf.F32("Lon");
        float freq = cf.F32("Freq");
        std::uint8_t type = cf.U8("ComType");
        r.key = icao + " COM " + std::to_string(type) + " " + ValueText(freq) + " " + name;
        r.geometry = PointAt(clat, clon);
      });
    }
    for (std::int32_t i = 0; i < parkings; ++i) {
      DecodeRecord(in, kParkingRecordSize, "parking record", "parking", icao, out, [&](RecordReader& pf, Record& r) {
        pf.Text("Icao", 5);
        float plat = pf.F32("Lat");
        float plon = pf.F32("Lon");
        std::int32_t number = pf.I32("Number");
        std::int32_t type = pf.I32("ParkType");
        std::int32_t name = pf.I32("ParkName");
        pf.F32("Heading");
        r.key = icao + " PARK " + std::to_string(name) + " " + std::to_string(number) + " " + std::to_string(type);
        r.geometry = PointAt(plat, plon);
      });
    }
    for (std::int32_t i = 0; i < ils; ++i) DecodeIls(in, icao, out);
  }
  if (in.left() != 0)
    throw DecodeError(in.pos(), std::to_string(in.left()) + " bytes after the last of the " +
                                    std::to_string(static_cast<std::int64_t>(last) + 1) +
                                    " airports the header counts");
}

void DecodeIlsDb(std::span<const std::uint8_t> bytes, DecodedFile& out) {
  ByteCursor in(bytes);
  while (in.left() > 0) {
    HandOver(out);
    DecodeIls(in, "", out);
  }
}

}  // namespace kvt::readback
