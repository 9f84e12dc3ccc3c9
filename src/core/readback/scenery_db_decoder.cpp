#include "readback/scenery_db_decoder.h"

#include "readback/map_geometry.h"
#include "readback/record_reader.h"
#include "scenery/kvt/marker_taxi_poly_records.h"
#include "scenery/kvt/region_records.h"

namespace kvt::readback {

namespace {

// Records without a natural key are keyed by all they hold: a change shows
// as one removed and one added record.
std::string ContentKey(const Record& r) {
  std::string key;
  for (const Field& f : r.fields) {
    if (!key.empty()) key += ' ';
    key += ValueText(f.value);
  }
  return key;
}

// Country, State and City: a 4-byte header, then records to the end. The
// header is not a record count everywhere (City.kvt holds the airport
// table's last index), so the file's length decides.
template <std::size_t N, typename Finish>
void DecodePlaceTable(std::span<const std::uint8_t> bytes, DecodedFile& out, const RecordLayout<N>& layout,
                      const char* kind, Finish finish) {
  ByteCursor in(bytes);
  in.Skip(scenery::kPlaceTableHeaderSize, "table header");
  DecodeEachRecord(in, layout, "place record", kind, out, finish);
}

}  // namespace

void DecodeMarkerDb(std::span<const std::uint8_t> bytes, DecodedFile& out) {
  constexpr auto& L = scenery::kMarkerLayout;
  ByteCursor in(bytes);
  DecodeEachRecord(in, L, "marker record", "marker", out, [](Record& r) {
    r.key = ContentKey(r);
    r.geometry = PointAt(F32At(r, FieldIndex(L, "Lat")), F32At(r, FieldIndex(L, "Lon")));
  });
}

void DecodeTaxiDb(std::span<const std::uint8_t> bytes, DecodedFile& out) {
  constexpr auto& L = scenery::kTaxiLayout;
  ByteCursor in(bytes);
  DecodeEachRecord(in, L, "taxiway record", "taxiway", out, [](Record& r) {
    r.key = ContentKey(r);
    r.geometry = LineBetween({F32At(r, FieldIndex(L, "StartLat")), F32At(r, FieldIndex(L, "StartLon"))},
                             {F32At(r, FieldIndex(L, "EndLat")), F32At(r, FieldIndex(L, "EndLon"))});
  });
}

void DecodePolyDb(std::span<const std::uint8_t> bytes, DecodedFile& out) {
  constexpr auto& L = scenery::kPolyLayout;
  ByteCursor in(bytes);
  std::size_t outline = 0;  // the record that carries the polygon in progress
  bool open = false;
  std::int64_t vertex = 0;
  // An outline and its vertices are handed over when the next outline starts.
  auto vertex_fields = [&](Record& r) {
    const float lat = F32At(r, FieldIndex(L, "Lat"));
    const float lon = F32At(r, FieldIndex(L, "Lon"));
    std::string polygon = "POLY " + std::to_string(IntAt(r, FieldIndex(L, "Number")));
    if (TextAt(r, FieldIndex(L, "Kind")) == "M" || !open || out.records[outline].key != polygon) {
      HandOver(out);
      outline = out.records.size();
      open = true;
      vertex = 0;
      r.geometry = {Geometry::Type::Polygon, {{lat, lon}}};
      r.outline_kind = "polygon";
      r.outline_fields = {r.fields[FieldIndex(L, "Number")], r.fields[FieldIndex(L, "Tag")]};
    } else {
      r.parent = polygon;
      r.vertex_only = true;
      out.records[outline].geometry.points.push_back({lat, lon});
    }
    r.key = vertex == 0 ? polygon : polygon + " " + std::to_string(vertex);
    ++vertex;
  };
  while (in.left() > 0) DecodeRecord(in, L, "polygon vertex record", "vertex", {}, out, vertex_fields);
}

void DecodeRegionDb(std::span<const std::uint8_t> bytes, DecodedFile& out) {
  constexpr auto& L = scenery::kRegionLayout;
  ByteCursor in(bytes);
  DecodeEachRecord(in, L, "region record", "region", out, [](Record& r) { r.key = TextAt(r, FieldIndex(L, "Name")); });
}

void DecodeCountryDb(std::span<const std::uint8_t> bytes, DecodedFile& out) {
  constexpr auto& L = scenery::kCountryLayout;
  DecodePlaceTable(bytes, out, L, "country", [](Record& r) { r.key = TextAt(r, FieldIndex(L, "Country")); });
}

void DecodeStateDb(std::span<const std::uint8_t> bytes, DecodedFile& out) {
  constexpr auto& L = scenery::kStateLayout;
  DecodePlaceTable(bytes, out, L, "state", [](Record& r) {
    r.key = TextAt(r, FieldIndex(L, "State")) + ", " + TextAt(r, FieldIndex(L, "Country"));
  });
}

void DecodeCityDb(std::span<const std::uint8_t> bytes, DecodedFile& out) {
  constexpr auto& L = scenery::kCityLayout;
  DecodePlaceTable(bytes, out, L, "city", [](Record& r) {
    r.key = TextAt(r, FieldIndex(L, "City")) + ", " + TextAt(r, FieldIndex(L, "State")) + ", " +
            TextAt(r, FieldIndex(L, "Country"));
  });
}

}  // namespace kvt::readback
