#include "readback/airport_db_decoder.h"

#include "readback/map_geometry.h"
#include "readback/record_reader.h"
#include "scenery/kvt/airport_ils_records.h"

namespace kvt::readback {

namespace {

using scenery::kAirportLayout, scenery::kRunwayLayout, scenery::kComLayout, scenery::kParkingLayout,
    scenery::kIlsLayout;

// An ILS of an airport is keyed by its runway end; one in Ils.kvt by its name.
void DecodeIls(ByteCursor& in, const std::string& parent, DecodedFile& out) {
  DecodeRecord(in, kIlsLayout, "ILS record", "ils", parent, out, [&](Record& r) {
    const std::string& ident = TextAt(r, FieldIndex(kIlsLayout, "Ident"));
    r.key = parent.empty() ? ident + " " + TextAt(r, FieldIndex(kIlsLayout, "Name"))
                           : parent + " ILS " + ident + " " + TextAt(r, FieldIndex(kIlsLayout, "RunwayEnd"));
    r.geometry = PointAt(F32At(r, FieldIndex(kIlsLayout, "Lat")), F32At(r, FieldIndex(kIlsLayout, "Lon")));
  });
}

std::int32_t Count(const Record& r, std::size_t field, std::size_t offset, const char* what) {
  const std::int64_t n = IntAt(r, field);
  if (n < 0) throw DecodeError(offset, std::string("negative ") + what + " count in the airport record");
  return static_cast<std::int32_t>(n);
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
    const std::size_t at = in.pos();
    ReadFields(in, kAirportLayout, "airport record", ap);
    const std::int32_t runways = Count(ap, FieldIndex(kAirportLayout, "RunwayCount"), at, "runway");
    const std::int32_t coms = Count(ap, FieldIndex(kAirportLayout, "ComCount"), at, "frequency");
    const std::int32_t ils = Count(ap, FieldIndex(kAirportLayout, "IlsCount"), at, "ILS");
    const std::int32_t parkings = Count(ap, FieldIndex(kAirportLayout, "ParkingCount"), at, "parking");
    const std::string icao = TextAt(ap, FieldIndex(kAirportLayout, "Icao"));
    ap.key = icao;
    ap.geometry = PointAt(F32At(ap, FieldIndex(kAirportLayout, "Lat")), F32At(ap, FieldIndex(kAirportLayout, "Lon")));
    out.records.push_back(std::move(ap));

    for (std::int32_t i = 0; i < runways; ++i) {
      DecodeRecord(in, kRunwayLayout, "runway record", "runway", icao, out, [&](Record& r) {
        constexpr auto& L = kRunwayLayout;
        r.key = icao + " RW " + TextAt(r, FieldIndex(L, "PrimaryEnd")) + "/" + TextAt(r, FieldIndex(L, "SecondaryEnd"));
        r.geometry = RunwayLine(F32At(r, FieldIndex(L, "Lat")), F32At(r, FieldIndex(L, "Lon")),
                                F32At(r, FieldIndex(L, "Heading")),
                                static_cast<std::int16_t>(IntAt(r, FieldIndex(L, "Length"))));
      });
    }
    for (std::int32_t i = 0; i < coms; ++i) {
      DecodeRecord(in, kComLayout, "frequency record", "frequency", icao, out, [&](Record& r) {
        constexpr auto& L = kComLayout;
        r.key = icao + " COM " + std::to_string(IntAt(r, FieldIndex(L, "ComType"))) + " " +
                ValueText(F32At(r, FieldIndex(L, "Freq"))) + " " + TextAt(r, FieldIndex(L, "Name"));
        r.geometry = PointAt(F32At(r, FieldIndex(L, "Lat")), F32At(r, FieldIndex(L, "Lon")));
      });
    }
    for (std::int32_t i = 0; i < parkings; ++i) {
      DecodeRecord(in, kParkingLayout, "parking record", "parking", icao, out, [&](Record& r) {
        constexpr auto& L = kParkingLayout;
        r.key = icao + " PARK " + std::to_string(IntAt(r, FieldIndex(L, "ParkName"))) + " " +
                std::to_string(IntAt(r, FieldIndex(L, "Number"))) + " " +
                std::to_string(IntAt(r, FieldIndex(L, "ParkType")));
        r.geometry = PointAt(F32At(r, FieldIndex(L, "Lat")), F32At(r, FieldIndex(L, "Lon")));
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
