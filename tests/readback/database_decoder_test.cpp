// Decoding the databases: what a writer wrote reads back field by field,
// names are recognised in any case, and a short or wrong file is refused
// with the offset of the fault.
#include <gtest/gtest.h>

#include "dafif/airspace.h"
#include "dafif/dafif_tables.h"
#include "dafif/kvt/sid_star_files.h"
#include "dafif/kvt/vor_ndb.h"
#include "io/record_writer.h"
#include "readback/database_reader.h"
#include "readback/single_byte_text.h"
#include "scenery/kvt/airport_ils_records.h"
#include "scenery/kvt/marker_taxi_poly_records.h"
#include "userwp/user_waypoint.h"

namespace kvt::readback {
namespace {

DecodedFile Decode(DatabaseKind kind, const RecordWriter& w) { return DecodeDatabase(kind, "test", w.bytes()); }

TEST(DatabaseDecoder, AirportBlockReadsBackWithItsNestedRecords) {
  scenery::AirportEntry a;
  a.Icao = "LSZH";
  a.Name = "Z\xFCrich";  // single-byte u-umlaut
  a.Country = "Switzerland";
  a.City = "Z\x9Arich";  // Windows-1252 s-caron
  a.Lat = 47.4581f;
  a.Lon = 8.5481f;
  a.Elevation = 1416;
  a.RunwayCount = 1;
  a.IlsCount = 1;
  scenery::RunwayEntry r;
  r.Icao = "LSZH";
  r.PrimaryEnd = "14";
  r.SecondaryEnd = "32";
  r.Lat = 47.46f;
  r.Lon = 8.55f;
  r.Heading = 137.5f;
  r.Length = 10827;
  r.Kind = "R";
  scenery::IlsEntry ils;
  ils.Ident = "IZH";
  ils.Freq = 110.5f;
  ils.RunwayEnd = "14";
  RecordWriter w;
  scenery::WriteAirportFileHeader(w, {0});
  scenery::WriteAirportRecord(w, a);
  scenery::WriteRunwayRecord(w, r);
  scenery::WriteIlsRecord(w, ils);

  DecodedFile f = Decode(DatabaseKind::Airport, w);
  ASSERT_EQ(f.records.size(), 3u);
  const Record& ap = f.records[0];
  EXPECT_EQ(ap.kind, "airport");
  EXPECT_EQ(ap.key, "LSZH");
  EXPECT_EQ(ap.Text("Name"), "Z\u00FCrich");
  EXPECT_EQ(ap.Text("City"), "Z\u0161rich");
  EXPECT_EQ(ap.Text("State"), "");  // never assigned: NUL bytes
  EXPECT_FLOAT_EQ(static_cast<float>(ap.Number("Lat")), 47.4581f);
  EXPECT_EQ(ap.Number("Elevation"), 1416);
  EXPECT_EQ(ap.geometry.type, Geometry::Type::Point);

  const Record& rw = f.records[1];
  EXPECT_EQ(rw.kind, "runway");
  EXPECT_EQ(rw.parent, "LSZH");
  EXPECT_EQ(rw.key, "LSZH RW 14/32");
  EXPECT_EQ(rw.Number("Length"), 10827);
  EXPECT_FLOAT_EQ(static_cast<float>(rw.Number("Heading")), 137.5f);
  ASSERT_EQ(rw.geometry.type, Geometry::Type::Line);
  // The line runs through the runway's centre.
  EXPECT_NEAR((rw.geometry.points[0].lat + rw.geometry.points[1].lat) / 2, 47.46, 1e-5);

  EXPECT_EQ(f.records[2].kind, "ils");
  EXPECT_EQ(f.records[2].parent, "LSZH");
  EXPECT_EQ(f.records[2].Text("Ident"), "IZH");
  EXPECT_EQ(f.records[2].Text("Freq"), "110.5");
}

TEST(DatabaseDecoder, DafifRecordsReadBack) {
  RecordWriter vor;
  dafif::WriteVorRecord(vor, {"HOR", "HORGEN", 47.25f, 8.6f, 112.1f, -2.5f, 1800, 4, 0, 0});
  DecodedFile v = Decode(DatabaseKind::Vor, vor);
  ASSERT_EQ(v.records.size(), 1u);
  EXPECT_EQ(v.records[0].Text("Ident"), "HOR");
  EXPECT_EQ(v.records[0].Text("Freq"), "112.1");
  EXPECT_EQ(v.records[0].Text("MagVar"), "-2.5");
  EXPECT_EQ(v.records[0].Number("TypeCode"), 4);

  // A route and its two legs: the header carries the line through them.
  RecordWriter sid;
  dafif::WriteRouteHeader(sid, {"LSZH", "16", "DEGES2A", 2});
  dafif::RouteLegRecord leg;
  leg.FixIdent = "ZH";
  leg.Lat = 47.4f;
  leg.Lon = 8.5f;
  dafif::WriteRouteLeg(sid, leg);
  leg.FixIdent = "DEGES";
  leg.Lat = 47.3f;
  leg.Lon = 9.05f;
  dafif::WriteRouteLeg(sid, leg);
  DecodedFile s = Decode(DatabaseKind::Sid, sid);
  ASSERT_EQ(s.records.size(), 3u);
  EXPECT_EQ(s.records[0].key, "LSZH DEGES2A RW 16");
  EXPECT_EQ(s.records[0].geometry.points.size(), 2u);
  EXPECT_EQ(s.records[2].parent, "LSZH DEGES2A RW 16");
  EXPECT_EQ(s.records[2].Text("FixIdent"), "DEGES");

  // An airspace: the header's point count is the number of points minus one.
  RecordWriter as;
  dafif::AirspaceHeader h;
  h.Ident = "SZ00001";
  h.TextE = "C";
  h.PointCount = 2;
  dafif::WriteAirspaceHeader(as, h);
  for (float lat : {47.0f, 47.5f, 47.2f}) dafif::WriteAirspacePoint(as, {lat, 8.5f});
  DecodedFile a = Decode(DatabaseKind::Airspace, as);
  ASSERT_EQ(a.records.size(), 4u);
  EXPECT_EQ(a.records[0].geometry.type, Geometry::Type::Polygon);
  EXPECT_EQ(a.records[0].geometry.points.size(), 3u);
  EXPECT_TRUE(a.records[3].vertex_only);
  EXPECT_EQ(a.records[3].Text("Lat"), "47.2");
}

TEST(DatabaseDecoder, UserWaypointsSkipEmptySlotsAndNeedTheMagic) {
  RecordWriter w;
  w.Raw(userwp::kUserWpMagic);
  userwp::UserWaypoint wp{"HOME", "My field", {}};
  wp.Data[0] = 0xAB;
  userwp::WriteUserWaypoint(w, wp);
  w.Nul(userwp::kUserWaypointSize);  // an empty slot
  DecodedFile f = Decode(DatabaseKind::UserWaypoints, w);
  ASSERT_EQ(f.records.size(), 1u);
  EXPECT_EQ(f.records[0].Text("Identifier"), "HOME");
  EXPECT_EQ(f.records[0].Text("Data"), "AB0000000000000000000000");

  RecordWriter bad;
  bad.Raw("KVTUSERXX");
  EXPECT_THROW(Decode(DatabaseKind::UserWaypoints, bad), DecodeError);
}

TEST(DatabaseDecoder, RepeatedKeysAreNumbered) {
  RecordWriter w;
  for (int i = 0; i < 2; ++i) scenery::WriteMarkerRecord(w, {"OM", 47.0f, 8.0f, 1000});
  DecodedFile f = Decode(DatabaseKind::Marker, w);
  ASSERT_EQ(f.records.size(), 2u);
  EXPECT_NE(f.records[0].key, f.records[1].key);
}

TEST(DatabaseDecoder, ShortOrWrongFilesNameTheOffset) {
  struct Case {
    const char* what;
    DatabaseKind kind;
    std::vector<std::uint8_t> bytes;
    std::size_t offset;
  };
  RecordWriter vor;
  dafif::WriteVorRecord(vor, {});
  std::vector<std::uint8_t> vor_and_half = vor.bytes();
  vor_and_half.resize(dafif::kVorRecordSize + 20);

  RecordWriter airport;
  scenery::WriteAirportFileHeader(airport, {1});  // two airports announced
  scenery::AirportEntry a;
  a.Icao = "LSZH";
  scenery::WriteAirportRecord(airport, a);

  RecordWriter counts;
  scenery::WriteAirportFileHeader(counts, {0});
  a.RunwayCount = 3;  // no runway follows
  scenery::WriteAirportRecord(counts, a);

  RecordWriter extra;
  scenery::WriteAirportFileHeader(extra, {-1});
  extra.U8(7);

  const Case cases[] = {
      {"a record cut short", DatabaseKind::Vor, vor_and_half, dafif::kVorRecordSize},
      {"fewer airports than the header", DatabaseKind::Airport, airport.bytes(), 4 + scenery::kAirportRecordSize},
      {"runways counted but missing", DatabaseKind::Airport, counts.bytes(), 4 + scenery::kAirportRecordSize},
      {"bytes after the last airport", DatabaseKind::Airport, extra.bytes(), 4},
      {"empty Airport.kvt", DatabaseKind::Airport, {}, 0},
      {"udb shorter than its magic", DatabaseKind::UserWaypoints, {'K', 'V'}, 0},
  };
  for (const Case& c : cases) {
    try {
      DecodeDatabase(c.kind, "test", c.bytes);
      ADD_FAILURE() << c.what << ": no error";
    } catch (const DecodeError& e) {
      EXPECT_EQ(e.offset(), c.offset) << c.what << ": " << e.what();
      char hex[32];
      std::snprintf(hex, sizeof hex, "0x%zX", c.offset);
      EXPECT_NE(std::string(e.what()).find(hex), std::string::npos) << c.what << ": " << e.what();
    }
  }
}

TEST(DatabaseDecoder, NamesInAnyCaseAndAsBackups) {
  struct Case {
    const char* name;
    std::optional<DatabaseKind> kind;
    bool backup;
  };
  const Case cases[] = {
      {"Airport.kvt", DatabaseKind::Airport, false},
      {"/some/folder/AIRPORT.KVT", DatabaseKind::Airport, false},
      {"Airportkvt.old", DatabaseKind::Airport, true},
      {"VICWAYSKVT.OLD", DatabaseKind::VictorAirways, true},
      {"dijinter.kvt", DatabaseKind::RouteGraph, false},
      {"Friends.UDB", DatabaseKind::UserWaypoints, false},
      {"Airport.old", std::nullopt, false},
      {"magvar.swf", std::nullopt, false},
      {".udb", std::nullopt, false},
  };
  for (const Case& c : cases) {
    auto r = RecogniseDatabase(c.name);
    ASSERT_EQ(r.has_value(), c.kind.has_value()) << c.name;
    if (!r) continue;
    EXPECT_EQ(r->kind, *c.kind) << c.name;
    EXPECT_EQ(r->backup, c.backup) << c.name;
  }
}

TEST(DatabaseDecoder, SingleByteTextsBecomeUtf8) {
  struct Case {
    std::string bytes, utf8;
  };
  const Case cases[] = {
      {"Plain", "Plain"}, {"M\xFCnchen", "M\u00FCnchen"}, {"\x80 \x9F", "\u20AC \u0178"},  // the Windows-1252 range
      {"\x81", "\u0081"},  // undefined there: kept as Latin-1
      {"\xFF", "\u00FF"},
  };
  for (const Case& c : cases) EXPECT_EQ(SingleByteToUtf8(c.bytes), c.utf8);
  const std::uint8_t field[] = {'A', 'B', ' ', ' ', 0, 'x'};
  EXPECT_EQ(FieldText(field), "AB");
}

}  // namespace
}  // namespace kvt::readback
