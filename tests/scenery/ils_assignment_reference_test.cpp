// The indexed ILS assignment against the plain loops over every ILS and
// every runway end: after the removal of repeated ILS both leave the same
// tables, on the same file read many times and on random tables.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <random>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "geo/angles.h"
#include "io/text.h"
#include "post_fixture.h"
#include "scenery/field_image.h"
#include "scenery/ils_assignment.h"
#include "scenery/ils_doubles.h"
#include "scenery/list_counts.h"

namespace kvt::scenery {
namespace {

using namespace test;

// Every ILS against every runway end, a copy per claim, then the repeats
// removed from each list.
void ReferenceAssignAndRemoveDoubles(SceneryTables& t) {
  for (IlsEntry& ils : t.IlsTable) {
    ils.Link = -1;
    const std::string key = FieldKey(ils.Ident, kIlsIdentWidth);
    for (std::size_t a = 0; a < t.AirportTable.size(); ++a) {
      AirportEntry& airport = t.AirportTable[a];
      for (std::size_t r = 0; r < UsedCount(airport.RunwayCount, airport.Runways.size()); ++r) {
        const RunwayEntry& runway = airport.Runways[r];
        const std::pair<ShortText<5>, ShortText<5>> ends[] = {{runway.PrimaryIls, runway.PrimaryEnd},
                                                              {runway.SecondaryIls, runway.SecondaryEnd}};
        for (const auto& [named, end] : ends) {
          const std::string named_key = FieldKey(named, kIlsIdentWidth);
          if (named_key.size() < 2 || named_key != key) continue;
          auto d = static_cast<float>(geo::GetRhumbDistance(ils.Lat, ils.Lon, runway.Lat, runway.Lon));
          if (!(d < 20.0f)) continue;
          airport.IlsList.resize(UsedCount(airport.IlsCount, airport.IlsList.size()));
          airport.IlsList.push_back(ils);
          airport.IlsList.back().RunwayEnd = end;
          airport.IlsCount = static_cast<std::int32_t>(airport.IlsList.size());
          ils.Link = static_cast<std::int32_t>(a);
        }
      }
    }
  }
  for (AirportEntry& airport : t.AirportTable) {
    std::vector<IlsEntry> kept;
    std::unordered_set<std::string> seen;
    for (std::size_t i = 0; i < UsedCount(airport.IlsCount, airport.IlsList.size()); ++i) {
      const IlsEntry& entry = airport.IlsList[i];
      if (seen.insert(UpperCase(FieldImage(entry.Ident, kIlsIdentWidth)) + FieldImage(entry.RunwayEnd, kRunwayEndWidth))
              .second)
        kept.push_back(entry);
    }
    airport.IlsList = std::move(kept);
    airport.IlsCount = static_cast<std::int32_t>(airport.IlsList.size());
  }
}

std::string Text(const OptText& t) { return t ? "'" + *t + "'" : "unset"; }
std::string Bits(float v) { return std::to_string(std::bit_cast<std::uint32_t>(v)); }

std::string Describe(const IlsEntry& i) {
  return "link " + std::to_string(i.Link) + " ident " + Text(i.Ident) + " name " + Text(i.Name) + " at " + Bits(i.Lat) +
         "/" + Bits(i.Lon) + " file " + Text(i.FileName) + " end " + Text(i.RunwayEnd);
}

void ExpectSameTables(const SceneryTables& got, const SceneryTables& want) {
  ASSERT_EQ(got.AirportTable.size(), want.AirportTable.size());
  for (std::size_t a = 0; a < want.AirportTable.size(); ++a) {
    const AirportEntry& g = got.AirportTable[a];
    const AirportEntry& w = want.AirportTable[a];
    EXPECT_EQ(g.IlsCount, w.IlsCount) << "airport " << a;
    std::vector<std::string> gs, ws;
    for (const IlsEntry& i : g.IlsList) gs.push_back(Describe(i));
    for (const IlsEntry& i : w.IlsList) ws.push_back(Describe(i));
    EXPECT_EQ(gs, ws) << "airport " << a;
  }
  ASSERT_EQ(got.IlsTable.size(), want.IlsTable.size());
  for (std::size_t i = 0; i < want.IlsTable.size(); ++i)
    EXPECT_EQ(Describe(got.IlsTable[i]), Describe(want.IlsTable[i])) << "ILS " << i;
}

void ExpectSameAsReference(const SceneryTables& input) {
  SceneryTables want = input;
  ReferenceAssignAndRemoveDoubles(want);
  PostFixture f;
  f.tables() = input;
  AssignIls2Airport(f.state.scenery, f.state.airport_run.dbs[kIls], f.ui);
  Check4ILSDoubles(f.state.scenery, f.ui);
  ExpectSameTables(f.tables(), want);
}

constexpr float kLat = 51.47f;
constexpr float kLon = -0.45f;

// One file's airports and ILS, as a scenery file with two spellings of one
// identifier, an end that names an ILS too far away, and an ILS whose
// identifier another airport far off uses as well.
// `shift` moves the runways by that many degrees north and east and the ILS
// by that many south and west: versions of the file, each at places of its own.
void AddOneFile(SceneryTables& t, int copy, float shift = 0) {
  const float lat = kLat + shift, lon = kLon + shift;
  AirportEntry home = Airport("EGLL");
  AddRunway(home, Runway("EGLL", "09L", "27R", lat, lon, "ILL", "IRR"));
  AddRunway(home, Runway("EGLL", "09R", "27L", lat - 0.01f, lon, "iaa", "IFAR"));
  AirportEntry near = Airport("EGLC");
  AddRunway(near, Runway("EGLC", "09", "27", lat + 5 * kNm, lon + 0.3f, "ILL", ""));
  AirportEntry far = Airport("KJFK");
  AddRunway(far, Runway("KJFK", "04R", "22L", 40.6f + shift, -73.8f + shift, "IRR", ""));
  t.AirportTable.push_back(home);
  t.AirportTable.push_back(near);
  t.AirportTable.push_back(far);
  const std::string file = "COPY" + std::to_string(copy) + ".bgl";
  const float ils_lat = kLat - shift, ils_lon = kLon - shift;
  for (IlsEntry i :
       {Ils("ILL", ils_lat, ils_lon - 0.05f, "lima"), Ils("IRR", ils_lat, ils_lon + 0.05f, "romeo"),
        Ils("IAA ", ils_lat - 0.01f, ils_lon, "alpha"), Ils(" iaa", ils_lat - 0.01f, ils_lon, "alpha blank"),
        Ils("IFAR", ils_lat + 0.5f, ils_lon, "far"), Ils("IRR", 40.6f - shift, -73.79f - shift, "kennedy")}) {
    i.FileName = file;
    t.IlsTable.push_back(i);
  }
}

TEST(AssignIls2Airport, ManyCopiesOfOneFileGiveWhatThePlainLoopsGive) {
  SceneryTables t;
  for (int copy = 0; copy < 150; ++copy) AddOneFile(t, copy);
  ExpectSameAsReference(t);

  // The shape that made the plain loops costly: each airport keeps one entry
  // per end and spelling, taken from the first file.
  PostFixture f;
  f.tables() = t;
  AssignIls2Airport(f.state.scenery, f.state.airport_run.dbs[kIls], f.ui);
  const AirportEntry& last_home = f.airports()[3 * 149];
  ASSERT_EQ(last_home.IlsList.size(), 4u);
  EXPECT_EQ(last_home.IlsList[0].FileName, "COPY0.bgl");
  EXPECT_EQ(last_home.IlsList[0].Link, 3 * 148 + 1) << "EGLC of the copy before claimed it last";
}

TEST(AssignIls2Airport, ManyVersionsAtPlacesOfTheirOwnGiveWhatThePlainLoopsGive) {
  // A little apart (every end within reach of every ILS of its identifier),
  // then spread so that the far copies leave the reach of the near ones.
  for (float step : {0.00001f, 0.0005f, 0.004f}) {
    SCOPED_TRACE("step " + std::to_string(step));
    SceneryTables t;
    for (int copy = 0; copy < 120; ++copy) AddOneFile(t, copy, step * static_cast<float>(copy % 2 ? copy : -copy));
    ExpectSameAsReference(t);
  }
}

// Random tables around a few places: identifiers that differ only in case
// and blanks, ends at the edge of the claim radius, places shared exactly,
// latitudes off the earth, counts below their lists' sizes.
SceneryTables RandomTables(std::mt19937& random) {
  auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
  const char* idents[] = {"IAB", "iab", " IAB", "IAB ", "IABCDE", "IXY", "I", "", "ixy  "};
  const char* ends[] = {"09", "27", "09 ", "", "27"};
  const float places[][2] = {{10, 20}, {10.2f, 20}, {10, 20.3f}, {60, 179.9f}, {60, -179.95f}, {89.9f, 0}, {95, 5}};
  auto position = [&](float& lat, float& lon) {
    const auto* p = places[pick(7)];
    lat = p[0];
    lon = p[1];
    switch (pick(4)) {
      case 0:
        break;  // exactly at the place
      case 1:
        lat += static_cast<float>(pick(41) - 20) * kNm;
        break;
      case 2:
        lat += (pick(2) ? 19.99f : 20.01f) * kNm;
        break;
      default:
        lon += static_cast<float>(pick(81) - 40) * kNm;
        break;
    }
  };
  auto ident = [&]() -> ShortText<5> {
    int k = pick(10);
    if (k == 9) return std::nullopt;
    return idents[k];
  };

  SceneryTables t;
  const int airports = pick(12);
  for (int a = 0; a < airports; ++a) {
    AirportEntry airport = Airport("A" + std::to_string(a));
    for (int r = pick(4); r > 0; --r) {
      float lat = 0, lon = 0;
      position(lat, lon);
      RunwayEntry runway = Runway(*airport.Icao, ends[pick(5)], ends[pick(5)], lat, lon);
      runway.PrimaryIls = ident();
      runway.SecondaryIls = ident();
      if (pick(8) == 0) runway.SecondaryEnd = std::nullopt;
      AddRunway(airport, runway);
    }
    if (pick(5) == 0) airport.RunwayCount = std::max(0, airport.RunwayCount - 1);
    if (pick(4) == 0) {  // entries there before, some of them beyond the count
      for (int k = pick(3) + 1; k > 0; --k) {
        IlsEntry before = Ils("", 0, 0);
        before.Ident = ident();
        before.Name = "before " + std::to_string(k);
        before.RunwayEnd = ends[pick(5)];
        AddIls(airport, before);
      }
      airport.IlsCount -= pick(2);
    }
    t.AirportTable.push_back(airport);
  }
  for (int i = pick(16); i > 0; --i) {
    float lat = 0, lon = 0;
    position(lat, lon);
    IlsEntry ils = Ils("", lat, lon, "ils " + std::to_string(i));
    ils.Ident = ident();
    t.IlsTable.push_back(ils);
    if (pick(3) == 0) t.IlsTable.push_back(t.IlsTable.back());  // read twice
  }
  return t;
}

TEST(AssignIls2Airport, RandomTablesGiveWhatThePlainLoopsGive) {
  std::mt19937 random(20261217);
  for (int round = 0; round < 300; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    ExpectSameAsReference(RandomTables(random));
    if (HasFailure()) break;
  }
}

}  // namespace
}  // namespace kvt::scenery
