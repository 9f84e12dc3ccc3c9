#include "scenery/ils_assignment.h"

#include <gtest/gtest.h>

#include "post_fixture.h"
#include "scenery/ils_doubles.h"
#include "scenery/kvt/airport_ils_records.h"

namespace kvt::scenery {
namespace {

using namespace test;

constexpr float kSeaLat = 47.45f;
constexpr float kSeaLon = -122.31f;

TEST(AssignIls2Airport, RunwayEndClaimsTheIlsNearItsRunway) {
  PostFixture f;
  f.airports().push_back(Airport("KBFI"));
  AirportEntry sea = Airport("KSEA");
  AddRunway(sea, Runway("KSEA", "16L", "34R", kSeaLat, kSeaLon - 0.01f));
  AddRunway(sea, Runway("KSEA", "16R", "34L", kSeaLat, kSeaLon, "ISNQ", ""));
  f.airports().push_back(sea);
  f.tables().IlsTable.push_back(Ils("ISNQ", kSeaLat - 1.5f * kNm, kSeaLon, "SEATTLE ILS 16R"));

  AssignIls2Airport(f.state.scenery, f.state.airport_run.dbs[kIls], f.ui);

  const AirportEntry& a = f.airports()[1];
  ASSERT_EQ(a.IlsCount, 1);
  ASSERT_EQ(a.IlsList.size(), 1u);
  const IlsEntry& copy = a.IlsList[0];
  EXPECT_EQ(copy.RunwayEnd, "16R");
  EXPECT_EQ(copy.Link, -1) << "the copy keeps the Link the ILS had when it was copied";
  EXPECT_EQ(copy.Ident, "ISNQ");
  EXPECT_EQ(copy.Name, "SEATTLE ILS 16R");
  EXPECT_EQ(copy.Freq, 110.3f);
  EXPECT_EQ(copy.FileName, "NVX.bgl");
  EXPECT_EQ(f.tables().IlsTable[0].Link, 1);
  EXPECT_FALSE(f.tables().IlsTable[0].RunwayEnd.has_value());
  EXPECT_EQ(f.airports()[0].IlsCount, 0);
  EXPECT_EQ(f.File(kIls).size(), 0u) << "a claimed ILS is not written to Ils.kvt";
}

TEST(AssignIls2Airport, OneIlsClaimedByTwoAirportsAndBothEnds) {
  PostFixture f;
  AirportEntry first = Airport("KAAA");
  AddRunway(first, Runway("KAAA", "09", "27", kSeaLat, kSeaLon + 2 * kNm, "IXYZ", "ixyz "));
  AirportEntry second = Airport("KBBB");
  AddRunway(second, Runway("KBBB", "04", "22R", kSeaLat + 3 * kNm, kSeaLon, "", " IXYZ"));
  f.airports() = {first, second};
  f.tables().IlsTable.push_back(Ils("IXYZ", kSeaLat, kSeaLon));

  AssignIls2Airport(f.state.scenery, f.state.airport_run.dbs[kIls], f.ui);

  const auto& a = f.airports()[0].IlsList;
  ASSERT_EQ(a.size(), 2u) << "identifiers match trimmed and ignoring case";
  EXPECT_EQ(a[0].RunwayEnd, "09");
  EXPECT_EQ(a[0].Link, -1);
  EXPECT_EQ(a[1].RunwayEnd, "27");
  EXPECT_EQ(a[1].Link, 0);
  const auto& b = f.airports()[1].IlsList;
  ASSERT_EQ(b.size(), 1u);
  EXPECT_EQ(b[0].RunwayEnd, "22R") << "not 04: the secondary end names it";
  EXPECT_EQ(b[0].Link, 0) << "the index of the airport that claimed it before";
  EXPECT_EQ(f.tables().IlsTable[0].Link, 1) << "the last airport that claimed it";
  EXPECT_EQ(f.File(kIls).size(), 0u);
}

TEST(AssignIls2Airport, UnclaimedIlsGoToIlsKvtInTableOrder) {
  PostFixture f;
  AirportEntry a = Airport("KAAA");
  AddRunway(a, Runway("KAAA", "01", "19", kSeaLat, kSeaLon, "I", "IFAR"));
  AddRunway(a, Runway("KAAA", "05", "23", kSeaLat, kSeaLon, "INEAR", "IEDGE"));
  f.airports().push_back(a);
  f.tables().IlsTable = {
      Ils("I", kSeaLat, kSeaLon, "single character"),        // a one-character name matches nothing
      Ils("IFAR", kSeaLat + 20.5f * kNm, kSeaLon, "far"),    // 20 nm or more away
      Ils("INEAR", kSeaLat + 19.5f * kNm, kSeaLon, "near"),  // claimed
      Ils("IOTHR", kSeaLat, kSeaLon, "named by no runway"),
      Ils("IEDGE", kSeaLat, kSeaLon + 30 * kNm, "east"),  // far along the parallel too
  };

  AssignIls2Airport(f.state.scenery, f.state.airport_run.dbs[kIls], f.ui);

  ASSERT_EQ(f.airports()[0].IlsCount, 1);
  EXPECT_EQ(f.airports()[0].IlsList[0].Name, "near");
  Image ils = f.File(kIls);
  ASSERT_EQ(ils.size(), 4 * kIlsRecordSize);
  const char* expected[] = {"single character", "far", "named by no runway", "east"};
  for (std::size_t k = 0; k < 4; ++k) {
    std::size_t at = k * kIlsRecordSize;
    EXPECT_EQ(ils.I32(at), -1) << "Link is reset from the reader's 0";
    EXPECT_EQ(ils.Text(at + 9, 40), Padded(expected[k], 40));
    EXPECT_EQ(ils.Text(at + 49, 5), Nuls(5));
    EXPECT_EQ(ils.Text(at + 101, 5), Nuls(5));
  }
}

TEST(AssignIls2Airport, IlsReadTwiceGivesOneCopy) {
  PostFixture f;
  AirportEntry a = Airport("KSEA");
  AddRunway(a, Runway("KSEA", "16R", "34L", kSeaLat, kSeaLon, "ISNQ", ""));
  f.airports().push_back(a);
  IlsEntry stock = Ils("ISNQ", kSeaLat, kSeaLon);
  IlsEntry addon = stock;
  addon.FileName = "ADDON.bgl";
  f.tables().IlsTable = {stock, addon};

  AssignIls2Airport(f.state.scenery, f.state.airport_run.dbs[kIls], f.ui);
  ASSERT_EQ(f.airports()[0].IlsCount, 1) << "the second copy would repeat the first";
  EXPECT_EQ(f.airports()[0].IlsList[0].FileName, "NVX.bgl");
  EXPECT_EQ(f.tables().IlsTable[1].Link, 0) << "both table ILS are claimed";

  Check4ILSDoubles(f.state.scenery, f.ui);
  ASSERT_EQ(f.airports()[0].IlsCount, 1);
  ASSERT_EQ(f.airports()[0].IlsList.size(), 1u);
  EXPECT_EQ(f.airports()[0].IlsList[0].FileName, "NVX.bgl");
}

TEST(AssignIls2Airport, StatusAndProgress) {
  PostFixture f;
  for (int i = 0; i < 80; ++i) f.tables().IlsTable.push_back(Ils("I" + std::to_string(i), 0, 0));

  AssignIls2Airport(f.state.scenery, f.state.airport_run.dbs[kIls], f.ui);

  EXPECT_EQ(f.ui.status, "   ...assigning ILS to runways and airports!   ");
  EXPECT_TRUE(f.ui.bar_visible);
  // 100 / (80 / i) at i = 10, 20, ..., 70; the bar rounds halves to even.
  EXPECT_EQ(f.ui.bar_values, (std::vector<int>{12, 25, 38, 50, 62, 75, 88}));
  EXPECT_EQ(f.File(kIls).size(), 80 * kIlsRecordSize);
}

TEST(AssignIls2Airport, NoIlsAndNoAirports) {
  PostFixture f;
  AssignIls2Airport(f.state.scenery, f.state.airport_run.dbs[kIls], f.ui);
  EXPECT_TRUE(f.ui.bar_values.empty());
  EXPECT_EQ(f.File(kIls).size(), 0u);
}

}  // namespace
}  // namespace kvt::scenery
