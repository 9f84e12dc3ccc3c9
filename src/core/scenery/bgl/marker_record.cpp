#include "scenery/bgl/marker_record.h"

#include "scenery/bgl/bgl_encodings.h"
#include "scenery/bgl/bgl_guard.h"
#include "scenery/bgl/bgl_read_context.h"
#include "scenery/kvt/marker_taxi_poly_records.h"
#include "scenery/scenery_tables.h"

namespace kvt::scenery {

namespace {
// 0 inner, 1 middle, any other value outer.
std::string MarkerKind(std::uint8_t type) { return type == 0 ? "IM" : type == 1 ? "MM" : "OM"; }
}  // namespace

void ReadMarkers(BglReadContext& ctx, std::size_t offset, std::uint32_t count, std::uint32_t /*size*/) {
  ByteCursor c(ctx.bytes);
  c.Seek(offset, "marker records");
  for (std::uint32_t i = 0; i < count; ++i) {
    CheckPoint(ctx);
    RecordHeader h = ReadRecordHeader(c, "marker record");  // its size is not used
    c.U8("marker record");
    std::uint8_t type = c.U8("marker record");
    std::int32_t lon = c.I32("marker record");
    std::int32_t lat = c.I32("marker record");
    std::int32_t altitude = c.I32("marker record");
    c.Skip(8, "marker record");  // identifier and region
    if (h.id != kMarkerRecordId) return;

    MarkerRecord r{MarkerKind(type), static_cast<float>(DecodeLat(lat)), static_cast<float>(DecodeLon(lon)),
                   FeetRounded(altitude)};
    if (ctx.tables.AcceptAirport) AppendMarker(ctx.dbs, ctx.record, r);
  }
}

}  // namespace kvt::scenery
