#include "scenery/bgl/vor_ils_record.h"

#include "scenery/bgl/bgl_encodings.h"
#include "scenery/bgl/bgl_guard.h"
#include "scenery/bgl/bgl_read_context.h"
#include "scenery/scenery_tables.h"

namespace kvt::scenery {

namespace {

enum : std::uint16_t {
  kLocalizer = 0x14,
  kGlideSlope = 0x15,
  kDme = 0x16,
  kName = 0x19,
};

// Subrecords while the read position is below the record's end. A header
// or a fixed body is read even where it reaches past that end: records whose
// size overshoots by a few bytes meet the next record's id there, and the
// next record starts at it. Only subrecords passed over by their size must
// stay inside the record. An ILS updates the carried values of the
// subrecords it has; an ILS without them keeps those of the ILS before.
// Returns whether the record has a glide slope.
bool WalkVorIlsSubrecords(ByteCursor& c, std::size_t end, bool ils, SceneryTables::IlsCarry& carry) {
  bool glide_slope = false;
  while (c.pos() < end) {
    RecordHeader sub = ReadRecordHeader(c, "VOR/ILS subrecord");
    if (sub.id == kVorIlsRecordId) {
      c.Seek(sub.start);
      break;
    }
    switch (sub.id) {
      case kLocalizer: {
        c.Skip(2, "localizer subrecord");  // runway number and designator
        float heading = c.F32("localizer subrecord");
        c.F32("localizer subrecord");  // width
        if (ils) carry.LocHeading = heading;
        break;
      }
      case kGlideSlope: {
        c.Skip(2, "glide slope subrecord");
        std::int32_t lon = c.I32("glide slope subrecord");
        std::int32_t lat = c.I32("glide slope subrecord");
        c.Skip(8, "glide slope subrecord");  // altitude, range
        float pitch = c.F32("glide slope subrecord");
        if (ils) {
          carry.GsLat = static_cast<float>(DecodeLat(lat));
          carry.GsLon = static_cast<float>(DecodeLon(lon));
          carry.GsPitch = pitch;
          glide_slope = true;
        }
        break;
      }
      case kDme:
        c.Skip(18, "DME subrecord");
        break;
      case kName:
        if (ils) {
          ByteCursor body = BodyCursor(c, sub, end, "ILS name subrecord");
          carry.Name = SubrecordText(body.Bytes(body.left(), "ILS name"));
          c.Seek(body.pos());
        } else {
          SkipRecord(c, sub, end, "VOR name subrecord");
        }
        break;
      default:
        SkipRecord(c, sub, end, "VOR/ILS subrecord");
        break;
    }
  }
  return glide_slope;
}

}  // namespace

void ReadVorIls(BglReadContext& ctx, std::size_t offset, std::uint32_t count, std::uint32_t /*size*/) {
  SceneryTables& t = ctx.tables;
  ByteCursor c(ctx.bytes);
  c.Seek(offset, "VOR/ILS records");
  for (std::uint32_t i = 0; i < count; ++i) {
    CheckPoint(ctx);
    RecordHeader h = ReadRecordHeader(c, "VOR/ILS record");
    std::uint8_t type = c.U8("VOR/ILS record");
    c.U8("VOR/ILS record");  // flags
    std::int32_t lon = c.I32("VOR/ILS record");
    std::int32_t lat = c.I32("VOR/ILS record");
    std::int32_t altitude = c.I32("VOR/ILS record");
    std::int32_t hertz = c.I32("VOR/ILS record");
    c.Skip(8, "VOR/ILS record");  // range, magnetic variation
    std::uint32_t ident = c.U32("VOR/ILS record");
    c.Skip(4, "VOR/ILS record");  // region
    if (h.id != kVorIlsRecordId) return;

    // The size only bounds the walk; the head is read whatever it says.
    bool ils = type == kIlsType;
    bool glide_slope = WalkVorIlsSubrecords(c, h.end(), ils, t.Carried);
    if (!ils) continue;

    IlsEntry e;
    e.Ident = FieldText(DecodeIdent(ident, true), 5);
    e.Name = FieldText(t.Carried.Name, 40);
    e.Lat = static_cast<float>(DecodeLat(lat));
    e.Lon = static_cast<float>(DecodeLon(lon));
    e.GsLat = t.Carried.GsLat;
    e.GsLon = t.Carried.GsLon;
    e.GsPitch = t.Carried.GsPitch;
    e.Freq = FrequencyMHz(hertz);
    e.LocHeading = t.Carried.LocHeading;
    e.Elevation = FeetRounded(altitude);
    e.FileName = FieldText(ctx.info.BglFileName, 15);
    e.Kind = std::string(glide_slope ? "I" : "L");
    t.IlsTable.push_back(std::move(e));
  }
}

}  // namespace kvt::scenery
