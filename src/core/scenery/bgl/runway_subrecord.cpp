#include "scenery/bgl/runway_subrecord.h"

#include <cmath>
#include <limits>
#include <string_view>

#include "io/byte_cursor.h"
#include "io/progress.h"
#include "scenery/bgl/bgl_encodings.h"
#include "scenery/bgl/bgl_guard.h"
#include "scenery/bgl/bgl_read_context.h"
#include "scenery/scenery_tables.h"

namespace kvt::scenery {

namespace {

// Length and width are 16-bit fields. A value beyond them (or not a number)
// is held at the nearest limit and the file named, rather than letting one
// runway end the reading of the whole file.
std::int16_t Feet16(BglReadContext& ctx, float metres, const char* what, std::size_t at) {
  std::optional<std::int32_t> feet = FeetFloored(metres);
  constexpr std::int32_t lo = std::numeric_limits<std::int16_t>::min();
  constexpr std::int32_t hi = std::numeric_limits<std::int16_t>::max();
  if (feet && *feet >= lo && *feet <= hi) return static_cast<std::int16_t>(*feet);
  std::int16_t held = 0;
  if (!std::isnan(metres)) held = static_cast<std::int16_t>(metres < 0 ? lo : hi);
  ctx.ui.Warn(std::string(ctx.path) + ": runway " + what + " at " + Hex(at) + " does not fit 16 bits, held as " +
              std::to_string(held) + " ft");
  return held;
}

// RunwayEndDesignator as a short field, made where it stands.
ShortText<5> EndDesignator(std::uint8_t number, std::uint8_t designator) {
  char text[5];
  std::size_t n = 0;
  if (number >= 100) text[n++] = static_cast<char>('0' + number / 100);
  text[n++] = static_cast<char>('0' + number / 10 % 10);
  text[n++] = static_cast<char>('0' + number % 10);
  if (designator == 1)
    text[n++] = 'L';
  else if (designator == 2)
    text[n++] = 'R';
  else if (designator == 3)
    text[n++] = 'C';
  return std::string_view(text, n);
}

ShortText<5> IlsIdent(std::uint32_t raw) {
  char text[5];
  return std::string_view(text, DecodeIdentInto(raw, false, text));
}

}  // namespace

std::string RunwayEndDesignator(std::uint8_t number, std::uint8_t designator) {
  return std::string(EndDesignator(number, designator).view());
}

void ReadRunway(BglReadContext& ctx, ByteCursor& body, const RecordHeader& sub, std::size_t parent_end) {
  std::size_t at = body.pos() - kRecordHeaderSize;
  std::int16_t surface = body.I16("runway subrecord");
  std::uint8_t primary_number = body.U8("runway subrecord");
  std::uint8_t primary_designator = body.U8("runway subrecord");
  std::uint8_t secondary_number = body.U8("runway subrecord");
  std::uint8_t secondary_designator = body.U8("runway subrecord");
  std::uint32_t primary_ils = body.U32("runway subrecord");
  std::uint32_t secondary_ils = body.U32("runway subrecord");
  std::int32_t lon = body.I32("runway subrecord");
  std::int32_t lat = body.I32("runway subrecord");
  std::int32_t altitude = body.I32("runway subrecord");
  float length = body.F32("runway subrecord");
  float width = body.F32("runway subrecord");
  float heading = body.F32("runway subrecord");
  body.Skip(8, "runway subrecord");

  RunwayEntry r;
  r.Icao = FieldText(ctx.tables.CurrentIcao, 5);
  r.PrimaryEnd = EndDesignator(primary_number, primary_designator);
  r.SecondaryEnd = EndDesignator(secondary_number, secondary_designator);
  r.Lat = static_cast<float>(DecodeLat(lat));
  r.Lon = static_cast<float>(DecodeLon(lon));
  r.Heading = heading;
  // Always within 32 bits: a 32-bit count of millimetres.
  r.Elevation = *FeetFloored(static_cast<double>(altitude) / 1000.0);
  r.Length = Feet16(ctx, length, "length", at);
  r.Width = Feet16(ctx, width, "width", at);
  r.Surface = surface;
  r.PrimaryIls = IlsIdent(primary_ils);
  r.SecondaryIls = IlsIdent(secondary_ils);
  r.Kind = "R";

  // The runway's own subrecords (offsets, lights and the like), up to the
  // runway's end, which must then lie inside the airport record.
  std::size_t end = sub.end();
  if (body.pos() + 1 < end) CheckRecordSize(sub, kRecordHeaderSize, parent_end, "runway subrecord");
  while (body.pos() + 1 < end) {
    RecordHeader own = ReadRecordHeader(body, "runway's own subrecord");
    SkipRecord(body, own, end, "runway's own subrecord");
  }

  if (ctx.entry < 0) return;
  AirportEntry& airport = ctx.tables.AirportTable[static_cast<std::size_t>(ctx.entry)];
  ++airport.RunwayCount;
  airport.Runways.push_back(std::move(r));
}

}  // namespace kvt::scenery
