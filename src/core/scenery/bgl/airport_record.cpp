#include "scenery/bgl/airport_record.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <span>
#include <string_view>

#include "io/byte_cursor.h"
#include "io/run_log.h"
#include "io/text.h"
#include "scenery/bgl/airport_layering.h"
#include "scenery/bgl/bgl_encodings.h"
#include "scenery/bgl/bgl_guard.h"
#include "scenery/bgl/bgl_read_context.h"
#include "scenery/bgl/com_subrecord.h"
#include "scenery/bgl/parking_subrecord.h"
#include "scenery/bgl/polygon_subrecord.h"
#include "scenery/bgl/runway_subrecord.h"
#include "scenery/bgl/taxiway_subrecords.h"
#include "scenery/scenery_tables.h"

namespace kvt::scenery {

namespace {

enum : std::uint16_t {
  kRunway = 0x04,
  kCom = 0x12,
  kAirportName = 0x19,
  kTaxiPoints = 0x1A,
  kParkings = 0x1B,
  kTaxiPaths = 0x1C,
  kPolygon = 0x37,
};

// As "%0*d" prints it; the digits by hand, a line is written per airport.
void AppendZeroPadded(std::string& out, std::int32_t v, int width) {
  if (v < 0) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%0*d", width, v);
    out += buf;
    return;
  }
  char digits[16];
  auto [end, ec] = std::to_chars(digits, digits + sizeof digits, v);
  const auto n = static_cast<int>(end - digits);
  if (n < width) out.append(static_cast<std::size_t>(width - n), '0');
  out.append(digits, end);
}

// "00042 , 0012 , KSEA  - SEATTLE-TACOMA INTL", made in `line`, whose room
// is kept from airport to airport.
std::string_view AirportLogLine(std::string& line, const AirportEntry& e, std::int32_t area) {
  const std::string_view icao = std::string_view(*e.Icao).substr(0, 5);
  const std::string_view name = Trim(*e.Name);
  line.clear();
  line.reserve(24 + icao.size() + name.size());
  AppendZeroPadded(line, e.Index, 5);
  line += " , ";
  AppendZeroPadded(line, area, 4);
  line += " , ";
  line += icao;
  if (icao.size() < 5) line.append(5 - icao.size(), ' ');
  line += " - ";
  line += name;
  return line;
}

// Filled where it stands in the table, not built aside and moved in.
void FillAirportEntry(AirportEntry& e, const BglReadContext& ctx, std::int32_t index, const NameListEntry& names,
                      std::int32_t altitude) {
  const SceneryTables& t = ctx.tables;
  e.Index = index;
  e.Icao = FieldText(Trim(t.CurrentIcao), 5);
  e.Name = FieldText(Trim(t.Text(names.Name)), 40);
  e.City = FieldText(Trim(t.Text(names.City)), 40);
  e.Country = FieldText(Trim(t.Text(names.Country)), 40);
  e.State = names.State.Size >= 2 ? FieldText(t.Text(names.State), 40) : std::string("0");
  e.Lat = ctx.ref_lat;
  e.Lon = ctx.ref_lon;
  e.Elevation = FeetRounded(altitude);
  e.FileName = FieldText(ctx.info.BglFileName, 15);
}

// Room for the runways and frequencies the record's subrecords declare,
// counted by their headers alone, before any is read: the lists then never
// grow by doubling and moving their entries. Only a hint; the walk below
// decides what is read, and a count is never more than the record can hold.
void ReserveLists(AirportEntry& e, std::span<const std::uint8_t> bytes, std::size_t pos, std::size_t end) {
  std::size_t runways = 0, coms = 0;
  end = std::min(end, bytes.size());
  while (pos < end && end - pos >= kRecordHeaderSize) {
    const std::uint16_t id = LoadU16(bytes.data() + pos);
    const std::uint32_t size = LoadU32(bytes.data() + pos + 2);
    if (size < kRecordHeaderSize || size > end - pos) break;
    if (id == kRunway)
      ++runways;
    else if (id == kCom)
      ++coms;
    pos += size;
  }
  e.Runways.reserve(runways);
  e.Coms.reserve(coms);
}

// Subrecords while the read position is more than one byte before the
// record's end. Headers, fixed bodies and counted lists are read even where
// they reach past the declared end of their subrecord or of the record, and
// the walk goes on where they end; only a subrecord passed over by its size
// must stay inside the record.
void WalkAirportSubrecords(BglReadContext& ctx, ByteCursor& c, std::size_t end) {
  while (c.pos() + 1 < end) {
    CheckPoint(ctx);
    RecordHeader sub = ReadRecordHeader(c, "airport subrecord");
    switch (sub.id) {
      case kRunway:
        ReadRunway(ctx, c, sub, end);
        break;
      case kCom: {
        ByteCursor body = BodyCursor(c, sub, end, "frequency subrecord");
        ReadCom(ctx, body);
        c.Seek(body.pos());
        break;
      }
      case kTaxiPoints:
        ReadTaxiPoints(ctx, c);
        break;
      case kParkings:
        ReadParkings(ctx, c);
        break;
      case kTaxiPaths:
        ReadTaxiPaths(ctx, c);  // goes on after a names subrecord
        break;
      case kPolygon:
        ReadPolygon(ctx, c, sub, end);
        break;
      case kAirportName:  // names come from the name list
      default:
        SkipRecord(c, sub, end, "airport subrecord");
        break;
    }
  }
}

}  // namespace

void ReadAirportRecords(BglReadContext& ctx, std::size_t offset, std::uint32_t count, std::uint32_t /*size*/) {
  SceneryTables& t = ctx.tables;
  ByteCursor c(ctx.bytes);
  c.Seek(offset, "airport records");
  for (std::uint32_t i = 0; i < count; ++i) {
    CheckPoint(ctx);
    RecordHeader h = ReadRecordHeader(c, "airport record");
    c.Skip(6, "airport record");  // counts
    std::int32_t lon = c.I32("airport record");
    std::int32_t lat = c.I32("airport record");
    std::int32_t altitude = c.I32("airport record");
    c.Skip(16, "airport record");  // tower, magnetic variation
    std::uint32_t ident = c.U32("airport record");
    c.Skip(8, "airport record");
    if (h.id != kAirportRecordId) return;
    CheckRecordSize(h, kAirportHeadSize, ctx.bytes.size(), "airport record");

    t.CurrentIcao = PadRight(DecodeIdent(ident, true), 5);
    t.AcceptAirport = AcceptByLayering(t, t.CurrentIcao, ctx.info.AreaNumber, ctx.info.IsStockArea);
    ctx.ref_lat = static_cast<float>(DecodeLat(lat));
    ctx.ref_lon = static_cast<float>(DecodeLon(lon));
    ctx.entry = -1;

    // The index the new airport takes; given back when it turns out blind.
    std::int32_t index = t.AirportLast() + 1;
    if (t.AcceptAirport) {
      const std::size_t named = t.NameListIndex.Find(IdentKeyOf(t.CurrentIcao));
      if (named != KeyIndex::kNone) {
        FillAirportEntry(t.AirportTable.emplace_back(), ctx, index, t.NameList[named], altitude);
        ctx.entry = index;
        WriteLog(ctx.log, AirportLogLine(ctx.log_line, t.AirportTable.back(), ctx.info.AreaNumber));
      }
    }

    if (ctx.entry >= 0) ReserveLists(t.AirportTable.back(), ctx.bytes, c.pos(), h.end());
    WalkAirportSubrecords(ctx, c, h.end());

    if (t.AcceptAirport && ctx.entry < 0) WriteLog(ctx.log, "Blind Airport found at: " + std::to_string(index));
    ctx.entry = -1;
  }
}

}  // namespace kvt::scenery
