// VOR/ILS records into the ILS table, marker records into Marker.kvt.
#include <cstring>

#include "scenery_reader_fixture.h"

namespace kvt::test {
namespace {

using VorIlsRecords = SceneryReaderTest;
using MarkerRecords = SceneryReaderTest;

TEST_F(VorIlsRecords, IlsWithAllSubrecords) {
  Read(BglFileDesc().VorIls({Ils("ISEA", 110300000, 47.43, -122.31,
                                 {Localizer(163.5f), GlideSlope(47.44, -122.30, 120000, 10, 3.0f),
                                  Dme(47.44, -122.30, 120000, 20), NameSubrecord(" ILS RWY 16R ", 3)},
                                 125600)}),
       "AP_NORTH_AMERICA_W.BGL");
  ASSERT_EQ(tables().IlsTable.size(), 1u);
  const auto& e = tables().IlsTable[0];
  EXPECT_EQ(e.Link, 0);
  EXPECT_EQ(*e.Ident, "ISEA");
  EXPECT_EQ(*e.Name, " ILS RWY 16R ");  // NULs dropped, not trimmed
  EXPECT_FALSE(e.Spare.has_value());
  EXPECT_FALSE(e.RunwayEnd.has_value());
  EXPECT_NEAR(e.Lat, 47.43, 1e-5);
  EXPECT_NEAR(e.Lon, -122.31, 1e-5);
  EXPECT_NEAR(e.GsLat, 47.44, 1e-5);
  EXPECT_NEAR(e.GsLon, -122.30, 1e-5);
  EXPECT_EQ(e.GsPitch, 3.0f);
  EXPECT_EQ(e.Freq, 110.3f);
  EXPECT_EQ(e.LocHeading, 163.5f);
  EXPECT_EQ(e.Elevation, 410);
  EXPECT_EQ(*e.FileName, "AP_NORTH_AMERIC");
  EXPECT_EQ(*e.Kind, "I");
}

TEST_F(VorIlsRecords, ValuesCarryOverFromTheLastIlsThatHadThem) {
  // The first ILS of the program's life without a glide slope, heading or
  // name gets zeros and an empty name.
  Read(BglFileDesc().VorIls({Ils("IAAA", 108100000, 1, 1)}), "A.BGL");
  Read(BglFileDesc().VorIls({
           Ils("IBBB", 109100000, 2, 2, {Localizer(90), GlideSlope(2.5, 2.5, 0, 10, 3.1f), NameSubrecord("B")}),
           // VORs do not touch the carried values.
           Vor(1, "SEA", 116800000, 3, 3, {Localizer(270), GlideSlope(3, 3, 0, 10, 9), NameSubrecord("SEATTLE")}),
       }),
       "B.BGL");
  // Another file: a localizer only.
  Read(BglFileDesc().VorIls({Ils("ICCC", 110100000, 4, 4, {Localizer(180)})}), "C.BGL");
  const auto& t = tables().IlsTable;
  ASSERT_EQ(t.size(), 3u);
  EXPECT_EQ(*t[0].Kind, "L");
  EXPECT_EQ(t[0].GsPitch, 0.0f);
  EXPECT_EQ(t[0].LocHeading, 0.0f);
  EXPECT_EQ(*t[0].Name, "");  // assigned: blanks in the database, not NULs
  EXPECT_EQ(*t[1].Kind, "I");
  EXPECT_EQ(*t[2].Kind, "L");
  EXPECT_EQ(t[2].LocHeading, 180.0f);
  EXPECT_EQ(t[2].GsPitch, 3.1f);
  EXPECT_NEAR(t[2].GsLat, 2.5, 1e-5);
  EXPECT_NEAR(t[2].GsLon, 2.5, 1e-5);
  EXPECT_EQ(*t[2].Name, "B");
  EXPECT_EQ(*t[2].FileName, "C.BGL");
}

TEST_F(VorIlsRecords, VorsAreReadPastAndTheWalkEndsAtTheNextRecord) {
  for (std::uint8_t type : {std::uint8_t{1}, std::uint8_t{2}, std::uint8_t{3}, std::uint8_t{5}}) {
    tables().IlsTable.clear();
    Read(BglFileDesc().VorIls({
        Vor(type, "SEA", 116800000, 1, 1, {NameSubrecord("SEATTLE"), Dme(1, 1, 0, 40), Unknown(0x99, Bytes(7, 3))}),
        Ils("ISEA", 110300000, 2, 2, {Localizer(10)}),
    }));
    ASSERT_EQ(tables().IlsTable.size(), 1u) << int(type);
    EXPECT_EQ(*tables().IlsTable[0].Ident, "ISEA");
  }
  EXPECT_TRUE(ui.warnings.empty());
}

TEST_F(VorIlsRecords, ANextRecordInsideTheSizeEndsTheWalk) {
  // The first record claims more bytes than it has: its walk meets the next
  // record's id and stops there, and the next record is read in full.
  VorIlsDesc first = Ils("IAAA", 110300000, 1, 1, {Localizer(10)});
  first.size = 40 + 16 + 100;
  BglFileDesc file;
  file.VorIls(
      {first, Ils("IBBB", 110500000, 2, 2, {Localizer(20), NameSubrecord("SECOND"), Unknown(0x77, Bytes(40, 0))})});
  Read(file);
  ASSERT_EQ(tables().IlsTable.size(), 2u);
  EXPECT_EQ(*tables().IlsTable[1].Ident, "IBBB");
  EXPECT_EQ(tables().IlsTable[1].LocHeading, 20.0f);
  EXPECT_TRUE(ui.warnings.empty());
}

TEST_F(VorIlsRecords, AHeaderReachingPastTheRecordsEndIsReadAndTheNextRecordStartsThere) {
  // The size overshoots by fewer bytes than a header: the header read at the
  // record's last bytes is the next record's id, the walk gives it back and
  // the next record starts there. The later records and sections are read.
  for (std::uint32_t over : {1u, 5u}) {
    SCOPED_TRACE(over);
    tables().ResetForRun();
    tables().AcceptAirport = true;
    ui.warnings.clear();
    VorIlsDesc first = Ils("IAAA", 110300000, 1, 1, {Localizer(10), GlideSlope(1.5, 1.5, 0, 10, 3.0f)});
    first.size = 40 + 16 + 28 + over;
    VorIlsDesc second = Ils("IBBB", 110500000, 2, 2, {Localizer(20)});
    second.size = 40 + 16 + over;
    BglFileDesc file;
    file.NameList(NameListDesc().Add("KSEA", "SEATTLE"))
        .VorIls({first, second, Ils("ICCC", 110700000, 3, 3, {Localizer(30)})})
        .Markers({Marker(0, 1, 1)})
        .Airports({AirportAt("KSEA", 1, 1)});
    EXPECT_EQ(Read(file), 0);
    const auto& t = tables().IlsTable;
    ASSERT_EQ(t.size(), 3u);
    EXPECT_EQ(*t[0].Ident, "IAAA");
    EXPECT_EQ(*t[0].Kind, "I");
    EXPECT_EQ(*t[1].Ident, "IBBB");
    EXPECT_EQ(t[1].LocHeading, 20.0f);
    EXPECT_EQ(*t[2].Ident, "ICCC");
    EXPECT_EQ(t[2].LocHeading, 30.0f);
    EXPECT_EQ(tables().AirportTable.size(), 1u);
    EXPECT_TRUE(ui.warnings.empty()) << ui.warnings[0];
  }
  EXPECT_EQ(state.airport_run.dbs.marker_count, 2);
}

TEST_F(VorIlsRecords, AHeaderReachingPastTheFilesEndEndsTheFile) {
  VorIlsDesc last = Ils("IBBB", 110500000, 2, 2, {Localizer(20)});
  last.size = 40 + 16 + 3;  // nothing follows in the file
  Read(BglFileDesc().VorIls({Ils("IAAA", 110300000, 1, 1, {Localizer(10)}), last}));
  ASSERT_EQ(tables().IlsTable.size(), 1u);
  EXPECT_EQ(*tables().IlsTable[0].Ident, "IAAA");
  ASSERT_EQ(ui.warnings.size(), 1u);
  EXPECT_EQ(ui.warnings[0].rfind("/scenery/TEST.BGL: reading ended early: ", 0), 0u) << ui.warnings[0];
}

TEST_F(VorIlsRecords, SameIlsInTwoAreasGivesTwoEntriesInReadingOrder) {
  auto file = BglFileDesc().VorIls({Ils("ISEA", 110300000, 1, 1, {Localizer(10)})});
  Read(file, "ADDON.BGL", 5);
  Read(file, "STOCK.BGL", 1, true);
  ASSERT_EQ(tables().IlsTable.size(), 2u);
  EXPECT_EQ(*tables().IlsTable[0].FileName, "ADDON.BGL");
  EXPECT_EQ(*tables().IlsTable[1].FileName, "STOCK.BGL");
}

TEST_F(VorIlsRecords, ARecordWithAnotherIdEndsTheSubsection) {
  VorIlsDesc other = Ils("IBBB", 1, 1, 1);
  other.id = 0x0014;
  BglFileDesc file;
  file.VorIls({Ils("IAAA", 1, 1, 1), other, Ils("ICCC", 1, 1, 1)});
  file.VorIls({Ils("IDDD", 1, 1, 1)});
  Read(file);
  ASSERT_EQ(tables().IlsTable.size(), 2u);
  EXPECT_EQ(*tables().IlsTable[1].Ident, "IDDD");
}

struct Marker14 {
  std::string kind;
  float lat, lon;
  std::int32_t elevation;
};

std::vector<Marker14> Markers(const std::string& bytes) {
  std::vector<Marker14> v;
  for (std::size_t at = 0; at + 14 <= bytes.size(); at += 14) {
    Marker14 m;
    m.kind = bytes.substr(at, 2);
    std::memcpy(&m.lat, bytes.data() + at + 2, 4);
    std::memcpy(&m.lon, bytes.data() + at + 6, 4);
    std::memcpy(&m.elevation, bytes.data() + at + 10, 4);
    v.push_back(m);
  }
  return v;
}

TEST_F(MarkerRecords, WrittenOnlyWhileTheLastAirportWasAccepted) {
  auto names = NameListDesc().Add("KSEA", "SEATTLE").Add("KBFI", "BOEING");
  auto markers = [](double lat) { return std::vector<MarkerDesc>{Marker(0, lat, -122, 4100)}; };
  // Before any airport of the program's life: not written.
  Read(BglFileDesc().Markers(markers(1)), "A.BGL", 5);
  // After an accepted airport: written, also from a later file.
  Read(BglFileDesc().NameList(names).Airports({AirportAt("KSEA", 1, 1)}).Markers(markers(2)), "B.BGL", 5);
  Read(BglFileDesc().Markers(markers(3)), "C.BGL", 5);
  // After an airport rejected by the layering rule: not written.
  Read(BglFileDesc().NameList(names).Airports({AirportAt("KSEA", 1, 1)}).Markers(markers(4)), "D.BGL", 3);
  // After a blind airport (accepted, not in the name list): written.
  Read(BglFileDesc().NameList(names).Airports({AirportAt("KXXX", 1, 1)}).Markers(markers(5)), "E.BGL", 3);
  EXPECT_EQ(state.airport_run.dbs.marker_count, 3);
  auto written = Markers(Database(kMarker));
  ASSERT_EQ(written.size(), 3u);
  EXPECT_NEAR(written[0].lat, 2, 1e-5);
  EXPECT_NEAR(written[1].lat, 3, 1e-5);
  EXPECT_NEAR(written[2].lat, 5, 1e-5);
}

TEST_F(MarkerRecords, KindsPositionAndElevation) {
  tables().AcceptAirport = true;
  BglFileDesc file;
  file.Markers(
      {Marker(0, 47.5, -122.25, 4100), Marker(1, -33.9, 151.2, 125600), Marker(2, 0, 0, -1), Marker(7, 10, 20)});
  Read(file);
  auto written = Markers(Database(kMarker));
  ASSERT_EQ(written.size(), 4u);
  EXPECT_EQ(written[0].kind, "IM");
  EXPECT_EQ(written[1].kind, "MM");
  EXPECT_EQ(written[2].kind, "OM");
  EXPECT_EQ(written[3].kind, "OM");
  EXPECT_NEAR(written[0].lat, 47.5, 1e-5);
  EXPECT_NEAR(written[0].lon, -122.25, 1e-5);
  EXPECT_NEAR(written[1].lat, -33.9, 1e-5);
  EXPECT_EQ(written[0].elevation, 13);
  EXPECT_EQ(written[1].elevation, 410);
  EXPECT_EQ(written[2].elevation, -3);
}

TEST_F(MarkerRecords, ARecordWithAnotherIdEndsTheSubsection) {
  tables().AcceptAirport = true;
  MarkerDesc other = Marker(0, 1, 1);
  other.id = 0x0019;
  BglFileDesc file;
  file.Markers({Marker(0, 1, 1), other, Marker(1, 1, 1)});
  file.Markers({Marker(2, 1, 1)});
  Read(file);
  auto written = Markers(Database(kMarker));
  ASSERT_EQ(written.size(), 2u);
  EXPECT_EQ(written[1].kind, "OM");
}

}  // namespace
}  // namespace kvt::test
