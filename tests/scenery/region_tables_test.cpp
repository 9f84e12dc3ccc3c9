#include "scenery/region_tables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "post_fixture.h"
#include "scenery/field_image.h"
#include "scenery/kvt/region_records.h"
#include "scenery/place_tables_ahead.h"

namespace kvt::scenery {
namespace {

using namespace test;

void AddPlace(PostFixture& f, OptText city, OptText state, OptText country) {
  AirportEntry a = Airport("XXXX");
  a.City = std::move(city);
  a.State = std::move(state);
  a.Country = std::move(country);
  f.airports().push_back(a);
}

std::vector<std::string> Records(const Image& img, std::size_t size) {
  std::vector<std::string> r;
  for (std::size_t at = 4; at + size <= img.size(); at += size) r.push_back(img.Text(at, size));
  EXPECT_EQ((img.size() - 4) % size, 0u);
  return r;
}

TEST(PlaceTables, RegionIsOneWorld) {
  PostFixture f;
  FillRegionTable(f.state.scenery, f.state.airport_run.dbs[kRegion], f.ui);
  EXPECT_EQ(f.File(kRegion).bytes, std::string("\x01\0\0\0", 4) + Padded("World", 30));
}

TEST(PlaceTables, NoAirportGivesEmptyTables) {
  PostFixture f;
  FillCountryTable(f.state.scenery, f.state.airport_run.dbs[kCountry], f.ui);
  FillStateTable(f.state.scenery, f.state.airport_run.dbs[kState], f.ui);
  FillCityTable(f.state.scenery, f.state.airport_run.dbs[kCity], f.ui);
  const std::string minus_one("\xFF\xFF\xFF\xFF", 4);
  EXPECT_EQ(f.File(kCountry).bytes, minus_one);
  EXPECT_EQ(f.File(kState).bytes, minus_one);
  EXPECT_EQ(f.File(kCity).bytes, minus_one);
  EXPECT_TRUE(f.ui.bar_values.empty());
}

TEST(PlaceTables, CountriesInOrderOfFirstAppearanceAsFirstSpelt) {
  PostFixture f;
  AddPlace(f, "Berlin", "0", "Germany");
  AddPlace(f, "Munich", "0", "GERMANY ");
  AddPlace(f, "Paris", "0", "France");
  AddPlace(f, "Bonn", "0", " germany");
  AddPlace(f, "X", "0", std::nullopt);
  AddPlace(f, "Y", "0", "");
  AddPlace(f, "Z", "0", std::nullopt);
  f.airports()[2].Icao = "#LFPG";  // merged-away entries count too

  FillCountryTable(f.state.scenery, f.state.airport_run.dbs[kCountry], f.ui);

  Image img = f.File(kCountry);
  EXPECT_EQ(img.I32(0), 3);
  const std::vector<std::string> expected = {Padded("Germany", 40) + Padded("World", 30),
                                             Padded("France", 40) + Padded("World", 30), Nuls(40) + Padded("World", 30),
                                             Padded("", 40) + Padded("World", 30)};
  EXPECT_EQ(Records(img, kCountryRecordSize), expected);
  EXPECT_EQ(f.ui.calls,
            (std::vector<std::string>{"status:   ...filling country table!  ", "status:   ...writing results! "}));
}

TEST(PlaceTables, StatesCountTheirZeroPairsButDoNotWriteThem) {
  PostFixture f;
  for (int k = 0; k < 3; ++k) AddPlace(f, "Cairns", "Queensland", "Australia");
  for (int k = 0; k < 3; ++k) AddPlace(f, "Paris", "0", "France");
  for (int k = 0; k < 2; ++k) AddPlace(f, "Berlin", "0", "Germany");

  FillStateTable(f.state.scenery, f.state.airport_run.dbs[kState], f.ui);

  Image img = f.File(kState);
  EXPECT_EQ(img.I32(0), 2);
  EXPECT_EQ(Records(img, kStateRecordSize),
            (std::vector<std::string>{Padded("Queensland", 40) + Padded("Australia", 40)}));
  EXPECT_EQ(f.ui.status, "   ...filling state table!   ");
}

TEST(PlaceTables, StatePairsCompareBothSidesTrimmedAndIgnoringCase) {
  PostFixture f;
  AddPlace(f, "A", "Ontario", "Canada");
  AddPlace(f, "B", "ONTARIO ", "canada");
  AddPlace(f, "C", "Ontario", "Canada2");
  AddPlace(f, "D", "Quebec", "Canada");
  AddPlace(f, "E", " 0 ", "Canada");

  FillStateTable(f.state.scenery, f.state.airport_run.dbs[kState], f.ui);

  Image img = f.File(kState);
  EXPECT_EQ(img.I32(0), 3);
  EXPECT_EQ(Records(img, kStateRecordSize), (std::vector<std::string>{Padded("Ontario", 40) + Padded("Canada", 40),
                                                                      Padded("Ontario", 40) + Padded("Canada2", 40),
                                                                      Padded("Quebec", 40) + Padded("Canada", 40)}));
}

TEST(PlaceTables, CitiesSortedOnceEachWithTheLastIndexAsHeader) {
  PostFixture f;
  AddPlace(f, "Seattle", "Washington", "United States");
  AddPlace(f, "Cairns", "Queensland", "Australia");
  AddPlace(f, "SEATTLE", "Washington", "United States");
  AddPlace(f, "Seattle", "Washington", "United States");
  AddPlace(f, std::nullopt, "0", "Nowhere");
  AddPlace(f, "Cairns", "Queensland", "Australia");

  FillCityTable(f.state.scenery, f.state.airport_run.dbs[kCity], f.ui);

  Image img = f.File(kCity);
  EXPECT_EQ(img.I32(0), 5) << "AirportLast, not the record count";
  const std::string seattle = Padded("Washington", 40) + Padded("United States", 40);
  EXPECT_EQ(Records(img, kCityRecordSize),
            (std::vector<std::string>{Nuls(40) + Padded("0", 40) + Padded("Nowhere", 40),
                                      Padded("Cairns", 40) + Padded("Queensland", 40) + Padded("Australia", 40),
                                      Padded("SEATTLE", 40) + seattle, Padded("Seattle", 40) + seattle}));
  EXPECT_EQ(f.ui.status, "   ...writing city table ");
  EXPECT_FALSE(f.ui.bar_visible);
  EXPECT_EQ(f.ui.calls.back(), "bar:hide");
}

// The city table against the plain way: every airport's three field images
// side by side, sorted as texts, each written once.
TEST(PlaceTables, CitiesAsTheSortedImagesGiveThemOnEdgeValuesAndManyCopies) {
  // Unset against empty and blank, a NUL and high bytes inside, blanks at
  // the end, texts over the width, texts that agree in their first bytes.
  const std::vector<OptText> values{std::nullopt,
                                    "",
                                    " ",
                                    std::string("A\0", 2),
                                    "A",
                                    "A ",
                                    "a",
                                    "\xE9tampes",
                                    "\x7F",
                                    "CITY 1-1",
                                    "CITY 1-10",
                                    "CITY 1-1 ",
                                    std::string(40, 'Z'),
                                    std::string(40, 'Z') + "Y",
                                    std::string(45, 'Z')};
  PostFixture f;
  std::vector<std::string> keys;
  std::uint32_t dice = 7;
  for (int copy = 0; copy < 3; ++copy) {
    for (int k = 0; k < 300; ++k) {
      dice = dice * 1664525u + 1013904223u;
      const OptText& city = values[(dice >> 8) % values.size()];
      const OptText& state = values[(dice >> 16) % 4];
      const OptText& country = values[(dice >> 20) % values.size()];
      AddPlace(f, city, state, country);
      keys.push_back(FieldImage(city, 40) + FieldImage(state, 40) + FieldImage(country, 40));
    }
  }
  std::sort(keys.begin(), keys.end(), [](const std::string& a, const std::string& b) { return a.compare(b) < 0; });
  keys.erase(std::unique(keys.begin(), keys.end()), keys.end());

  FillCityTable(f.state.scenery, f.state.airport_run.dbs[kCity], f.ui);

  EXPECT_EQ(Records(f.File(kCity), kCityRecordSize), keys);
}

TEST(PlaceTables, ProgressRunsOverTheLastIndex) {
  PostFixture f;
  for (int k = 0; k < 26; ++k) AddPlace(f, "C" + std::to_string(k), "0", "Country");  // AirportLast 25

  FillCountryTable(f.state.scenery, f.state.airport_run.dbs[kCountry], f.ui);
  FillStateTable(f.state.scenery, f.state.airport_run.dbs[kState], f.ui);
  FillCityTable(f.state.scenery, f.state.airport_run.dbs[kCity], f.ui);

  // 100 / (25 / 10) and 100 / (25 / 20), in each of the three stages.
  EXPECT_EQ(f.ui.bar_values, (std::vector<int>{40, 80, 40, 80, 40, 80}));
  EXPECT_EQ(f.File(kCity).size(), 4 + 26 * kCityRecordSize);
}

// The tables made on a second thread while Airport.kvt is written (which
// renumbers the entries and clamps their counts) come out as the stages
// make them: the same bytes, bar values and calls in the same order.
TEST(PlaceTables, MadeAheadTheyAreWrittenAsTheStagesWriteThem) {
  auto fill = [](PostFixture& f) {
    for (int k = 0; k < 300; ++k)
      AddPlace(f, "City " + std::to_string(k % 70), k % 3 ? "0" : "State " + std::to_string(k % 7),
               "Country " + std::to_string(k % 11));
  };
  PostFixture staged, ahead;
  fill(staged);
  fill(ahead);
  FillCountryTable(staged.state.scenery, staged.state.airport_run.dbs[kCountry], staged.ui);
  FillStateTable(staged.state.scenery, staged.state.airport_run.dbs[kState], staged.ui);
  FillCityTable(staged.state.scenery, staged.state.airport_run.dbs[kCity], staged.ui);

  const SceneryTables& t = ahead.state.scenery;
  PlaceTablesAhead places(t);
  for (AirportEntry& a : ahead.airports()) {
    a.Index = 7;
    a.RunwayCount = 0;
  }
  WriteCountryTable(t, places.Contents().country, ahead.state.airport_run.dbs[kCountry], ahead.ui);
  WriteStateTable(t, places.Contents().state, ahead.state.airport_run.dbs[kState], ahead.ui);
  WriteCityTable(t, places.Contents().cities, ahead.state.airport_run.dbs[kCity], ahead.ui);

  for (AirportDb db : {kCountry, kState, kCity}) EXPECT_EQ(ahead.File(db).bytes, staged.File(db).bytes) << db;
  EXPECT_EQ(ahead.ui.calls, staged.ui.calls);
  EXPECT_EQ(ahead.ui.bar_values, staged.ui.bar_values);
}

}  // namespace
}  // namespace kvt::scenery
