#include "scenery/kvt/airport_ils_records.h"

#include <gtest/gtest.h>

#include "post_fixture.h"
#include "scenery/kvt/region_records.h"

namespace kvt::scenery {
namespace {

using test::Image;
using test::Nuls;
using test::Padded;

Image Written(const RecordWriter& out) {
  return {std::string(reinterpret_cast<const char*>(out.bytes().data()), out.size())};
}

TEST(AirportRecordImages, SizesOfEveryRecordImage) {
  struct Case {
    const char* name;
    std::size_t size;
    std::size_t expected;
  };
  auto size_of = [](auto write) {
    RecordWriter out;
    write(out);
    return out.size();
  };
  const Case cases[] = {
      {"Airport.kvt header", size_of([](RecordWriter& o) { WriteAirportFileHeader(o, {}); }), 4},
      {"airport", size_of([](RecordWriter& o) { WriteAirportRecord(o, {}); }), 216},
      {"runway", size_of([](RecordWriter& o) { WriteRunwayRecord(o, {}); }), 48},
      {"frequency", size_of([](RecordWriter& o) { WriteComRecord(o, {}); }), 58},
      {"parking", size_of([](RecordWriter& o) { WriteParkingRecord(o, {}); }), 29},
      {"ILS", size_of([](RecordWriter& o) { WriteIlsRecord(o, {}); }), 107},
      {"place table header", size_of([](RecordWriter& o) { WritePlaceTableHeader(o, {}); }), 4},
      {"region", size_of([](RecordWriter& o) { WriteRegionRecord(o, {}); }), 34},
      {"country", size_of([](RecordWriter& o) { WriteCountryRecord(o, {}); }), 70},
      {"state", size_of([](RecordWriter& o) { WriteStateRecord(o, {}); }), 80},
      {"city", size_of([](RecordWriter& o) { WriteCityRecord(o, {}); }), 120},
  };
  for (const auto& c : cases) EXPECT_EQ(c.size, c.expected) << c.name;
  EXPECT_EQ(kAirportRecordSize, 216u);
  EXPECT_EQ(kRunwayRecordSize, 48u);
  EXPECT_EQ(kComRecordSize, 58u);
  EXPECT_EQ(kParkingRecordSize, 29u);
  EXPECT_EQ(kIlsRecordSize, 107u);
  EXPECT_EQ(kCityRecordSize, 120u);
}

TEST(AirportRecordImages, AirportRecordFieldsAtTheirOffsets) {
  AirportEntry a;
  a.Index = 7;
  a.Icao = "KSEA";
  a.Name = "SEATTLE-TACOMA INTL";
  a.Country = "United States";
  a.State = "Washington";
  a.City = std::string(45, 'C');  // cut to 40
  a.Lat = 47.449f;
  a.Lon = -122.309f;
  a.AtisFreq = 118.0f;
  a.Elevation = -12;
  a.FileName = "AP918110.bgl";
  a.RunwayCount = 1;
  a.ComCount = 2;
  a.IlsCount = 3;
  a.ParkingCount = 4;
  RecordWriter out;
  WriteAirportRecord(out, a);
  Image r = Written(out);
  EXPECT_EQ(r.I32(0), 7);
  EXPECT_EQ(r.Text(4, 5), "KSEA ");
  EXPECT_EQ(r.Text(9, 40), Padded("SEATTLE-TACOMA INTL", 40));
  EXPECT_EQ(r.Text(49, 40), Padded("United States", 40));
  EXPECT_EQ(r.Text(89, 40), Padded("Washington", 40));
  EXPECT_EQ(r.Text(129, 40), std::string(40, 'C'));
  EXPECT_EQ(r.F32(169), 47.449f);
  EXPECT_EQ(r.F32(173), -122.309f);
  EXPECT_EQ(r.F32(177), 118.0f);
  EXPECT_EQ(r.I32(181), -12);
  EXPECT_EQ(r.Text(185, 15), Padded("AP918110.bgl", 15));
  EXPECT_EQ(r.I32(200), 1);
  EXPECT_EQ(r.I32(204), 2);
  EXPECT_EQ(r.I32(208), 3);
  EXPECT_EQ(r.I32(212), 4);

  // Never-assigned texts are NUL bytes, assigned empty ones blanks.
  AirportEntry merged;
  merged.Icao = "KSEA";
  merged.Name = "";
  out.clear();
  WriteAirportRecord(out, merged);
  r = Written(out);
  EXPECT_EQ(r.Text(9, 40), Padded("", 40));
  EXPECT_EQ(r.Text(49, 40), Nuls(40));
  EXPECT_EQ(r.Text(185, 15), Nuls(15));
}

TEST(AirportRecordImages, RunwayComAndParkingFieldsAtTheirOffsets) {
  RunwayEntry rw;
  rw.Icao = "KSEA";
  rw.PrimaryEnd = "16R";
  rw.SecondaryEnd = "34L";
  rw.Lat = 47.46f;
  rw.Lon = -122.31f;
  rw.Heading = 163.2f;
  rw.Elevation = 429;
  rw.Length = 11900;
  rw.Width = -150;
  rw.Surface = 4;
  rw.PrimaryIls = "ISNQ";
  rw.SecondaryIls = "";
  rw.Kind = "R";
  RecordWriter out;
  WriteRunwayRecord(out, rw);
  Image r = Written(out);
  EXPECT_EQ(r.Text(0, 5), "KSEA ");
  EXPECT_EQ(r.Text(5, 5), "16R  ");
  EXPECT_EQ(r.Text(10, 5), "34L  ");
  EXPECT_EQ(r.F32(15), 47.46f);
  EXPECT_EQ(r.F32(19), -122.31f);
  EXPECT_EQ(r.F32(23), 163.2f);
  EXPECT_EQ(r.I32(27), 429);
  EXPECT_EQ(r.I16(31), 11900);
  EXPECT_EQ(r.I16(33), -150);
  EXPECT_EQ(r.I16(35), 4);
  EXPECT_EQ(r.Text(37, 5), "ISNQ ");
  EXPECT_EQ(r.Text(42, 5), "     ");
  EXPECT_EQ(r.Text(47, 1), "R");

  ComEntry com;
  com.Icao = "KSEA";
  com.Lat = 47.449f;
  com.Lon = -122.309f;
  com.Freq = 127.6f;
  com.ComType = 200;
  out.clear();
  WriteComRecord(out, com);
  r = Written(out);
  EXPECT_EQ(r.Text(0, 5), "KSEA ");
  EXPECT_EQ(r.Text(5, 40), Nuls(40)) << "a frequency without a name";
  EXPECT_EQ(r.F32(45), 47.449f);
  EXPECT_EQ(r.F32(49), -122.309f);
  EXPECT_EQ(r.F32(53), 127.6f);
  EXPECT_EQ(r.U8(57), 200);

  ParkingEntry p;
  p.Icao = "KSEA";
  p.Lat = 47.44f;
  p.Lon = -122.30f;
  p.Number = 1292;
  p.ParkType = 3;
  p.ParkName = 12;
  p.Heading = 271.5f;
  out.clear();
  WriteParkingRecord(out, p);
  r = Written(out);
  EXPECT_EQ(r.Text(0, 5), "KSEA ");
  EXPECT_EQ(r.F32(5), 47.44f);
  EXPECT_EQ(r.F32(9), -122.30f);
  EXPECT_EQ(r.I32(13), 1292);
  EXPECT_EQ(r.I32(17), 3);
  EXPECT_EQ(r.I32(21), 12);
  EXPECT_EQ(r.F32(25), 271.5f);
}

TEST(AirportRecordImages, IlsFieldsAtTheirOffsets) {
  IlsEntry i;
  i.Link = -1;
  i.Ident = "ISNQ";
  i.Name = "SEATTLE-TACOMA INTL ILS RWY 16R";
  i.Lat = 47.43f;
  i.Lon = -122.31f;
  i.GsLat = 47.46f;
  i.GsLon = -122.32f;
  i.GsPitch = 2.75f;
  i.Freq = 110.3f;
  i.LocHeading = 163.6f;
  i.Elevation = 380;
  i.FileName = "NVX09120.bgl";
  i.Kind = "L";
  RecordWriter out;
  WriteIlsRecord(out, i);
  Image r = Written(out);
  EXPECT_EQ(r.I32(0), -1);
  EXPECT_EQ(r.Text(4, 5), "ISNQ ");
  EXPECT_EQ(r.Text(9, 40), Padded("SEATTLE-TACOMA INTL ILS RWY 16R", 40));
  EXPECT_EQ(r.Text(49, 5), Nuls(5));
  EXPECT_EQ(r.F32(54), 47.43f);
  EXPECT_EQ(r.F32(58), -122.31f);
  EXPECT_EQ(r.F32(62), 47.46f);
  EXPECT_EQ(r.F32(66), -122.32f);
  EXPECT_EQ(r.F32(70), 2.75f);
  EXPECT_EQ(r.F32(74), 110.3f);
  EXPECT_EQ(r.F32(78), 163.6f);
  EXPECT_EQ(r.I32(82), 380);
  EXPECT_EQ(r.Text(86, 15), Padded("NVX09120.bgl", 15));
  EXPECT_EQ(r.Text(101, 5), Nuls(5)) << "unclaimed ILS: runway end never assigned";
  EXPECT_EQ(r.Text(106, 1), "L");
}

TEST(AirportRecordImages, PlaceRecordsAtTheirOffsets) {
  RecordWriter out;
  WriteRegionRecord(out, {1, "World"});
  EXPECT_EQ(Written(out).bytes, std::string("\x01\x00\x00\x00", 4) + Padded("World", 30));

  out.clear();
  WriteCountryRecord(out, {"Germany", "World"});
  WriteStateRecord(out, {"Queensland", "Australia"});
  WriteCityRecord(out, {"Cairns", std::nullopt, "Australia"});
  EXPECT_EQ(Written(out).bytes, Padded("Germany", 40) + Padded("World", 30) + Padded("Queensland", 40) +
                                    Padded("Australia", 40) + Padded("Cairns", 40) + Nuls(40) +
                                    Padded("Australia", 40));
}

}  // namespace
}  // namespace kvt::scenery
