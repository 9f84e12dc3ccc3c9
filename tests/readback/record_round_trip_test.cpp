// Every record kind of every database, written by its writer and read back
// by the decoder: each field comes back under the name its layout gives it,
// in layout order, with the value the writer was handed. The values differ
// from field to field, so a writer that puts a value in its neighbour's
// place fails here.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include "dafif/airspace.h"
#include "dafif/dafif_tables.h"
#include "dafif/kvt/draw_airways.h"
#include "dafif/kvt/fix_file.h"
#include "dafif/kvt/route_graph.h"
#include "dafif/kvt/sid_star_files.h"
#include "dafif/kvt/vor_ndb.h"
#include "dafif/msa.h"
#include "io/record_writer.h"
#include "readback/database_reader.h"
#include "readback/dump_formats.h"
#include "scenery/kvt/airport_ils_records.h"
#include "scenery/kvt/marker_taxi_poly_records.h"
#include "scenery/kvt/region_records.h"
#include "userwp/user_waypoint.h"

namespace kvt::readback {
namespace {

struct ExpectedRecord {
  const char* kind;
  std::span<const FieldDef> layout;
  std::vector<std::string> values;  // as dump shows them, in layout order
};

struct RoundTrip {
  const char* name;
  DatabaseKind database;
  std::function<void(RecordWriter&)> write;
  std::vector<ExpectedRecord> records;
};

scenery::AirportEntry Airport() {
  scenery::AirportEntry a;
  a.Index = 7;
  a.Icao = "LSZH";
  a.Name = "ZURICH";
  a.Country = "SWITZERLAND";
  a.State = "ZH";
  a.City = "KLOTEN";
  a.Lat = 47.5f;
  a.Lon = 8.25f;
  a.AtisFreq = 128.5f;
  a.Elevation = 1416;
  a.FileName = "AP_EUROPE";
  a.RunwayCount = a.ComCount = a.IlsCount = a.ParkingCount = 1;
  return a;
}

scenery::RunwayEntry Runway() {
  scenery::RunwayEntry r;
  r.Icao = "LSZH";
  r.PrimaryEnd = "14";
  r.SecondaryEnd = "32";
  r.Lat = 47.25f;
  r.Lon = 8.75f;
  r.Heading = 137.5f;
  r.Elevation = 1400;
  r.Length = 10827;
  r.Width = 197;
  r.Surface = 4;
  r.PrimaryIls = "IZH";
  r.SecondaryIls = "IZS";
  r.Kind = "R";
  return r;
}

scenery::ComEntry Com() {
  scenery::ComEntry c;
  c.Icao = "LSZH";
  c.Name = "TOWER";
  c.Lat = 47.125f;
  c.Lon = 8.625f;
  c.Freq = 118.125f;
  c.ComType = 3;
  return c;
}

scenery::ParkingEntry Parking() {
  scenery::ParkingEntry p;
  p.Icao = "LSZH";
  p.Lat = 47.375f;
  p.Lon = 8.375f;
  p.Number = 12;
  p.ParkType = 2;
  p.ParkName = 5;
  p.Heading = 90.5f;
  return p;
}

scenery::IlsEntry Ils() {
  scenery::IlsEntry i;
  i.Link = 9;
  i.Ident = "IZH";
  i.Name = "ZURICH 14";
  i.Spare = "SP";
  i.Lat = 47.0625f;
  i.Lon = 8.4375f;
  i.GsLat = 47.4375f;
  i.GsLon = 8.5625f;
  i.GsPitch = 3.0f;
  i.Freq = 110.5f;
  i.LocHeading = 137.25f;
  i.Elevation = 1390;
  i.FileName = "AP_EUROPE2";
  i.RunwayEnd = "14";
  i.Kind = "I";
  return i;
}

const std::vector<std::string> kIlsValues = {"9",      "IZH",     "ZURICH 14",  "SP", "47.0625",
                                             "8.4375", "47.4375", "8.5625",     "3",  "110.5",
                                             "137.25", "1390",    "AP_EUROPE2", "14", "I"};

void WritePlaceHeader(RecordWriter& w) { scenery::WritePlaceTableHeader(w, {0}); }

dafif::NavaidRecordHead NavaidHead() { return {"HOR", "HORGEN", 47.25f, 8.5f, 112.125f, -2.5f, 1800}; }
const std::vector<std::string> kNavaidHeadValues = {"HOR", "HORGEN", "47.25", "8.5", "112.125", "-2.5", "1800"};

std::vector<std::string> Join(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

const dafif::DrawAirwayRecord kSegment{"UN850", 1, 2, 12.5f, "S1", "S2"};
const std::vector<std::string> kSegmentValues = {"UN850", "1", "2", "12.5", "S1", "S2"};

void WriteRoute(RecordWriter& w) {
  dafif::WriteRouteHeader(w, {"LSZH", "16", "DEGES2A", 1});
  dafif::RouteLegRecord leg;
  leg.FixKind = "IF";
  leg.FixIdent = "DEGES";
  leg.FixName = "DEGES POINT";
  leg.Lat = 47.5f;
  leg.Lon = 8.25f;
  leg.Freq = 0.5f;
  leg.MagVar = 2.5f;
  leg.Spare1 = 7;
  leg.Spare2 = 8;
  leg.Spare3 = 9;
  dafif::WriteRouteLeg(w, leg);
}
const std::vector<ExpectedRecord> kRouteRecords = {
    {"route", dafif::kRouteHeaderLayout, {"LSZH", "16", "DEGES2A", "1"}},
    {"leg", dafif::kRouteLegLayout, {"IF", "DEGES", "DEGES POINT", "47.5", "8.25", "0.5", "2.5", "7", "8", "9"}},
};

std::vector<RoundTrip> Cases() {
  return {
      {"Airport",
       DatabaseKind::Airport,
       [](RecordWriter& w) {
         scenery::WriteAirportFileHeader(w, {0});
         scenery::WriteAirportRecord(w, Airport());
         scenery::WriteRunwayRecord(w, Runway());
         scenery::WriteComRecord(w, Com());
         scenery::WriteParkingRecord(w, Parking());
         scenery::WriteIlsRecord(w, Ils());
       },
       {{"airport",
         scenery::kAirportLayout,
         {"7", "LSZH", "ZURICH", "SWITZERLAND", "ZH", "KLOTEN", "47.5", "8.25", "128.5", "1416", "AP_EUROPE", "1", "1",
          "1", "1"}},
        {"runway",
         scenery::kRunwayLayout,
         {"LSZH", "14", "32", "47.25", "8.75", "137.5", "1400", "10827", "197", "4", "IZH", "IZS", "R"}},
        {"frequency", scenery::kComLayout, {"LSZH", "TOWER", "47.125", "8.625", "118.125", "3"}},
        {"parking", scenery::kParkingLayout, {"LSZH", "47.375", "8.375", "12", "2", "5", "90.5"}},
        {"ils", scenery::kIlsLayout, kIlsValues}}},
      {"Ils",
       DatabaseKind::Ils,
       [](RecordWriter& w) { scenery::WriteIlsRecord(w, Ils()); },
       {{"ils", scenery::kIlsLayout, kIlsValues}}},
      {"Marker",
       DatabaseKind::Marker,
       [](RecordWriter& w) {
         scenery::WriteMarkerRecord(w, {"OM", 47.5f, 8.25f, 1200});
       },
       {{"marker", scenery::kMarkerLayout, {"OM", "47.5", "8.25", "1200"}}}},
      {"Taxi",
       DatabaseKind::Taxi,
       [](RecordWriter& w) {
         scenery::WriteTaxiRecord(w, {47.5f, 8.25f, 47.75f, 8.125f, "A1", 3, 2});
       },
       {{"taxiway", scenery::kTaxiLayout, {"47.5", "8.25", "47.75", "8.125", "A1", "3", "2"}}}},
      {"Poly",
       DatabaseKind::Poly,
       [](RecordWriter& w) {
         scenery::WritePolyRecord(w, {"M", 4, 47.5f, 8.25f, 6, "P"});
         scenery::WritePolyRecord(w, {"L", 4, 47.75f, 8.5f, 5, "Q"});
       },
       {{"vertex", scenery::kPolyLayout, {"M", "4", "47.5", "8.25", "6", "P"}},
        {"vertex", scenery::kPolyLayout, {"L", "4", "47.75", "8.5", "5", "Q"}}}},
      {"Region",
       DatabaseKind::Region,
       [](RecordWriter& w) {
         scenery::WriteRegionRecord(w, {2, "EUROPE"});
       },
       {{"region", scenery::kRegionLayout, {"2", "EUROPE"}}}},
      {"Country",
       DatabaseKind::Country,
       [](RecordWriter& w) {
         WritePlaceHeader(w);
         scenery::WriteCountryRecord(w, {"SWITZERLAND", "EUROPE"});
       },
       {{"country", scenery::kCountryLayout, {"SWITZERLAND", "EUROPE"}}}},
      {"State",
       DatabaseKind::State,
       [](RecordWriter& w) {
         WritePlaceHeader(w);
         scenery::WriteStateRecord(w, {"ZH", "SWITZERLAND"});
       },
       {{"state", scenery::kStateLayout, {"ZH", "SWITZERLAND"}}}},
      {"City",
       DatabaseKind::City,
       [](RecordWriter& w) {
         WritePlaceHeader(w);
         scenery::WriteCityRecord(w, {"KLOTEN", "ZH", "SWITZERLAND"});
       },
       {{"city", scenery::kCityLayout, {"KLOTEN", "ZH", "SWITZERLAND"}}}},
      {"Airspace",
       DatabaseKind::Airspace,
       [](RecordWriter& w) {
         dafif::AirspaceHeader h{3,   "SZ00001", "A",    "ZURICH CTR", "ZURICH TWR",   "GND", "FL100",
                                 "C", "G",       "HHHH", "IIII",       {47.5f, 8.25f}, 0};
         dafif::WriteAirspaceHeader(w, h);
         dafif::WriteAirspacePoint(w, {47.75f, 8.5f});
       },
       {{"airspace",
         dafif::kAirspaceHeaderLayout,
         {"3", "SZ00001", "A", "ZURICH CTR", "ZURICH TWR", "GND", "FL100", "C", "G", "HHHH", "IIII", "47.5", "8.25",
          "0"}},
        {"point", dafif::kAirspacePointLayout, {"47.75", "8.5"}}}},
      {"Msa",
       DatabaseKind::Msa,
       [](RecordWriter& w) {
         dafif::MsaEntry e{"LSZH", "ZH", {{47.5f, 8.25f}, {47.75f, 8.5f}, {46.5f, 7.25f}, {46.75f, 7.5f}}, "MSA"};
         dafif::WriteMsaRecord(w, e);
       },
       {{"msa",
         dafif::kMsaLayout,
         {"LSZH", "ZH", "47.5", "8.25", "47.75", "8.5", "46.5", "7.25", "46.75", "7.5", "MSA"}}}},
      {"Vor",
       DatabaseKind::Vor,
       [](RecordWriter& w) {
         dafif::VorRecord v;
         static_cast<dafif::NavaidRecordHead&>(v) = NavaidHead();
         v.TypeCode = 4;
         v.Spare1 = 5;
         v.Spare2 = 6;
         dafif::WriteVorRecord(w, v);
       },
       {{"vor", dafif::kVorLayout, Join(kNavaidHeadValues, {"4", "5", "6"})}}},
      {"Ndb",
       DatabaseKind::Ndb,
       [](RecordWriter& w) {
         dafif::NdbRecord n;
         static_cast<dafif::NavaidRecordHead&>(n) = NavaidHead();
         n.Type = "H";
         dafif::WriteNdbRecord(w, n);
       },
       {{"ndb", dafif::kNdbLayout, Join(kNavaidHeadValues, {"H"})}}},
      {"Fixes",
       DatabaseKind::Fixes,
       [](RecordWriter& w) {
         dafif::WriteFixRecord(w, {"LS", "ABCDE", "FIX NAME", 0.5f, 47.5f, 8.25f, 2.5f});
       },
       {{"fix", dafif::kFixLayout, {"LS", "ABCDE", "FIX NAME", "0.5", "47.5", "8.25", "2.5"}}}},
      {"RouteGraph",
       DatabaseKind::RouteGraph,
       [](RecordWriter& w) {
         dafif::WriteRouteNodeRecord(w, {1, "LS", "ABCDE", "NODE", 0.5f, 47.5f, 8.25f, 2.5f, 1, 1, "X", "B"});
         dafif::WriteRouteLinkRecord(w, {1, "UN850", 12.5f, "S2", "S1"});
         dafif::WriteRouteLinkRecord(w, {1, "UL612", 13.5f, "T2", "T1"});
       },
       {{"node",
         dafif::kRouteNodeLayout,
         {"1", "LS", "ABCDE", "NODE", "0.5", "47.5", "8.25", "2.5", "1", "1", "X", "B"}},
        {"link", dafif::kRouteLinkLayout, {"1", "UN850", "12.5", "S2", "S1"}},
        {"link", dafif::kRouteLinkLayout, {"1", "UL612", "13.5", "T2", "T1"}}}},
      {"VictorAirways",
       DatabaseKind::VictorAirways,
       [](RecordWriter& w) { dafif::WriteDrawAirwayRecord(w, kSegment); },
       {{"segment", dafif::kDrawAirwayLayout, kSegmentValues}}},
      {"JetAirways",
       DatabaseKind::JetAirways,
       [](RecordWriter& w) { dafif::WriteDrawAirwayRecord(w, kSegment); },
       {{"segment", dafif::kDrawAirwayLayout, kSegmentValues}}},
      {"Sid", DatabaseKind::Sid, WriteRoute, kRouteRecords},
      {"Star", DatabaseKind::Star, WriteRoute, kRouteRecords},
      {"UserWaypoints",
       DatabaseKind::UserWaypoints,
       [](RecordWriter& w) {
         w.Raw(userwp::kUserWpMagic);
         userwp::UserWaypoint wp{"HOME", "MY FIELD", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}};
         userwp::WriteUserWaypoint(w, wp);
       },
       {{"waypoint", userwp::kUserWaypointLayout, {"HOME", "MY FIELD", "0102030405060708090A0B0C"}}}},
  };
}

TEST(RecordRoundTrip, EveryRecordKindReadsBackFieldByField) {
  for (const RoundTrip& c : Cases()) {
    SCOPED_TRACE(c.name);
    RecordWriter w;
    c.write(w);
    DecodedFile f = DecodeDatabase(c.database, "test", w.bytes());
    ASSERT_EQ(f.records.size(), c.records.size());
    for (std::size_t r = 0; r < c.records.size(); ++r) {
      const Record& got = f.records[r];
      const ExpectedRecord& want = c.records[r];
      SCOPED_TRACE(want.kind);
      EXPECT_EQ(got.kind, want.kind);
      ASSERT_EQ(got.fields.size(), want.layout.size());
      ASSERT_EQ(want.values.size(), want.layout.size());
      for (std::size_t i = 0; i < want.layout.size(); ++i) {
        EXPECT_EQ(got.fields[i].name, want.layout[i].name);
        EXPECT_EQ(ValueText(got.fields[i].value), want.values[i]) << want.layout[i].name;
        EXPECT_EQ(got.fields[i].ordinal, want.layout[i].ordinal) << want.layout[i].name;
      }
    }
  }
}

// A new database kind needs its round trip above.
TEST(RecordRoundTrip, EveryDatabaseKindHasARoundTrip) {
  std::set<DatabaseKind> covered;
  for (const RoundTrip& c : Cases()) covered.insert(c.database);
  for (const DatabaseName& d : kDatabases) EXPECT_TRUE(covered.count(d.kind)) << d.file;
  EXPECT_TRUE(covered.count(DatabaseKind::UserWaypoints));
}

// The names dump shows are the layout's: the CSV header of a decoded
// airport block lists every field name of the airport record in order.
TEST(RecordRoundTrip, DumpNamesTheFieldsAsTheLayoutDoes) {
  RecordWriter w;
  scenery::WriteAirportFileHeader(w, {0});
  scenery::AirportEntry a = Airport();
  a.RunwayCount = a.ComCount = a.IlsCount = a.ParkingCount = 0;
  scenery::WriteAirportRecord(w, a);
  std::ostringstream csv;
  WriteDump(csv, DecodeDatabase(DatabaseKind::Airport, "Airport.kvt", w.bytes()), DumpFormat::Csv);
  std::string header = "record,key,parent";
  for (const FieldDef& field : scenery::kAirportLayout) header += std::string(",") + field.name;
  EXPECT_EQ(csv.str().substr(0, csv.str().find_first_of("\r\n")), header);
}

}  // namespace
}  // namespace kvt::readback
