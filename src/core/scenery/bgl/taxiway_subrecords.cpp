#include "scenery/bgl/taxiway_subrecords.h"

#include <string_view>

#include "io/byte_cursor.h"
#include "io/text.h"
#include "scenery/bgl/bgl_encodings.h"
#include "scenery/bgl/bgl_guard.h"
#include "scenery/bgl/bgl_read_context.h"
#include "scenery/kvt/airport_databases.h"
#include "scenery/kvt/marker_taxi_poly_records.h"
#include "scenery/scenery_tables.h"

namespace kvt::scenery {

namespace {

constexpr std::uint16_t kTaxiNamesId = 0x1D;
constexpr std::size_t kPointSize = 12;  // flags, longitude, latitude
constexpr std::size_t kPathSize = 20;
constexpr std::size_t kNameSize = 8;
constexpr std::uint8_t kPathTypeNotWritten1 = 3;
constexpr std::uint8_t kPathTypeNotWritten2 = 0x63;

// A point of TaxiPoints, or none for an index outside it.
const TaxiPoint* PointAt(const std::vector<TaxiPoint>& points, std::int32_t index) {
  if (index < 0 || static_cast<std::size_t>(index) >= points.size()) return nullptr;
  return &points[static_cast<std::size_t>(index)];
}

}  // namespace

void ReadTaxiPoints(BglReadContext& ctx, ByteCursor& body) {
  auto& points = ctx.tables.TaxiPoints;
  std::int32_t n = ReadCount16(ctx, body, "taxiway points count");
  points.assign(static_cast<std::size_t>(n), TaxiPoint{});
  for (auto& p : points) {
    std::int32_t lon = 0, lat = 0;
    if (body.left() >= kPointSize) {
      // One bounds check per point; a fault, below, names its field.
      const std::uint8_t* b = body.Bytes(kPointSize, "taxiway point").data();
      lon = static_cast<std::int32_t>(LoadU32(b + 4));
      lat = static_cast<std::int32_t>(LoadU32(b + 8));
    } else {
      body.Skip(4, "taxiway point");
      lon = body.I32("taxiway point");
      lat = body.I32("taxiway point");
    }
    p.Lon = static_cast<float>(DecodeLon(lon));
    p.Lat = static_cast<float>(DecodeLat(lat));
  }
}

bool ReadTaxiNames(BglReadContext& ctx, ByteCursor& c, std::vector<ShortText<8>>& names) {
  // The header is read even past the airport record's end (it is then the
  // next record's and is given back); at the file's end there is none.
  if (c.left() < kRecordHeaderSize) return false;
  RecordHeader h = ReadRecordHeader(c, "taxiway names subrecord");
  if (h.id != kTaxiNamesId) {
    c.Seek(h.start);  // the airport walk reads this header again
    return false;
  }
  // The count and the names are read as the count says, also past the
  // subrecord's declared size; the walk goes on where they end.
  std::int32_t m = ReadCount16(ctx, c, "taxiway names count");
  names.clear();
  for (std::int32_t k = 0; k < m; ++k) {
    names.emplace_back(Trim(SubrecordTextIn(c.Bytes(kNameSize, "taxiway name"), ctx.text_room)));
  }
  return true;
}

void ReadTaxiPaths(BglReadContext& ctx, ByteCursor& body) {
  SceneryTables& t = ctx.tables;
  std::int32_t n = ReadCount16(ctx, body, "taxiway paths count");
  std::vector<TaxiPathEntry>& paths = ctx.taxi_paths;
  paths.assign(static_cast<std::size_t>(n), TaxiPathEntry{});
  for (auto& path : paths) {
    std::int16_t start = 0;
    std::uint8_t end_low = 0, end_high = 0;
    if (body.left() >= kPathSize) {
      const std::uint8_t* b = body.Bytes(kPathSize, "taxiway path").data();
      start = static_cast<std::int16_t>(LoadU16(b));
      end_low = b[2];
      end_high = b[3];
      path.PathType = b[4];
      path.NameIndex = b[5];
    } else {
      start = body.I16("taxiway path");
      end_low = body.U8("taxiway path");
      end_high = body.U8("taxiway path");
      path.PathType = body.U8("taxiway path");
      path.NameIndex = body.U8("taxiway path");
      body.Skip(14, "taxiway path");
    }
    std::int32_t end = end_low + 256 * (end_high & 0x0F);
    // An end outside the points keeps its coordinates at 0.
    if (const TaxiPoint* p = PointAt(t.TaxiPoints, start)) {
      path.StartLat = p->Lat;
      path.StartLon = p->Lon;
    }
    if (const TaxiPoint* p = PointAt(t.TaxiPoints, end)) {
      path.EndLat = p->Lat;
      path.EndLon = p->Lon;
    }
  }

  std::vector<ShortText<8>>& names = ctx.taxi_names;
  if (ReadTaxiNames(ctx, body, names)) {
    for (auto& path : paths)
      if (path.NameIndex < names.size()) path.Name = names[path.NameIndex];
  }

  if (!t.AcceptAirport) return;
  // The airport's paths in one write.
  ctx.record.clear();
  std::int32_t written = 0;
  for (const auto& path : paths) {
    if (path.PathType == kPathTypeNotWritten1 || path.PathType == kPathTypeNotWritten2) continue;
    WriteTaxiRecord(ctx.record, path);
    ++written;
  }
  if (written == 0) return;
  ctx.dbs[kTaxi].Write(ctx.record);
  ctx.dbs.taxi_count += written;
}

}  // namespace kvt::scenery
