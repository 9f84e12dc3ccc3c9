#include "scenery/bgl/polygon_subrecord.h"

#include "io/byte_cursor.h"
#include "scenery/bgl/bgl_encodings.h"
#include "scenery/bgl/bgl_guard.h"
#include "scenery/bgl/bgl_read_context.h"
#include "scenery/kvt/marker_taxi_poly_records.h"
#include "scenery/scenery_tables.h"

namespace kvt::scenery {

void ReadPolygon(BglReadContext& ctx, ByteCursor& body, const RecordHeader& sub, std::size_t parent_end) {
  SceneryTables& t = ctx.tables;
  body.U8("polygon subrecord");
  std::int32_t vertices = ReadCount16(ctx, body, "polygon vertex count");
  // Counts every polygon read, written or not.
  ++t.PolygonCount;
  for (std::int32_t k = 0; k < vertices; ++k) {
    std::int32_t lon = body.I32("polygon vertex");
    std::int32_t lat = body.I32("polygon vertex");
    if (!t.AcceptAirport) continue;
    PolyRecord r{std::string(k == 0 ? "M" : "L"), t.PolygonCount, static_cast<float>(DecodeLat(lat)),
                 static_cast<float>(DecodeLon(lon))};
    AppendPolyVertex(ctx.dbs, ctx.record, r);
  }
  // The rest of the body is not used; it is passed over by the size, which
  // must then stay inside the airport record. Vertices that reach past the
  // size leave nothing to pass over.
  if (body.pos() < sub.end()) SkipRecord(body, sub, parent_end, "polygon subrecord");
}

}  // namespace kvt::scenery
