#include "scenery/double_airports.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "io/text.h"
#include "scenery/field_image.h"
#include "scenery/list_counts.h"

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

// The plain way: for each doubled identifier, every source entry in table
// order, marked once merged so that no later identifier finds it.
void ReferenceMerge(SceneryTables& t) {
  const std::size_t sources = t.AirportTable.size();
  for (const std::string& icao : t.DoubleAirports) {
    AirportEntry merged;
    merged.Index = static_cast<std::int32_t>(t.AirportTable.size());
    merged.Icao = icao;
    merged.Elevation = -500;
    for (std::size_t a = 0; a < sources; ++a) {
      AirportEntry& source = t.AirportTable[a];
      if (FieldKey(source.Icao, kIcaoWidth) != UpperCase(Trim(icao))) continue;
      merged.Name = source.Name;
      merged.City = source.City;
      merged.State = source.State;
      merged.Country = source.Country;
      merged.FileName = source.FileName;
      if (source.Lat != 0 || source.Lon != 0) {
        merged.Lat = source.Lat;
        merged.Lon = source.Lon;
      }
      merged.Elevation = std::max(merged.Elevation, source.Elevation);
      if (source.AtisFreq != 0) merged.AtisFreq = source.AtisFreq;
      merged.Runways.insert(merged.Runways.end(), source.Runways.begin(),
                            source.Runways.begin() + UsedCount(source.RunwayCount, source.Runways.size()));
      merged.IlsList.insert(merged.IlsList.end(), source.IlsList.begin(),
                            source.IlsList.begin() + UsedCount(source.IlsCount, source.IlsList.size()));
      merged.Parkings.insert(merged.Parkings.end(), source.Parkings.begin(),
                             source.Parkings.begin() + UsedCount(source.ParkingCount, source.Parkings.size()));
      merged.Coms.insert(merged.Coms.end(), source.Coms.begin(),
                         source.Coms.begin() + UsedCount(source.ComCount, source.Coms.size()));
      merged.RunwayCount = static_cast<std::int32_t>(merged.Runways.size());
      merged.IlsCount = static_cast<std::int32_t>(merged.IlsList.size());
      merged.ParkingCount = static_cast<std::int32_t>(merged.Parkings.size());
      merged.ComCount = static_cast<std::int32_t>(merged.Coms.size());
      source.Icao = ("#" + FieldImage(source.Icao, kIcaoWidth)).substr(0, kIcaoWidth);
    }
    t.AirportTable.push_back(std::move(merged));
  }
}

std::string Describe(const AirportEntry& a) {
  auto text = [](const OptText& t) { return t ? "'" + *t + "'" : std::string("unset"); };
  std::string d = std::to_string(a.Index) + " " + text(a.Icao) + " " + text(a.Name) + " " + text(a.City) + " " +
                  text(a.FileName) + " " + std::to_string(a.Lat) + "/" + std::to_string(a.Lon) + " elevation " +
                  std::to_string(a.Elevation) + " atis " + std::to_string(a.AtisFreq) + " counts " +
                  std::to_string(a.RunwayCount) + "," + std::to_string(a.IlsCount) + "," +
                  std::to_string(a.ParkingCount) + "," + std::to_string(a.ComCount) + " runways";
  for (const RunwayEntry& r : a.Runways) d += " " + std::string(r.PrimaryEnd.view()) + "@" + std::to_string(r.Lat);
  for (const ParkingEntry& p : a.Parkings) d += " p" + std::to_string(p.Number);
  for (const IlsEntry& i : a.IlsList) d += " " + std::string(i.Ident.view());
  for (const ComEntry& c : a.Coms) d += " " + std::to_string(c.Freq);
  return d;
}

TEST(MergeDoubleAirports, ManyCopiesGiveWhatThePlainLoopsGive) {
  PostFixture f;
  // 400 copies of one add-on file: three airports, one spelt in two cases,
  // one without a position, counts below their lists; and airports of
  // their own between the copies.
  for (int copy = 0; copy < 400; ++copy) {
    AirportEntry sea = Airport(copy % 3 ? "KSEA" : "ksea ");
    sea.Index = static_cast<std::int32_t>(f.airports().size());
    sea.Elevation = copy % 17;
    sea.Lat = copy % 5 ? 47.4f + 0.001f * static_cast<float>(copy) : 0;
    sea.Lon = copy % 5 ? -122.3f : 0;
    sea.AtisFreq = copy % 4 ? 0 : 118.0f + static_cast<float>(copy);
    sea.FileName = "COPY" + std::to_string(copy) + ".BGL";
    AddRunway(sea, Runway("KSEA", std::to_string(copy % 36), "34R", static_cast<float>(copy), 0));
    AddRunway(sea, Runway("KSEA", "16C", "34C", 0, 0));
    if (copy % 7 == 0) sea.RunwayCount = 1;
    AddIls(sea, Ils("ISNQ", 0, 0));
    sea.Parkings = {Parking(copy), Parking(copy + 1)};
    sea.ParkingCount = 2;
    sea.Coms.push_back(Com(static_cast<float>(copy)));
    sea.ComCount = 1;
    f.airports().push_back(sea);
    for (const char* icao : {"KBFI", "KPAE"}) {
      AirportEntry other = Airport(icao);
      other.Index = static_cast<std::int32_t>(f.airports().size());
      other.Name = std::string(icao) + " " + std::to_string(copy);
      AddRunway(other, Runway(icao, "14", "32", 0, 0));
      f.airports().push_back(other);
    }
    AirportEntry own = Airport("K" + std::to_string(100 + copy));
    own.Index = static_cast<std::int32_t>(f.airports().size());
    f.airports().push_back(own);
  }
  f.tables().DoubleAirports = {"KSEA ", "KBFI ", "KPAE ", "KXYZ "};
  SceneryTables want = f.tables();
  ReferenceMerge(want);

  MergeDoubleAirports(f.state.scenery, f.ui);

  ASSERT_EQ(f.airports().size(), want.AirportTable.size());
  for (std::size_t a = 0; a < want.AirportTable.size(); ++a)
    ASSERT_EQ(Describe(f.airports()[a]), Describe(want.AirportTable[a])) << "airport " << a;
}

}  // namespace
}  // namespace kvt::scenery
