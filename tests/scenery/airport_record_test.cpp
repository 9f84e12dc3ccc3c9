// Airport records: layering, naming, blind airports, log lines, runways and
// frequencies.
#include <cmath>

#include "scenery/bgl/bgl_encodings.h"
#include "scenery_reader_fixture.h"

namespace kvt::test {
namespace {

using AirportRecordReading = SceneryReaderTest;

NameListDesc Names() {
  return NameListDesc()
      .Add("KSEA", "SEATTLE-TACOMA INTL", "SEATTLE", "WA", "UNITED STATES", "NORTH AMERICA")
      .Add("KBFI", "BOEING FIELD", "SEATTLE", "WA", "UNITED STATES", "NORTH AMERICA")
      .Add("KPAE", "SNOHOMISH CO", "EVERETT", "WA", "UNITED STATES", "NORTH AMERICA");
}

BglFileDesc FileWith(std::vector<std::string> icaos, bool with_names = true) {
  BglFileDesc file;
  if (with_names) file.NameList(Names());
  std::vector<AirportDesc> airports;
  for (const auto& icao : icaos) airports.push_back(AirportAt(icao, 47.5, -122.25));
  file.Airports(airports);
  return file;
}

TEST_F(AirportRecordReading, LayeringRule) {
  struct FileRead {
    std::string file;
    std::int32_t area;
    bool stock;
    std::vector<std::string> icaos;
  };
  struct Case {
    const char* name;
    std::vector<FileRead> reads;
    std::vector<std::string> entries;  // FileName of each airport entry, in order
    std::vector<std::string> doubles;
  };
  const Case cases[] = {
      {"higher add-on layer wins over a lower add-on layer",
       {{"L3.BGL", 3, false, {"KSEA"}}, {"L1.BGL", 1, false, {"KSEA"}}},
       {"L3.BGL"},
       {}},
      {"higher add-on layer wins over a lower stock area",
       {{"L3.BGL", 3, false, {"KSEA"}}, {"STOCK.BGL", 1, true, {"KSEA"}}},
       {"L3.BGL"},
       {}},
      {"one add-on area twice: both kept, listed once as double however often",
       {{"A.BGL", 2, false, {"KSEA", "KBFI"}}, {"B.BGL", 2, false, {"KSEA"}}, {"C.BGL", 2, false, {"KSEA"}}},
       {"A.BGL", "A.BGL", "B.BGL", "C.BGL"},
       {"KSEA "}},
      {"twice within one file of an add-on area",
       {{"A.BGL", 2, false, {"KSEA", "KSEA"}}},
       {"A.BGL", "A.BGL"},
       {"KSEA "}},
      {"two stock areas both contribute, no double",
       {{"S2.BGL", 2, true, {"KSEA"}}, {"S1.BGL", 1, true, {"KSEA"}}},
       {"S2.BGL", "S1.BGL"},
       {}},
      {"a stock area read first does not keep a lower add-on area out",
       {{"S3.BGL", 3, true, {"KSEA"}}, {"A1.BGL", 1, false, {"KSEA"}}},
       {"S3.BGL", "A1.BGL"},
       {}},
      {"the area that registered first keeps it against every later area",
       {{"A5.BGL", 5, false, {"KSEA"}}, {"A4.BGL", 4, false, {"KSEA", "KBFI"}}, {"A3.BGL", 3, false, {"KBFI"}}},
       {"A5.BGL", "A4.BGL"},
       {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    state.scenery.ResetForRun();
    for (const auto& r : c.reads) Read(FileWith(r.icaos), r.file, r.area, r.stock);
    std::vector<std::string> files;
    for (const auto& a : tables().AirportTable) files.push_back(*a.FileName);
    EXPECT_EQ(files, c.entries);
    EXPECT_EQ(tables().DoubleAirports, c.doubles);
  }
}

TEST_F(AirportRecordReading, LogLinesForNamedAndBlindAirports) {
  // KXXX is not in the name list: blind; its index is given back.
  Read(FileWith({"KSEA", "KXXX", "KBFI"}), "A.BGL", 12);
  Read(FileWith({"KSEA"}), "B.BGL", 7);  // rejected by layering: no line at all
  Read(FileWith({"KPAE", "KYYY"}), "C.BGL", 12);
  EXPECT_EQ(LogLines(), (std::vector<std::string>{
                            "00000 , 0012 , KSEA  - SEATTLE-TACOMA INTL",
                            "Blind Airport found at: 1",
                            "00001 , 0012 , KBFI  - BOEING FIELD",
                            "00002 , 0012 , KPAE  - SNOHOMISH CO",
                            "Blind Airport found at: 3",
                        }));
  ASSERT_EQ(tables().AirportLast(), 2);
  for (int i = 0; i <= 2; ++i) EXPECT_EQ(tables().AirportTable[static_cast<std::size_t>(i)].Index, i);
}

TEST_F(AirportRecordReading, LogLineOfAnAirportFarDownTheTable) {
  tables().AirportTable.resize(42);
  NameListDesc n;
  n.Add("W7", "  LONE PINE  ");
  Read(BglFileDesc().NameList(n).Airports({AirportAt("W7", 1, 2)}), "A.BGL", 1234);
  EXPECT_EQ(LogLines(), (std::vector<std::string>{"00042 , 1234 , W7    - LONE PINE"}));
}

TEST_F(AirportRecordReading, AirportEntryFields) {
  NameListDesc n;
  n.Add("KSEA", "  SEATTLE-TACOMA INTL  ", " SEATTLE ", " WA", " UNITED STATES ", "NA");
  n.Add("KBFI", "BOEING FIELD", "SEATTLE", "", "UNITED STATES");  // empty state: held as one blank
  n.Add("KPAE", std::string(45, 'N'), "EVERETT", "W", "UNITED STATES");
  BglFileDesc file;
  file.NameList(n).Airports({AirportAt("KSEA", 47.449, -122.309, {}, 125600), AirportAt("KBFI", 47.53, -122.30),
                             AirportAt("KPAE", 47.9, -122.28)});
  Read(file, "AF2_NORTH_AMERICA_WEST.BGL");
  const auto& t = tables().AirportTable;
  ASSERT_EQ(t.size(), 3u);
  EXPECT_EQ(*t[0].Icao, "KSEA");
  EXPECT_EQ(*t[0].Name, "SEATTLE-TACOMA INTL");
  EXPECT_EQ(*t[0].City, "SEATTLE");
  EXPECT_EQ(*t[0].Country, "UNITED STATES");
  EXPECT_EQ(*t[0].State, " WA");  // not trimmed: two characters or more is a state
  EXPECT_NEAR(t[0].Lat, 47.449, 1e-5);
  EXPECT_NEAR(t[0].Lon, -122.309, 1e-5);
  EXPECT_EQ(t[0].Lat, static_cast<float>(scenery::DecodeLat(EncodeLat(47.449))));
  EXPECT_EQ(t[0].Elevation, 410);
  EXPECT_EQ(*t[0].FileName, "AF2_NORTH_AMERI");
  EXPECT_EQ(t[0].AtisFreq, 0.0f);
  EXPECT_EQ(t[0].RunwayCount + t[0].ComCount + t[0].IlsCount + t[0].ParkingCount, 0);
  EXPECT_EQ(*t[1].State, "0");
  EXPECT_EQ(*t[2].State, "0");
  EXPECT_EQ(*t[2].Name, std::string(40, 'N'));
}

TEST_F(AirportRecordReading, RunwaysAndTheirOwnSubrecords) {
  RunwayDesc r;
  r.surface = 4;
  r.primary_number = 4;
  r.primary_designator = 0;
  r.secondary_number = 22;
  r.secondary_designator = 2;
  r.primary_ils = "IBFI";
  r.lat = 47.52;
  r.lon = -122.30;
  r.altitude_mm = 125600;
  r.length_m = 3000;
  r.width_m = 45;
  r.heading = 40.5f;
  r.subrecords = {Unknown(0xCE, Bytes(10, 1)), Unknown(0xCF, Bytes(4, 2))};  // lights, offsets
  RunwayDesc wide;
  wide.primary_number = 118;
  wide.primary_designator = 1;
  wide.secondary_number = 36;
  wide.secondary_designator = 3;
  wide.secondary_ils = "ISEA";
  BglFileDesc file;
  file.NameList(Names()).Airports({AirportAt("KBFI", 47.53, -122.30, {Runway(r), Runway(wide)})});
  Read(file);
  const auto& a = tables().AirportTable.at(0);
  ASSERT_EQ(a.RunwayCount, 2);
  ASSERT_EQ(a.Runways.size(), 2u);
  const auto& w = a.Runways[0];
  EXPECT_EQ(*w.Icao, "KBFI ");
  EXPECT_EQ(*w.PrimaryEnd, "04");
  EXPECT_EQ(*w.SecondaryEnd, "22R");
  EXPECT_EQ(*w.PrimaryIls, "IBFI");
  EXPECT_EQ(*w.SecondaryIls, "");  // blank when none
  EXPECT_NEAR(w.Lat, 47.52, 1e-5);
  EXPECT_NEAR(w.Lon, -122.30, 1e-5);
  EXPECT_EQ(w.Heading, 40.5f);
  EXPECT_EQ(w.Elevation, 412);  // 125.6 m rounded down in feet
  EXPECT_EQ(w.Length, 9842);
  EXPECT_EQ(w.Width, 147);
  EXPECT_EQ(w.Surface, 4);
  EXPECT_EQ(*w.Kind, "R");
  EXPECT_EQ(*a.Runways[1].PrimaryEnd, "118L");
  EXPECT_EQ(*a.Runways[1].SecondaryEnd, "36C");
  EXPECT_EQ(*a.Runways[1].SecondaryIls, "ISEA");
  EXPECT_TRUE(ui.warnings.empty());
}

TEST_F(AirportRecordReading, RunwayLengthBeyondSixteenBitsIsHeldAtTheLimit) {
  RunwayDesc r;
  r.length_m = 11917;  // 39,098 ft
  r.width_m = std::nanf("");
  Read(BglFileDesc().NameList(Names()).Airports({AirportAt("KSEA", 1, 1, {Runway(r)}), AirportAt("KBFI", 1, 1)}));
  ASSERT_EQ(tables().AirportTable.size(), 2u);  // the file is read on
  EXPECT_EQ(tables().AirportTable[0].Runways.at(0).Length, 32767);
  EXPECT_EQ(tables().AirportTable[0].Runways.at(0).Width, 0);
  EXPECT_EQ(ui.warnings.size(), 2u);
}

TEST_F(AirportRecordReading, FrequenciesAndAtis) {
  BglFileDesc file;
  file.NameList(Names()).Airports(
      {AirportAt("KSEA", 47.449, -122.309,
                 {Com(5, 119900000, "  SEATTLE TOWER "), Com(1, 127600000, "ATIS"), Com(2, 121700000, ""),
                  Com(1, 118000000, std::string_view("AT\0IS 2", 7))})});
  Read(file);
  const auto& a = tables().AirportTable.at(0);
  EXPECT_EQ(a.AtisFreq, 118.0f);  // the later ATIS overwrites
  ASSERT_EQ(a.ComCount, 4);
  ASSERT_EQ(a.Coms.size(), 4u);
  EXPECT_EQ(*a.Coms[0].Name, "SEATTLE TOWER");
  EXPECT_EQ(a.Coms[0].ComType, 5);
  EXPECT_EQ(a.Coms[0].Freq, 119.9f);
  EXPECT_EQ(*a.Coms[0].Icao, "KSEA ");
  EXPECT_EQ(a.Coms[0].Lat, a.Lat);
  EXPECT_EQ(a.Coms[0].Lon, a.Lon);
  EXPECT_EQ(a.Coms[1].Freq, 127.6f);
  EXPECT_EQ(a.Coms[1].ComType, 1);
  EXPECT_FALSE(a.Coms[2].Name.has_value());  // no name: NUL bytes in the database
  EXPECT_EQ(*a.Coms[3].Name, "ATIS 2");
}

TEST_F(AirportRecordReading, RejectedAndBlindAirportsStoreNothingOfTheirSubrecords) {
  RunwayDesc r;
  r.length_m = 1000;
  std::vector<BglSubrecord> subs = {Runway(r), Com(1, 127600000, "ATIS"), NameSubrecord("NAME"),
                                    Parkings({ParkingDesc{}})};
  Read(BglFileDesc().NameList(Names()).Airports({AirportAt("KSEA", 1, 1, subs)}), "A.BGL", 5);
  Read(BglFileDesc().NameList(Names()).Airports(
           {AirportAt("KSEA", 1, 1, subs), AirportAt("KXXX", 1, 1, subs), AirportAt("KBFI", 1, 1)}),
       "B.BGL", 4);
  ASSERT_EQ(tables().AirportTable.size(), 2u);
  EXPECT_EQ(tables().AirportTable[0].RunwayCount, 1);
  EXPECT_EQ(tables().AirportTable[0].ParkingCount, 1);
  const auto& bfi = tables().AirportTable[1];
  EXPECT_EQ(*bfi.Icao, "KBFI");
  EXPECT_EQ(bfi.Index, 1);
  EXPECT_EQ(bfi.RunwayCount + bfi.ComCount + bfi.ParkingCount, 0);
  EXPECT_EQ(bfi.AtisFreq, 0.0f);
}

TEST_F(AirportRecordReading, RecordWithoutRoomForASubrecordReadsNoHeader) {
  // The first airport ends right after its 52 bytes; the next one must not
  // be taken for its subrecord.
  Read(FileWith({"KSEA", "KBFI", "KPAE"}));
  ASSERT_EQ(tables().AirportTable.size(), 3u);
  EXPECT_EQ(*tables().AirportTable[1].Icao, "KBFI");
}

TEST_F(AirportRecordReading, UnknownSubrecordsAreSkippedBySize) {
  RunwayDesc r;
  r.length_m = 100;
  Read(BglFileDesc().NameList(Names()).Airports(
      {AirportAt("KSEA", 1, 1,
                 {Unknown(0x11, Bytes(18, 0x04)), Runway(r), Unknown(0x1D, Bytes(10, 0x12)), Unknown(0xFFFF),
                  Com(1, 127600000, "ATIS")}),
       AirportAt("KBFI", 1, 1)}));
  ASSERT_EQ(tables().AirportTable.size(), 2u);
  EXPECT_EQ(tables().AirportTable[0].RunwayCount, 1);
  EXPECT_EQ(tables().AirportTable[0].ComCount, 1);
}

TEST_F(AirportRecordReading, ARecordWithAnotherIdEndsItsSubsectionOnly) {
  AirportDesc other = AirportAt("KBFI", 1, 1);
  other.id = 0x00AB;
  BglFileDesc file;
  file.NameList(Names()).Airports({AirportAt("KSEA", 1, 1), other, AirportAt("KPAE", 1, 1)});
  file.Airports({AirportAt("KBFI", 1, 1)});  // a second airport section is still read
  Read(file);
  std::vector<std::string> icaos;
  for (const auto& a : tables().AirportTable) icaos.push_back(*a.Icao);
  EXPECT_EQ(icaos, (std::vector<std::string>{"KSEA", "KBFI"}));
  EXPECT_TRUE(ui.warnings.empty());
}

}  // namespace
}  // namespace kvt::test
