#include "scenery/bgl/polygon_subrecord.h"

#include "io/byte_cursor.h"
#include "scenery/bgl/bgl_encodings.h"
#include "scenery/bgl/bgl_guard.h"
#include "scenery/bgl/bgl_read_context.h"
#include "scenery/kvt/airport_databases.h"
#include "scenery/kvt/marker_taxi_poly_records.h"
#include "scenery/scenery_tables.h"

namespace kvt::scenery {

void ReadPolygon(BglReadContext& ctx, ByteCursor& body, const RecordHeader& sub, std::size_t parent_end) {
  SceneryTables& t = ctx.tables;
  body.U8("polygon subrecord");
  std::int32_t vertices = ReadCount16(ctx, body, "polygon vertex count");
  // Counts every polygon read, written or not.
  ++t.PolygonCount;
  // The polygon's vertices in one write; those before a fault still go out.
  ctx.record.clear();
  std::int32_t written = 0;
  auto write_out = [&] {
    if (written == 0) return;
    ctx.dbs[kPoly].Write(ctx.record);
    ctx.dbs.poly_count += written;
  };
  PolyRecord r{"M", t.PolygonCount, 0, 0};
  try {
    for (std::int32_t k = 0; k < vertices; ++k) {
      std::int32_t lon = 0, lat = 0;
      if (body.left() >= 8) {
        // One bounds check per vertex; a fault, below, names its field.
        const std::uint8_t* b = body.Bytes(8, "polygon vertex").data();
        lon = static_cast<std::int32_t>(LoadU32(b));
        lat = static_cast<std::int32_t>(LoadU32(b + 4));
      } else {
        lon = body.I32("polygon vertex");
        lat = body.I32("polygon vertex");
      }
      if (!t.AcceptAirport) continue;
      if (k == 1) r.Kind = "L";
      r.Lat = static_cast<float>(DecodeLat(lat));
      r.Lon = static_cast<float>(DecodeLon(lon));
      WritePolyRecord(ctx.record, r);
      ++written;
    }
  } catch (...) {
    write_out();
    throw;
  }
  write_out();
  // The rest of the body is not used; it is passed over by the size, which
  // must then stay inside the airport record. Vertices that reach past the
  // size leave nothing to pass over.
  if (body.pos() < sub.end()) SkipRecord(body, sub, parent_end, "polygon subrecord");
}

}  // namespace kvt::scenery
