// Parking spots, taxiway points, paths and names, polygons.
#include <cstring>
#include <functional>
#include <optional>

#include "scenery/bgl/runway_subrecord.h"
#include "scenery/kvt/marker_taxi_poly_records.h"
#include "scenery_reader_fixture.h"

namespace kvt::test {
namespace {

using GroundSubrecords = SceneryReaderTest;

NameListDesc Names() { return NameListDesc().Add("KSEA", "SEATTLE").Add("KBFI", "BOEING").Add("KPAE", "PAINE"); }

float F32At(const std::string& bytes, std::size_t at) {
  float v;
  std::memcpy(&v, bytes.data() + at, 4);
  return v;
}
std::int32_t I32At(const std::string& bytes, std::size_t at) {
  std::int32_t v;
  std::memcpy(&v, bytes.data() + at, 4);
  return v;
}

struct TaxiRow {
  float start_lat, start_lon, end_lat, end_lon;
  std::string name;
  int name_index, type;
};
std::vector<TaxiRow> TaxiRows(const std::string& b) {
  std::vector<TaxiRow> rows;
  for (std::size_t at = 0; at + 26 <= b.size(); at += 26)
    rows.push_back({F32At(b, at), F32At(b, at + 4), F32At(b, at + 8), F32At(b, at + 12), b.substr(at + 16, 8),
                    static_cast<std::uint8_t>(b[at + 24]), static_cast<std::uint8_t>(b[at + 25])});
  return rows;
}

struct PolyRow {
  std::string kind;
  std::int32_t number;
  float lat, lon;
  std::string tail;  // the 16-bit 0 and "P"
};
std::vector<PolyRow> PolyRows(const std::string& b) {
  std::vector<PolyRow> rows;
  for (std::size_t at = 0; at + 16 <= b.size(); at += 16)
    rows.push_back({b.substr(at, 1), I32At(b, at + 1), F32At(b, at + 5), F32At(b, at + 9), b.substr(at + 13, 3)});
  return rows;
}

TEST_F(GroundSubrecords, ParkingFlagsAndAirlineCodes) {
  ParkingDesc gate;
  gate.name_code = 12;
  gate.type_code = 3;
  gate.number = 1292;
  gate.heading = 271.5f;
  gate.lat = 47.44;
  gate.lon = -122.30;
  gate.airlines = {"ASA", "QXE"};
  ParkingDesc ramp;
  ramp.name_code = 63;
  ramp.type_code = 15;
  ramp.number = 4095;
  ramp.lat = 47.45;
  Bytes body = Parkings({gate, ramp}).body;
  std::uint32_t flags;
  std::memcpy(&flags, body.data() + 2, 4);
  ASSERT_EQ(flags, 0x0250C30Cu);  // the builder packs what the reader unpacks
  Read(BglFileDesc().NameList(Names()).Airports({AirportAt("KSEA", 1, 1, {Parkings({gate, ramp})})}));
  const auto& a = tables().AirportTable.at(0);
  ASSERT_EQ(a.ParkingCount, 2);
  ASSERT_EQ(a.Parkings.size(), 2u);
  const auto& p = a.Parkings[0];
  EXPECT_EQ(*p.Icao, "KSEA ");
  EXPECT_EQ(p.Number, 1292);
  EXPECT_EQ(p.ParkType, 3);
  EXPECT_EQ(p.ParkName, 12);
  EXPECT_EQ(p.Heading, 271.5f);
  EXPECT_NEAR(p.Lat, 47.44, 1e-5);
  EXPECT_NEAR(p.Lon, -122.30, 1e-5);
  EXPECT_EQ(a.Parkings[1].Number, 4095);
  EXPECT_EQ(a.Parkings[1].ParkType, 15);
  EXPECT_EQ(a.Parkings[1].ParkName, 63);
  EXPECT_NEAR(a.Parkings[1].Lat, 47.45, 1e-5);
}

TEST_F(GroundSubrecords, TaxiwayPathsWithNamesAndTypes) {
  std::vector<PointDesc> points;
  for (int i = 0; i < 310; ++i) points.push_back({47.0 + i * 0.001, -122.0 - i * 0.001});
  std::vector<TaxiPathDesc> paths = {
      {.start = 0, .end = 1, .end_junk = 0, .type = 1, .name_index = 1},
      {.start = 2, .end = 0x134, .end_junk = 0xA, .type = 2, .name_index = 0},  // end bytes 0x34, 0xA1: point 308
      {.start = 3, .end = 4, .end_junk = 0, .type = 3, .name_index = 0},        // not written
      {.start = 3, .end = 4, .end_junk = 0, .type = 0x63, .name_index = 0},     // not written
      {.start = -1, .end = 4000, .end_junk = 0, .type = 4, .name_index = 2},    // both ends outside: zeros
      {.start = 5, .end = 6, .end_junk = 0, .type = 1, .name_index = 3},        // name index past the names
  };
  Read(BglFileDesc().NameList(Names()).Airports({AirportAt(
      "KSEA", 1, 1, {TaxiPoints(points), TaxiPaths(paths), TaxiNames({"A", std::string("B1\0\0X", 5), "  C  "})})}));
  EXPECT_EQ(state.airport_run.dbs.taxi_count, 4);
  auto rows = TaxiRows(Database(kTaxi));
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_NEAR(rows[0].start_lat, 47.0, 1e-5);
  EXPECT_NEAR(rows[0].start_lon, -122.0, 1e-5);
  EXPECT_NEAR(rows[0].end_lat, 47.001, 1e-5);
  EXPECT_NEAR(rows[0].end_lon, -122.001, 1e-5);
  EXPECT_EQ(rows[0].name, "B1X     ");  // NULs dropped wherever they stand, then trimmed
  EXPECT_EQ(rows[0].name_index, 1);
  EXPECT_EQ(rows[0].type, 1);
  EXPECT_NEAR(rows[1].end_lat, 47.308, 1e-5);
  EXPECT_EQ(rows[1].name, "A       ");
  EXPECT_EQ(rows[2].start_lat, 0.0f);
  EXPECT_EQ(rows[2].end_lon, 0.0f);
  EXPECT_EQ(rows[2].name, "C       ");
  EXPECT_EQ(rows[2].type, 4);
  EXPECT_EQ(rows[3].name, "        ");
  EXPECT_EQ(rows[3].name_index, 3);
}

TEST_F(GroundSubrecords, PathsWithoutANamesSubrecordKeepBlankNames) {
  RunwayDesc r;
  r.length_m = 100;
  std::vector<PointDesc> points = {{1, 1}, {2, 2}};
  Read(BglFileDesc().NameList(Names()).Airports(
      {AirportAt("KSEA", 1, 1,
                 {TaxiPoints(points), TaxiPaths({{.start = 0, .end = 1, .end_junk = 0, .type = 1, .name_index = 0}}),
                  Runway(r)})}));
  EXPECT_EQ(tables().AirportTable.at(0).RunwayCount, 1);  // the walk reads the following subrecord
  auto rows = TaxiRows(Database(kTaxi));
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].name, "        ");
}

TEST_F(GroundSubrecords, PathsAsTheLastSubrecordOfTheLastRecord) {
  // Nothing follows: no names header is looked for beyond the file.
  Read(BglFileDesc().NameList(Names()).Airports(
      {AirportAt("KSEA", 1, 1,
                 {TaxiPoints({{1, 1}, {2, 2}}),
                  TaxiPaths({{.start = 0, .end = 1, .end_junk = 0, .type = 1, .name_index = 0}})})}));
  EXPECT_TRUE(ui.warnings.empty());
  EXPECT_EQ(TaxiRows(Database(kTaxi)).size(), 1u);
}

TEST_F(GroundSubrecords, NamesPastTheirSubrecordsEndNameThePathsAndTheWalkGoesOn) {
  // The names are read as their count says, also past the size of their
  // subrecord or the end of their airport record; the walk, the next record
  // and the later sections are read from where the names end.
  std::vector<PointDesc> points = {{1, 1}, {2, 2}};
  std::vector<TaxiPathDesc> paths = {{.start = 0, .end = 1, .end_junk = 0, .type = 1, .name_index = 1},
                                     {.start = 1, .end = 0, .end_junk = 0, .type = 2, .name_index = 0}};
  struct Case {
    const char* name;
    std::optional<std::uint32_t> names_size;
    bool record_ends_inside_the_names;
  };
  for (const Case& c : {Case{"size counts the count only", 8, false}, Case{"size counts one name of two", 16, false},
                        Case{"record ends inside the names", std::nullopt, true}}) {
    SCOPED_TRACE(c.name);
    state.scenery.ResetForRun();
    ui.warnings.clear();
    state.airport_run.dbs.CloseAll();
    state.scenery.ResetForRun();
    BackupAndOpenAirportDatabases(state.airport_run.dbs, state.paths, state.Folder());
    BglSubrecord names = TaxiNames({"A", "B"});
    names.size = c.names_size;
    std::vector<BglSubrecord> subs = {TaxiPoints(points), TaxiPaths(paths), names};
    if (!c.record_ends_inside_the_names) subs.push_back(Com(1, 127600000, "ATIS"));
    AirportDesc sea = AirportAt("KSEA", 1, 1, subs);
    if (c.record_ends_inside_the_names) {
      std::uint32_t size = 52;
      for (const auto& s : subs) size += static_cast<std::uint32_t>(6 + s.body.size());
      sea.size = size - 10;  // the last name's bytes lie past the record
    }
    RunwayDesc r;
    BglFileDesc file;
    file.NameList(Names())
        .Airports({sea, AirportAt("KBFI", 2, 2, {Runway(r)})})
        .VorIls({Ils("ISEA", 110300000, 1, 1, {Localizer(10)})});
    EXPECT_EQ(Read(file), 0);
    EXPECT_TRUE(ui.warnings.empty()) << ui.warnings[0];
    const auto& airports = tables().AirportTable;
    ASSERT_EQ(airports.size(), 2u);
    EXPECT_EQ(airports[0].ComCount, c.record_ends_inside_the_names ? 0 : 1);
    EXPECT_EQ(airports[1].RunwayCount, 1);
    EXPECT_EQ(tables().IlsTable.size(), 1u);
    auto rows = TaxiRows(Database(kTaxi));
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].name, "B       ");
    EXPECT_EQ(rows[1].name, "A       ");
  }
}

// A 16-bit count below zero counts no entries, as a loop up to it turns
// none: one warning names the count and its offset, and the reading goes on
// right after it (the rest of the airport, the next airport, the next section).
TEST_F(GroundSubrecords, CountBelowZeroReadsNoEntriesAndGoesOn) {
  auto negative = [](BglSubrecord s, std::size_t at = 0) {
    s.body[at] = 0xD8;  // -26152
    s.body[at + 1] = 0x99;
    return s;
  };
  std::vector<TaxiPathDesc> paths = {{.start = 0, .end = 1, .end_junk = 0, .type = 1, .name_index = 0}};
  struct Case {
    const char* what;
    std::vector<BglSubrecord> subs;  // of KSEA, before its frequency
    int name_list_count = -1;        // which count of the name list is below zero, if any
    std::size_t taxi_rows = 0;
    std::size_t poly_rows = 0;
  };
  const std::vector<Case> cases{
      {"taxiway points count", {negative(TaxiPoints({})), TaxiPaths(paths)}, -1, 1},
      {"parking count", {negative(Parkings({}))}},
      {"taxiway paths count", {TaxiPoints({{1, 1}, {2, 2}}), negative(TaxiPaths({})), TaxiNames({"A"})}},
      {"taxiway names count", {TaxiPoints({{1, 1}, {2, 2}}), TaxiPaths(paths), negative(TaxiNames({}))}, -1, 1},
      // The vertices the size holds are passed over with the rest of the body.
      {"polygon vertex count", {negative(Polygon({{1, 1}, {2, 2}}), 1), Polygon({{3, 3}})}, -1, 0, 1},
      {"name list count", {}, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    state.airport_run.dbs.CloseAll();
    state.scenery.ResetForRun();
    BackupAndOpenAirportDatabases(state.airport_run.dbs, state.paths, state.Folder());
    ui.warnings.clear();
    std::vector<BglSubrecord> subs = c.subs;
    subs.push_back(Com(1, 127600000, "ATIS"));
    RunwayDesc r;
    BglFileDesc file;
    file.NameList(Names())
        .Airports({AirportAt("KSEA", 1, 1, subs), AirportAt("KBFI", 2, 2, {Runway(r)})})
        .VorIls({Ils("ISEA", 110300000, 1, 1, {Localizer(10)})});
    if (c.name_list_count >= 0) {
      auto& list = file.sections[0].subsections[0].records[0];
      list[6 + 2 * static_cast<std::size_t>(c.name_list_count)] = 0xD8;
      list[7 + 2 * static_cast<std::size_t>(c.name_list_count)] = 0x99;
    }
    const Bytes bytes = BuildBgl(file);
    EXPECT_EQ(Read(bytes), 0);

    ASSERT_EQ(ui.warnings.size(), 1u);
    const std::string& w = ui.warnings[0];
    const std::string head = std::string("/scenery/TEST.BGL: ") + c.what + " at 0x";
    ASSERT_EQ(w.rfind(head, 0), 0u) << w;
    EXPECT_NE(w.find(": count -26152 below zero"), std::string::npos) << w;
    // The offset named is that of the count.
    const std::size_t at = std::stoul(w.substr(head.size()), nullptr, 16);
    ASSERT_LT(at + 1, bytes.size());
    EXPECT_EQ(bytes[at], 0xD8);
    EXPECT_EQ(bytes[at + 1], 0x99);

    const auto& airports = tables().AirportTable;
    ASSERT_EQ(airports.size(), 2u);
    EXPECT_EQ(airports[0].ComCount, 1);
    EXPECT_EQ(airports[0].ParkingCount, 0);
    EXPECT_EQ(airports[1].RunwayCount, 1);
    EXPECT_EQ(tables().IlsTable.size(), 1u);
    EXPECT_EQ(airports[0].Name.value_or("").empty(), c.name_list_count == 4);
    EXPECT_EQ(TaxiRows(Database(kTaxi)).size(), c.taxi_rows);
    EXPECT_EQ(PolyRows(Database(kPoly)).size(), c.poly_rows);
  }
}

TEST_F(GroundSubrecords, FixedBodiesAndCountedListsReadPastTheirSubrecordsDeclaredSize) {
  // A size smaller than what the subrecord holds: the fixed body or the
  // counted list is read in full and the walk goes on where it ends.
  struct Case {
    const char* name;
    BglSubrecord sub;
    std::uint32_t size;
    std::function<void()> check;
  };
  RunwayDesc r;
  r.length_m = 100;
  std::vector<Case> cases;
  cases.push_back({"runway", Runway(r), 30, [&] { EXPECT_EQ(tables().AirportTable.at(0).RunwayCount, 1); }});
  cases.push_back(
      {"parking spots",
       Parkings({{.number = 7, .lat = 1, .lon = 1, .airlines = {}}, {.number = 8, .lat = 1, .lon = 1, .airlines = {}}}),
       8, [&] { EXPECT_EQ(tables().AirportTable.at(0).ParkingCount, 2); }});
  cases.push_back({"taxiway points", TaxiPoints({{1, 1}, {2, 2}}), 8, [&] {
                     ASSERT_EQ(tables().TaxiPoints.size(), 2u);
                     EXPECT_NEAR(tables().TaxiPoints[1].Lat, 2, 1e-5);
                   }});
  cases.push_back({"polygon vertices", Polygon({{1, 1}, {2, 2}, {3, 3}}), 9,
                   [&] { EXPECT_EQ(PolyRows(Database(kPoly)).size(), 3u); }});
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    state.scenery.ResetForRun();
    ui.warnings.clear();
    state.airport_run.dbs.CloseAll();
    state.scenery.ResetForRun();
    BackupAndOpenAirportDatabases(state.airport_run.dbs, state.paths, state.Folder());
    c.sub.size = c.size;
    Read(BglFileDesc().NameList(Names()).Airports({AirportAt("KSEA", 1, 1, {c.sub, Com(1, 127600000, "ATIS")})}));
    EXPECT_TRUE(ui.warnings.empty()) << ui.warnings[0];
    EXPECT_EQ(tables().AirportTable.at(0).ComCount, 1);
    c.check();
  }
}

TEST_F(GroundSubrecords, TaxiPointsCarryToLaterAirportsAndFiles) {
  TaxiPathDesc path{.start = 0, .end = 1, .end_junk = 0, .type = 1, .name_index = 0};
  Read(BglFileDesc().NameList(Names()).Airports({AirportAt("KSEA", 1, 1, {TaxiPoints({{10, 20}, {11, 21}})})}),
       "A.BGL");
  Read(BglFileDesc().NameList(Names()).Airports({AirportAt("KBFI", 1, 1, {TaxiPaths({path})})}), "B.BGL");
  auto rows = TaxiRows(Database(kTaxi));
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_NEAR(rows[0].start_lat, 10, 1e-5);
  EXPECT_NEAR(rows[0].end_lon, 21, 1e-5);
}

TEST_F(GroundSubrecords, PolygonsAreNumberedAcrossTheRunAndWrittenWhenAccepted) {
  std::vector<PointDesc> square = {{1, 1}, {1, 2}, {2, 2}, {2, 1}};
  // The first polygon belongs to an airport the layering rule rejects.
  Read(BglFileDesc().NameList(Names()).Airports({AirportAt("KSEA", 1, 1)}), "A.BGL", 5);
  Read(BglFileDesc().NameList(Names()).Airports(
           {AirportAt("KSEA", 1, 1, {Polygon(square, 5)}), AirportAt("KBFI", 1, 1, {Polygon(square, 0)}),
            AirportAt("KXXX", 1, 1, {Polygon({{3, 3}})})}),  // a blind airport's polygon is written too
       "B.BGL", 4);
  EXPECT_EQ(tables().PolygonCount, 3);
  EXPECT_EQ(state.airport_run.dbs.poly_count, 5);
  auto rows = PolyRows(Database(kPoly));
  ASSERT_EQ(rows.size(), 5u);
  const char* kinds[] = {"M", "L", "L", "L", "M"};
  const std::int32_t numbers[] = {2, 2, 2, 2, 3};
  for (std::size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(rows[i].kind, kinds[i]) << i;
    EXPECT_EQ(rows[i].number, numbers[i]) << i;
    EXPECT_EQ(rows[i].tail, std::string("\0\0P", 3)) << i;
  }
  EXPECT_NEAR(rows[1].lat, 1, 1e-5);
  EXPECT_NEAR(rows[1].lon, 2, 1e-5);
  EXPECT_NEAR(rows[4].lat, 3, 1e-5);
}

TEST_F(GroundSubrecords, BlindAirportWritesItsPathsButStoresNoParkings) {
  Read(BglFileDesc().NameList(Names()).Airports(
      {AirportAt("KXXX", 1, 1,
                 {TaxiPoints({{1, 1}, {2, 2}}), Parkings({ParkingDesc{}}),
                  TaxiPaths({{.start = 0, .end = 1, .end_junk = 0, .type = 1, .name_index = 0}})})}));
  EXPECT_TRUE(tables().AirportTable.empty());
  EXPECT_EQ(TaxiRows(Database(kTaxi)).size(), 1u);
}

TEST(RunwayEndDesignator, NumberOfTwoDigitsAtLeastThenTheSide) {
  struct Case {
    std::uint8_t number, designator;
    const char* expected;
  };
  for (const Case& c : {Case{0, 0, "00"}, Case{9, 1, "09L"}, Case{10, 2, "10R"}, Case{36, 3, "36C"}, Case{99, 4, "99"},
                        Case{100, 1, "100L"}, Case{255, 0, "255"}})
    EXPECT_EQ(scenery::RunwayEndDesignator(c.number, c.designator), c.expected)
        << int{c.number} << "/" << int{c.designator};
}

TEST(SceneryDbRecords, RecordImages) {
  using namespace scenery;
  RecordWriter w;
  WriteMarkerRecord(w, MarkerRecord{"OM", 1.0f, -2.0f, -3});
  ASSERT_EQ(w.size(), kMarkerRecordSize);
  EXPECT_EQ(w.bytes(), (Bytes{'O', 'M', 0, 0, 0x80, 0x3F, 0, 0, 0, 0xC0, 0xFD, 0xFF, 0xFF, 0xFF}));

  w.clear();
  WriteTaxiRecord(w, TaxiPathEntry{1.0f, 2.0f, 0.0f, -1.0f, "A1", 7, 0x63});
  ASSERT_EQ(w.size(), kTaxiRecordSize);
  EXPECT_EQ(w.bytes(), (Bytes{0,   0,   0x80, 0x3F, 0,   0,   0,   0x40, 0, 0,   0, 0, 0, 0, 0x80, 0xBF,  //
                              'A', '1', ' ',  ' ',  ' ', ' ', ' ', ' ',  7, 0x63}));

  w.clear();
  PolyRecord p;
  p.Kind = "M";
  p.Number = 258;
  p.Lat = 1.0f;
  p.Lon = 2.0f;
  WritePolyRecord(w, p);
  ASSERT_EQ(w.size(), kPolyRecordSize);
  EXPECT_EQ(w.bytes(), (Bytes{'M', 2, 1, 0, 0, 0, 0, 0x80, 0x3F, 0, 0, 0, 0x40, 0, 0, 'P'}));
}

}  // namespace
}  // namespace kvt::test
