#include "scenery/bgl/vor_ils_record.h"

#include "app/app_state.h"
#include "scenery/bgl/bgl_encodings.h"
#include "scenery/bgl/bgl_guard.h"
#include "scenery/bgl/bgl_read_context.h"

namespace kvt::scenery {

namespace {

enum : std::uint16_t {
  kLocalizer = 0x14,
  kGlideSlope = 0x15,
  kDme = 0x16,
  kName = 0x19,
};

// Subrecords until the record's end, or until the next VOR/ILS record when
// it starts inside this one's size. An ILS updates the carried values of the
// subrecords it has; an ILS without them keeps those of the ILS before.
// Returns whether the record has a glide slope.
bool WalkVorIlsSubrecords(ByteCursor& rec, std::size_t end, bool ils, SceneryTables::IlsCarry& carry) {
  bool glide_slope = false;
  while (rec.pos() < end) {
    RecordHeader sub = ReadRecordHeader(rec, "VOR/ILS subrecord");
    if (sub.id == kVorIlsRecordId) {
      rec.Seek(sub.start);
      break;
    }
    switch (sub.id) {
      case kLocalizer: {
        ByteCursor body = BodyCursor(rec, sub, end, "localizer subrecord");
        body.Skip(2, "localizer subrecord");  // runway number and designator
        float heading = body.F32("localizer subrecord");
        body.F32("localizer subrecord");  // width
        if (ils) carry.LocHeading = heading;
        rec.Seek(body.pos());
        break;
      }
      case kGlideSlope: {
        ByteCursor body = BodyCursor(rec, sub, end, "glide slope subrecord");
        body.Skip(2, "glide slope subrecord");
        std::int32_t lon = body.I32("glide slope subrecord");
        std::int32_t lat = body.I32("glide slope subrecord");
        body.Skip(8, "glide slope subrecord");  // altitude, range
        float pitch = body.F32("glide slope subrecord");
        if (ils) {
          carry.GsLat = static_cast<float>(DecodeLat(lat));
          carry.GsLon = static_cast<float>(DecodeLon(lon));
          carry.GsPitch = pitch;
          glide_slope = true;
        }
        rec.Seek(body.pos());
        break;
      }
      case kDme: {
        ByteCursor body = BodyCursor(rec, sub, end, "DME subrecord");
        body.Skip(18, "DME subrecord");
        rec.Seek(body.pos());
        break;
      }
      case kName:
        if (ils) {
          ByteCursor body = BodyCursor(rec, sub, end, "ILS name subrecord");
          carry.Name = SubrecordText(body.Bytes(body.left(), "ILS name"));
          rec.Seek(body.pos());
        } else {
          SkipRecord(rec, sub, end, "VOR name subrecord");
        }
        break;
      default:
        SkipRecord(rec, sub, end, "VOR/ILS subrecord");
        break;
    }
  }
  return glide_slope;
}

}  // namespace

void ReadVorIls(BglReadContext& ctx, std::size_t offset, std::uint32_t count, std::uint32_t /*size*/) {
  SceneryTables& t = ctx.state.scenery;
  ByteCursor c(ctx.bytes);
  c.Seek(offset, "VOR/ILS records");
  for (std::uint32_t i = 0; i < count; ++i) {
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
    CheckRecordSize(h, kVorIlsHeadSize, ctx.bytes.size(), "VOR/ILS record");

    bool ils = type == kIlsType;
    ByteCursor rec = BoundedCursor(c, h.end());
    bool glide_slope = WalkVorIlsSubrecords(rec, h.end(), ils, t.Carried);
    c.Seek(rec.pos());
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
