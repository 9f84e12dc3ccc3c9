#include "scenery/double_airports.h"

#include <gtest/gtest.h>

#include "post_fixture.h"

namespace kvt::scenery {
namespace {

using namespace test;

ComEntry Com(float freq) {
  ComEntry c;
  c.Icao = "KSEA";
  c.Freq = freq;
  return c;
}

ParkingEntry Parking(std::int32_t number) {
  ParkingEntry p;
  p.Icao = "KSEA";
  p.Number = number;
  return p;
}

TEST(MergeDoubleAirports, JoinsTheEntriesOfATwiceSuppliedAirport) {
  PostFixture f;
  AirportEntry first = Airport("KSEA", "United States", "Washington", "Seattle");
  first.Name = "SEATTLE OLD";
  first.Elevation = 433;
  first.Lat = 47.44f;
  first.Lon = -122.30f;
  first.AtisFreq = 118.0f;
  AddRunway(first, Runway("KSEA", "16L", "34R", 0, 0));
  AddIls(first, Ils("ISNQ", 0, 0));
  first.Coms.push_back(Com(118.0f));
  first.ComCount = 1;
  first.Parkings = {Parking(1), Parking(2)};
  first.ParkingCount = 2;

  AirportEntry second = Airport("ksea", "USA", "WA", "SeaTac");
  second.Name = "SEATTLE NEW";
  second.FileName = "ADDON2.bgl";
  second.Elevation = 400;
  second.Lat = 0;
  second.Lon = 0;  // no position: the first one stays
  second.AtisFreq = 0;
  AddRunway(second, Runway("KSEA", "16C", "34C", 0, 0));
  AddRunway(second, Runway("KSEA", "16R", "34L", 0, 0));
  second.Coms.push_back(Com(119.9f));
  second.ComCount = 1;

  f.airports() = {first, Airport("KBFI"), second};
  f.tables().DoubleAirports = {"KSEA "};

  MergeDoubleAirports(f.state.scenery, f.ui);

  ASSERT_EQ(f.tables().AirportLast(), 3);
  EXPECT_EQ(f.airports()[0].Icao, "#KSEA");
  EXPECT_EQ(f.airports()[1].Icao, "KBFI");
  EXPECT_EQ(f.airports()[2].Icao, "#ksea");
  const AirportEntry& m = f.airports()[3];
  EXPECT_EQ(m.Index, 3);
  EXPECT_EQ(m.Icao, "KSEA ");
  EXPECT_EQ(m.Name, "SEATTLE NEW") << "a later source overwrites the texts";
  EXPECT_EQ(m.Country, "USA");
  EXPECT_EQ(m.State, "WA");
  EXPECT_EQ(m.City, "SeaTac");
  EXPECT_EQ(m.FileName, "ADDON2.bgl");
  EXPECT_EQ(m.Lat, 47.44f);
  EXPECT_EQ(m.Lon, -122.30f);
  EXPECT_EQ(m.Elevation, 433) << "the highest elevation wins";
  EXPECT_EQ(m.AtisFreq, 118.0f);
  ASSERT_EQ(m.RunwayCount, 3);
  ASSERT_EQ(m.Runways.size(), 3u);
  EXPECT_EQ(m.Runways[0].PrimaryEnd, "16L");
  EXPECT_EQ(m.Runways[1].PrimaryEnd, "16C");
  EXPECT_EQ(m.Runways[2].PrimaryEnd, "16R");
  EXPECT_EQ(m.ComCount, 2);
  EXPECT_EQ(m.Coms[1].Freq, 119.9f);
  EXPECT_EQ(m.IlsCount, 1);
  EXPECT_EQ(m.ParkingCount, 2);
  EXPECT_EQ(m.Parkings[1].Number, 2);
}

TEST(MergeDoubleAirports, SeveralDoublesAndEdgeValues) {
  PostFixture f;
  AirportEntry low = Airport("KDVL");
  low.Elevation = -900;
  AirportEntry five = Airport("EDDFX");
  five.Elevation = -500;
  AirportEntry five2 = Airport("EDDFX");
  five2.Elevation = -600;
  f.airports() = {low, five, low, five2};
  f.tables().DoubleAirports = {"EDDFX", "KDVL ", "KXYZ "};

  MergeDoubleAirports(f.state.scenery, f.ui);

  ASSERT_EQ(f.tables().AirportLast(), 6);
  EXPECT_EQ(f.airports()[1].Icao, "#EDDF") << "the mark is cut to 5 characters";
  EXPECT_EQ(f.airports()[0].Icao, "#KDVL");
  const AirportEntry& eddf = f.airports()[4];
  EXPECT_EQ(eddf.Icao, "EDDFX");
  EXPECT_EQ(eddf.Elevation, -500);
  const AirportEntry& dvl = f.airports()[5];
  EXPECT_EQ(dvl.Icao, "KDVL ");
  EXPECT_EQ(dvl.Elevation, -500) << "no source above -500";
  EXPECT_EQ(dvl.Index, 5);

  // An identifier with no source entry: a bare entry with unassigned texts.
  const AirportEntry& none = f.airports()[6];
  EXPECT_EQ(none.Icao, "KXYZ ");
  EXPECT_FALSE(none.Name.has_value());
  EXPECT_FALSE(none.Country.has_value());
  EXPECT_FALSE(none.State.has_value());
  EXPECT_FALSE(none.FileName.has_value());
  EXPECT_EQ(none.Elevation, -500);
  EXPECT_EQ(none.RunwayCount + none.ComCount + none.IlsCount + none.ParkingCount, 0);
}

TEST(MergeDoubleAirports, MergedEntriesAreNotSearchedAgain) {
  PostFixture f;
  AirportEntry a = Airport("KSEA");
  AddRunway(a, Runway("KSEA", "16L", "34R", 0, 0));
  f.airports() = {a, a};
  // The same identifier listed twice (the reader never does this): the
  // second pass finds only marked entries and the first merged one is not a
  // source.
  f.tables().DoubleAirports = {"KSEA", "ksea"};

  MergeDoubleAirports(f.state.scenery, f.ui);

  ASSERT_EQ(f.airports().size(), 4u);
  EXPECT_EQ(f.airports()[2].RunwayCount, 2);
  EXPECT_EQ(f.airports()[3].RunwayCount, 0);
  EXPECT_EQ(f.airports()[2].Icao, "KSEA");
}

}  // namespace
}  // namespace kvt::scenery
