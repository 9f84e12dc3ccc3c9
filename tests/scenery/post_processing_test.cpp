// The stages after the BGL files, run in the update's order over one small
// scenery: what each database holds at the end.
#include <gtest/gtest.h>

#include "post_fixture.h"
#include "scenery/double_airports.h"
#include "scenery/illegal_state.h"
#include "scenery/ils_assignment.h"
#include "scenery/ils_doubles.h"
#include "scenery/kvt/airport_ils_records.h"
#include "scenery/kvt/airport_writer.h"
#include "scenery/kvt/region_records.h"
#include "scenery/region_tables.h"

namespace kvt::scenery {
namespace {

using namespace test;

TEST(PostProcessing, StagesInTheUpdatesOrder) {
  PostFixture f;
  // KSEA supplied twice by one add-on area, each copy naming the same ILS.
  AirportEntry sea1 = Airport("KSEA", "United States", "Washington", "Seattle");
  sea1.Elevation = 400;
  AddRunway(sea1, Runway("KSEA", "16R", "34L", 47.46f, -122.31f, "ISNQ", ""));
  AirportEntry sea2 = sea1;
  sea2.Elevation = 433;
  AirportEntry maine = Airport("KPWM", "United States", "Maine", "Portland");
  AirportEntry yssy = Airport("YSSY", "Australia", "New South Wales", "Sydney");
  f.airports() = {sea1, maine, sea2, yssy};
  f.tables().DoubleAirports = {"KSEA "};
  f.tables().IlsTable = {Ils("ISNQ", 47.44f, -122.31f), Ils("IPWM", 43.6f, -70.3f)};

  AssignIls2Airport(f.state.scenery, f.state.airport_run.dbs[kIls], f.ui);
  RemoveIllegalState(f.state.scenery, f.ui);
  Check4ILSDoubles(f.state.scenery, f.ui);
  MergeDoubleAirports(f.state.scenery, f.ui);
  WriteAirports2File(f.state.scenery, f.state.airport_run.dbs[kAirport], f.ui);
  FillRegionTable(f.state.scenery, f.state.airport_run.dbs[kRegion], f.ui);
  FillCountryTable(f.state.scenery, f.state.airport_run.dbs[kCountry], f.ui);
  FillStateTable(f.state.scenery, f.state.airport_run.dbs[kState], f.ui);
  FillCityTable(f.state.scenery, f.state.airport_run.dbs[kCity], f.ui);

  Image ils = f.File(kIls);
  ASSERT_EQ(ils.size(), kIlsRecordSize);
  EXPECT_EQ(ils.Text(4, 5), "IPWM ");

  // KPWM, YSSY and the merged KSEA (with its two runways and one ILS each
  // source brought: the two copies name the same end but sit in different
  // sources, so the merged list holds both).
  Image apt = f.File(kAirport);
  EXPECT_EQ(apt.I32(0), 2);
  std::size_t sea = 4 + 2 * kAirportRecordSize;
  ASSERT_EQ(apt.size(), sea + kAirportRecordSize + 2 * kRunwayRecordSize + 2 * kIlsRecordSize);
  EXPECT_EQ(apt.Text(4 + 4, 5), "KPWM ");
  EXPECT_EQ(apt.Text(4 + 89, 40), Padded("Maine", 40));
  EXPECT_EQ(apt.Text(4 + kAirportRecordSize + 89, 40), Padded("0", 40)) << "Australia has no Queensland here";
  EXPECT_EQ(apt.I32(sea), 2);
  EXPECT_EQ(apt.Text(sea + 4, 5), "KSEA ");
  EXPECT_EQ(apt.I32(sea + 181), 433);
  EXPECT_EQ(apt.I32(sea + 208), 2);
  std::size_t first_ils = sea + kAirportRecordSize + 2 * kRunwayRecordSize;
  EXPECT_EQ(apt.I32(first_ils), -1);
  EXPECT_EQ(apt.I32(first_ils + kIlsRecordSize), 0) << "claimed by the first KSEA entry before";

  // The place tables read every entry, the marked ones included.
  Image country = f.File(kCountry);
  EXPECT_EQ(country.I32(0), 1);
  Image state = f.File(kState);
  EXPECT_EQ(state.I32(0), 2);
  EXPECT_EQ(state.size(), 4 + 2 * kStateRecordSize);
  Image city = f.File(kCity);
  EXPECT_EQ(city.I32(0), 4);
  EXPECT_EQ(city.size(), 4 + 3 * kCityRecordSize);
  EXPECT_EQ(f.File(kRegion).size(), kRegionRecordSize);
}

}  // namespace
}  // namespace kvt::scenery
