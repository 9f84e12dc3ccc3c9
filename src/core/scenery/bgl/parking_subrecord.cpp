#include "scenery/bgl/parking_subrecord.h"

#include <algorithm>
#include <bit>

#include "io/byte_cursor.h"
#include "scenery/bgl/bgl_encodings.h"
#include "scenery/bgl/bgl_guard.h"
#include "scenery/bgl/bgl_read_context.h"
#include "scenery/scenery_tables.h"

namespace kvt::scenery {

namespace {
constexpr std::size_t kSpotSize = 20;  // flags, radius, heading, longitude, latitude
}

void ReadParkings(BglReadContext& ctx, ByteCursor& body) {
  std::int32_t n = ReadCount16(ctx, body, "parking count");
  AirportEntry* airport = ctx.entry < 0 ? nullptr : &ctx.tables.AirportTable[static_cast<std::size_t>(ctx.entry)];
  const ShortText<5> icao = FieldText(ctx.tables.CurrentIcao, 5);
  // Room for the spots of the airport's first list; a spot takes at least
  // 20 bytes, so a count the body cannot hold reserves no more than it can.
  if (airport != nullptr && airport->Parkings.empty())
    airport->Parkings.reserve(std::min<std::size_t>(static_cast<std::size_t>(n), body.left() / kSpotSize));
  for (std::int32_t k = 0; k < n; ++k) {
    std::uint32_t flags = 0;
    float heading = 0;
    std::int32_t lon = 0, lat = 0;
    if (body.left() >= kSpotSize) {
      // The spot's fixed part under one bounds check; lists hold hundreds.
      const std::uint8_t* p = body.Bytes(kSpotSize, "parking spot").data();
      flags = LoadU32(p);
      heading = std::bit_cast<float>(LoadU32(p + 8));
      lon = static_cast<std::int32_t>(LoadU32(p + 12));
      lat = static_cast<std::int32_t>(LoadU32(p + 16));
    } else {
      // Cut short: read field by field, so the fault names the field it stops at.
      flags = body.U32("parking spot");
      body.F32("parking spot");  // radius
      heading = body.F32("parking spot");
      lon = body.I32("parking spot");
      lat = body.I32("parking spot");
    }
    std::uint32_t airline_codes = flags >> 24;
    body.Skip(4 * airline_codes, "parking airline codes");
    if (airport == nullptr) continue;

    ParkingEntry p;
    p.Icao = icao;
    p.Lat = static_cast<float>(DecodeLat(lat));
    p.Lon = static_cast<float>(DecodeLon(lon));
    p.Number = static_cast<std::int32_t>((flags >> 12) & 0xFFF);
    p.ParkType = static_cast<std::int32_t>((flags >> 8) & 0xF);
    p.ParkName = static_cast<std::int32_t>(flags & 0x3F);
    p.Heading = heading;
    ++airport->ParkingCount;
    airport->Parkings.push_back(std::move(p));
  }
}

}  // namespace kvt::scenery
