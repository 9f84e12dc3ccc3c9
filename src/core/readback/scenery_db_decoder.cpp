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
template <typename ReadOne>
void DecodePlaceTable(std::span<const std::uint8_t> bytes, DecodedFile& out, std::size_t size, const char* kind,
                      ReadOne read_one) {
  ByteCursor in(bytes);
  in.Skip(scenery::kPlaceTableHeaderSize, "table header");
  DecodeEachRecord(in, size, "place record", kind, out, read_one);
}

}  // namespace

void DecodeMarkerDb(std::span<const std::uint8_t> bytes, DecodedFile& out) {
  ByteCursor in(bytes);
  DecodeEachRecord(in, scenery::kMarkerRecordSize, "marker record", "marker", out, [](RecordReader& f, Record& r) {
    f.Text("Kind", 2);
    float lat = f.F32("Lat");
    float lon = f.F32("Lon");
    f.I32("Elevation");
    r.key = ContentKey(r);
    r.geometry = PointAt(lat, lon);
  });
}

void DecodeTaxiDb(std::span<const std::uint8_t> bytes, DecodedFile& out) {
  ByteCursor in(bytes);
  DecodeEachRecord(in, scenery::kTaxiRecordSize, "taxiway record", "taxiway", out, [](RecordReader& f, Record& r) {
    float lat1 = f.F32("StartLat");
    float lon1 = f.F32("StartLon");
    float lat2 = f.F32("EndLat");
    float lon2 = f.F32("EndLon");
    f.Text("Name", 8);
    f.U8("NameIndex");
    f.U8("PathType");
    r.key = ContentKey(r);
    r.geometry = LineBetween({lat1, lon1}, {lat2, lon2});
  });
}

void DecodePolyDb(std::span<const std::uint8_t> bytes, DecodedFile& out) {
  ByteCursor in(bytes);
  std::size_t outline = 0;  // the record that carries the polygon in progress
  bool open = false;
  std::int64_t vertex = 0;
  // An outline and its vertices are handed over when the next outline starts.
  auto vertex_fields = [&](RecordReader& f, Record& r) {
    std::string kind = f.Text("Kind", 1);
    std::int32_t number = f.I32("Number");
    float lat = f.F32("Lat");
    float lon = f.F32("Lon");
    f.I16("Zero");
    f.Text("Tag", 1);
    std::string polygon = "POLY " + std::to_string(number);
    if (kind == "M" || !open || out.records[outline].key != polygon) {
      HandOver(out);
      outline = out.records.size();
      open = true;
      vertex = 0;
      r.geometry = {Geometry::Type::Polygon, {{lat, lon}}};
      r.outline_kind = "polygon";
      for (const Field& field : r.fields)
        if (field.name == "Number" || field.name == "Tag") r.outline_fields.push_back(field);
    } else {
      r.parent = polygon;
      r.vertex_only = true;
      out.records[outline].geometry.points.push_back({lat, lon});
    }
    r.key = vertex == 0 ? polygon : polygon + " " + std::to_string(vertex);
    ++vertex;
  };
  while (in.left() > 0)
    DecodeRecord(in, scenery::kPolyRecordSize, "polygon vertex record", "vertex", {}, out, vertex_fields);
}

void DecodeRegionDb(std::span<const std::uint8_t> bytes, DecodedFile& out) {
  ByteCursor in(bytes);
  DecodeEachRecord(in, scenery::kRegionRecordSize, "region record", "region", out, [](RecordReader& f, Record& r) {
    f.I32("Number");
    r.key = f.Text("Name", 30);
  });
}

void DecodeCountryDb(std::span<const std::uint8_t> bytes, DecodedFile& out) {
  DecodePlaceTable(bytes, out, scenery::kCountryRecordSize, "country", [](RecordReader& f, Record& r) {
    r.key = f.Text("Country", 40);
    f.Text("Region", 30);
  });
}

void DecodeStateDb(std::span<const std::uint8_t> bytes, DecodedFile& out) {
  DecodePlaceTable(bytes, out, scenery::kStateRecordSize, "state", [](RecordReader& f, Record& r) {
    std::string state = f.Text("State", 40);
    r.key = state + ", " + f.Text("Country", 40);
  });
}

void DecodeCityDb(std::span<const std::uint8_t> bytes, DecodedFile& out) {
  DecodePlaceTable(bytes, out, scenery::kCityRecordSize, "city", [](RecordReader& f, Record& r) {
    std::string city = f.Text("City", 40);
    std::string state = f.Text("State", 40);
    r.key = city + ", " + state + ", " + f.Text("Country", 40);
  });
}

}  // namespace kvt::readback
