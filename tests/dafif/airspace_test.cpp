// airspace.dat -> airspace.kvt: headers, outlines, arcs and circles.
#include "dafif/airspace.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "dafif/airspace_outline.h"
#include "geo/angles.h"
#include "io/byte_cursor.h"
#include "support/dafif_builder.h"
#include "support/dafif_home.h"

namespace kvt::dafif {
namespace {

using test::AirspaceSpec;
using test::BoundarySpec;
using test::DafifHome;
using test::Point;
using test::WriteFile;

struct Written {
  std::string header;  // 132 bytes
  std::int16_t count = 0;
  float labelLat = 0, labelLon = 0;
  std::vector<LatLon> points;
};

std::vector<Written> ReadAirspaceKvt(const std::string& bytes) {
  std::vector<Written> out;
  ByteCursor c(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
  while (c.left() > 0) {
    Written w;
    auto h = c.Bytes(kAirspaceHeaderSize, "header");
    w.header.assign(h.begin(), h.end());
    ByteCursor hc(h);
    hc.Seek(122);
    w.labelLat = hc.F32();
    w.labelLon = hc.F32();
    w.count = hc.I16();
    std::size_t n = static_cast<std::uint16_t>(w.count + 1);
    for (std::size_t i = 0; i < n; ++i) {
      float lat = c.F32("point");
      float lon = c.F32("point");
      w.points.push_back({lat, lon});
    }
    out.push_back(std::move(w));
  }
  return out;
}

AirspaceSpec Space(std::string ident, std::vector<BoundarySpec> segments = {}) {
  AirspaceSpec a;
  a.ident = std::move(ident);
  a.textA = "EDDF";
  a.number = 7;
  a.textB = "  FRANKFURT CTR";
  a.textC = "FRANKFURT TOWER";
  a.textD = " 119.9   M";
  a.textE = "D";
  a.textF = "  SURFACE";
  a.textG = "M";
  a.textH = "ML004000";
  a.textI = "AMSL";
  a.segments = std::move(segments);
  return a;
}

BoundarySpec Straight(double lat, double lon) {
  BoundarySpec s;
  s.first = Point{lat, lon};
  s.second = Point{lat + 0.1, lon + 0.1};
  return s;
}

BoundarySpec CircleAt(Point centre, double nm) {
  BoundarySpec s;
  s.shape = 'C';
  s.centre = centre;
  s.radius = nm;
  return s;
}

std::vector<Written> Convert(DafifHome& h, const std::string& airspace_dat) {
  h.WriteDafif("airspace.dat", airspace_dat);
  h.state.dafif_run.flags.AirspaceInProgress = true;
  CreateAirspaceFile(h.state.Run(h.ui));
  return ReadAirspaceKvt(h.ReadDb("airspace.kvt"));
}

LatLon Projected(Point c, int bearing, double nm) {
  auto [lat, lon] = geo::ProjectPosition(static_cast<float>(c.lat), static_cast<float>(c.lon), bearing, nm);
  return {lat, lon};
}

void ExpectPoint(const LatLon& got, const LatLon& want, const std::string& what) {
  EXPECT_EQ(got.Lat, want.Lat) << what;
  EXPECT_EQ(got.Lon, want.Lon) << what;
}

TEST(ArcBearings, ClockwiseAndCounterClockwiseSteps) {
  struct Case {
    double c1, c2;
    bool ccw;
    std::vector<int> expected;
  };
  std::vector<int> cw_long;
  for (int a = 30; a <= 350; a += 10) cw_long.push_back(a);
  const Case cases[] = {
      {355, 25, false, {360, 10, 20}},
      {33, 37, false, {}},
      {37, 33, false, {}},  // one step: two points, whatever the order
      {3, 7, false, {}},    // the step at north, not a full turn
      {7, 3, false, {}},
      {350, 5, false, {360}},
      {5, 15, false, {10}},
      {20, 40, false, {30, 40}},
      {25, 355, false, cw_long},
      {25, 355, true, {20, 10, 0}},
      {37, 33, true, {}},
      {33, 37, true, {}},
      {357, 353, true, {}},
      {353, 357, true, {}},
      {0, 355, true, {}},  // 0 counts as 360
      {355, 0, true, {}},
      {5, 355, true, {0}},
      {0, 350, true, {350}},
      {40, 20, true, {30, 20}},
      {15, 5, true, {10}},
      {40, 320, true, {30, 20, 10, 0, 350, 340, 330, 320}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ArcBearings(c.c1, c.c2, c.ccw), c.expected) << c.c1 << " -> " << c.c2 << (c.ccw ? " ccw" : " cw");
}

TEST(CreateAirspaceFile, HeaderRecordLayout) {
  DafifHome h;
  auto out = Convert(h, test::AirspaceFile({Space("ED00042", {Straight(50, 8), Straight(50.5, 8.5)})}));
  ASSERT_EQ(out.size(), 1u);
  const std::string& r = out[0].header;
  ASSERT_EQ(r.size(), kAirspaceHeaderSize);
  EXPECT_EQ(r.substr(0, 2), std::string("\x07\x00", 2));
  EXPECT_EQ(r.substr(2, 7), "ED00042");
  EXPECT_EQ(r.substr(9, 4), "EDDF");
  EXPECT_EQ(r.substr(13, 38), "FRANKFURT CTR" + std::string(25, ' '));
  EXPECT_EQ(r.substr(51, 38), "FRANKFURT TOWER" + std::string(23, ' '));
  EXPECT_EQ(r.substr(89, 6), "119.9 ");  // trimmed, then its first six characters
  EXPECT_EQ(r.substr(95, 6), "SURFAC");
  EXPECT_EQ(r.substr(101, 1), "D");
  EXPECT_EQ(r.substr(102, 1), "M");
  EXPECT_EQ(r.substr(103, 10), "ML004000  ");
  EXPECT_EQ(r.substr(113, 9), "AMSL     ");
  EXPECT_EQ(out[0].count, 1);
  EXPECT_EQ(h.ui.status, "Airspaces Finished!");
}

TEST(CreateAirspaceFile, StraightSegmentsGiveTheirFirstPointsAndTheLabelAtTheFirstPoint) {
  DafifHome h;
  auto out = Convert(h, test::AirspaceFile({Space("A", {Straight(50, 8), Straight(51, 9), Straight(52, 10)})}));
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(out[0].count, 2);
  ASSERT_EQ(out[0].points.size(), 3u);
  const LatLon expected[] = {{50, 8}, {51, 9}, {52, 10}};
  for (int i = 0; i < 3; ++i) ExpectPoint(out[0].points[i], expected[i], "point " + std::to_string(i));
  EXPECT_EQ(out[0].labelLat, 50.0f);
  EXPECT_EQ(out[0].labelLon, 8.0f);
}

TEST(CreateAirspaceFile, CircleOf36PointsLabelledAtItsCentre) {
  DafifHome h;
  Point c{50.25, 8.5};
  auto out = Convert(h, test::AirspaceFile({Space("CIRCLE", {CircleAt(c, 5)})}));
  ASSERT_EQ(out.size(), 1u);
  ASSERT_EQ(out[0].points.size(), 36u);
  EXPECT_EQ(out[0].count, 35);
  for (int i = 0; i < 36; ++i)
    ExpectPoint(out[0].points[i], Projected(c, 10 * i, 5), "bearing " + std::to_string(10 * i));
  EXPECT_EQ(out[0].labelLat, 50.25f);
  EXPECT_EQ(out[0].labelLon, 8.5f);
}

TEST(CreateAirspaceFile, ArcsTurnByTheirDirection) {
  // First point at bearing 25 from the centre, second at 355 (both on the
  // radius): clockwise the long way, counter-clockwise through north.
  DafifHome h;
  Point c{48.0, 11.0};
  auto on_circle = [&](int bearing) {
    LatLon p = Projected(c, bearing, 8);
    return Point{p.Lat, p.Lon};
  };
  auto arc = [&](char shape) {
    BoundarySpec s;
    s.shape = shape;
    s.first = on_circle(25);
    s.second = on_circle(355);
    s.centre = c;
    s.radius = 8;
    return s;
  };
  auto out =
      Convert(h, test::AirspaceFile({Space("CW", {arc('R')}), Space("CCW", {arc('L')}), Space("GC", {arc('G')})}));
  ASSERT_EQ(out.size(), 3u);
  // The builder keeps whole seconds: the courses are near, not at, 25 and 355.
  float c1 = geo::GetRhumbCourse(c.lat, c.lon, out[1].points.front().Lat, out[1].points.front().Lon);
  float c2 = geo::GetRhumbCourse(c.lat, c.lon, out[1].points.back().Lat, out[1].points.back().Lon);
  ASSERT_GT(c1, 20);
  ASSERT_LT(c1, 30);
  ASSERT_GT(c2, 350);
  ASSERT_LT(c2, 360);

  ASSERT_EQ(out[0].points.size(), 2u + 33u);
  for (int i = 0; i < 33; ++i) ExpectPoint(out[0].points[1 + i], Projected(c, 30 + 10 * i, 8), "cw");
  const int ccw[] = {20, 10, 0};
  ASSERT_EQ(out[1].points.size(), 5u);
  for (int i = 0; i < 3; ++i) ExpectPoint(out[1].points[1 + i], Projected(c, ccw[i], 8), "ccw");
  ExpectPoint(out[1].points[0], out[0].points[0], "first point");
  ExpectPoint(out[1].points[4], out[0].points.back(), "second point");
  // Any other shape letter is drawn clockwise.
  EXPECT_EQ(out[2].points.size(), out[0].points.size());
  EXPECT_EQ(out[1].labelLat, 48.0f);
}

TEST(CreateAirspaceFile, LabelAtTheFirstPointWhenTheCentreHasAZeroCoordinate) {
  DafifHome h;
  BoundarySpec s = CircleAt({0, 8.5}, 5);
  s.radius = 0;
  s.first = Point{1.5, 8.5};
  auto out = Convert(h, test::AirspaceFile({Space("EQ", {s})}));
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(out[0].labelLat, 1.5f);
  EXPECT_EQ(out[0].labelLon, 8.5f);
}

TEST(CreateAirspaceFile, HeadersWithoutSegmentsAreNotWrittenAndOrderIsHeaderOrder) {
  DafifHome h;
  WriteFile(h.Db("airspace.kvt"), "previous");
  auto out = Convert(h, test::AirspaceFile({Space("NONE1"), Space("B", {Straight(1, 1)}), Space("NONE2"),
                                            Space("D", {Straight(2, 2), Straight(3, 3)}), Space("NONE3")}));
  ASSERT_EQ(out.size(), 2u);
  EXPECT_EQ(out[0].header.substr(2, 7), "B      ");
  EXPECT_EQ(out[1].header.substr(2, 7), "D      ");
  EXPECT_EQ(h.ReadDb("airspacekvt.old"), "previous");

  DafifHome only_headers;
  WriteFile(only_headers.Db("airspace.kvt"), "previous");
  EXPECT_TRUE(Convert(only_headers, test::AirspaceFile({Space("NONE1"), Space("NONE2")})).empty());
  EXPECT_EQ(only_headers.ReadDb("airspacekvt.old"), "previous");
}

TEST(CreateAirspaceFile, SegmentsWithoutAHeaderAheadAreLeftOutWithOneWarning) {
  DafifHome h;
  std::string in;
  for (const auto& a : {Space("A"), Space("B"), Space("C")}) in += test::AirspaceHeaderRecords(a);
  in += test::BoundaryRecords("A", 10, Straight(1, 1));
  in += test::BoundaryRecords("A", 20, Straight(2, 2));
  in += test::BoundaryRecords("X", 10, Straight(9, 9));  // no header at all
  in += test::BoundaryRecords("X", 20, Straight(9, 9));
  in += test::BoundaryRecords("B", 10, Straight(3, 3));
  in += test::BoundaryRecords("A", 30, Straight(8, 8));  // its header lies behind
  in += test::BoundaryRecords("X", 30, Straight(9, 9));
  in += test::BoundaryRecords("C", 10, Straight(4, 4));
  auto out = Convert(h, test::WithFiller(in, 142));
  ASSERT_EQ(out.size(), 3u);
  EXPECT_EQ(out[0].points.size(), 2u);
  ExpectPoint(out[0].points[1], {2, 2}, "A");
  EXPECT_EQ(out[1].points.size(), 1u);
  ExpectPoint(out[1].points[0], {3, 3}, "B");
  EXPECT_EQ(out[2].points.size(), 1u);
  ExpectPoint(out[2].points[0], {4, 4}, "C");
  ASSERT_EQ(h.ui.warnings.size(), 2u);
  EXPECT_NE(h.ui.warnings[0].find("\"X\""), std::string::npos);
  EXPECT_NE(h.ui.warnings[1].find("\"A\""), std::string::npos);
}

TEST(CreateAirspaceFile, TablesGrowAndThePointCountKeepsItsLow16Bits) {
  DafifHome h;
  std::vector<BoundarySpec> many(1821, CircleAt({10, 10}, 1));  // 65,556 points
  BoundarySpec none = Straight(5, 5);
  none.radius = -1;  // a negative radius with points given adds nothing
  h.WriteDafif("airspace.dat", test::AirspaceFile({Space("BIG", many), Space("EMPTY", {none})}));
  h.state.dafif_run.flags.AirspaceInProgress = true;
  CreateAirspaceFile(h.state.Run(h.ui));
  std::string out = h.ReadDb("airspace.kvt");
  ASSERT_EQ(out.size(), 2 * kAirspaceHeaderSize + 65556 * kAirspacePointSize);
  auto count_at = [&](std::size_t header) {
    return static_cast<std::int16_t>(static_cast<std::uint8_t>(out[header + 130]) |
                                     (static_cast<std::uint8_t>(out[header + 131]) << 8));
  };
  EXPECT_EQ(count_at(0), 65555 - 65536);
  std::size_t second = kAirspaceHeaderSize + 65556 * kAirspacePointSize;
  EXPECT_EQ(out.substr(second + 2, 7), "EMPTY  ");
  EXPECT_EQ(count_at(second), -1);
}

TEST(CreateAirspaceFile, TextsNoRecordAssignedAreNulBytes) {
  DafifHome h;
  std::string headers = test::AirspaceHeaderRecords(Space("A"));
  std::string in = headers.substr(142) + test::BoundaryRecords("", 10, Straight(1, 1));  // type 2 alone
  auto out = Convert(h, test::WithFiller(in, 142));
  // A type 2 record alone leaves the header without identifier: no segment,
  // not even one with a blank identifier, finds it.
  EXPECT_TRUE(out.empty());

  DafifHome h2;
  std::string first = headers.substr(0, 142);
  in = first + test::BoundaryRecords("A", 10, Straight(1, 1));  // type 1 without type 2
  out = Convert(h2, test::WithFiller(in, 142));
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(out[0].header.substr(95, 6), std::string(6, '\0'));
  EXPECT_EQ(out[0].header.substr(102, 20), std::string(20, '\0'));
  EXPECT_EQ(out[0].header.substr(2, 7), "A      ");
}

TEST(CreateAirspaceFile, TruncatedAndUnknownRecordsEndReading) {
  struct Case {
    const char* name;
    std::size_t cut;  // bytes kept of the two-segment airspace file
    std::size_t points;
  };
  std::string full = test::AirspaceFile({Space("A", {Straight(1, 1), Straight(2, 2)})});
  const Case cases[] = {
      {"whole file", full.size(), 2},
      {"cut inside the last type 4", 2 * 142 + 3 * 142 + 100, 1},
      {"cut after a record type", 2 * 142 + 3 * 142 + 2, 1},
      {"a lone byte after a record", 2 * 142 + 4 * 142 + 1, 2},
  };
  for (const auto& c : cases) {
    DafifHome h;
    auto out = Convert(h, full.substr(0, c.cut));
    ASSERT_EQ(out.size(), 1u) << c.name;
    EXPECT_EQ(out[0].points.size(), c.points) << c.name;
  }
  DafifHome h;
  std::string stop = full;
  stop.replace(4 * 142, 2, "07");  // the second segment's type 3
  auto out = Convert(h, stop);
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(out[0].points.size(), 1u);
}

// A file of many windows of records: every airspace as if converted alone,
// also where a segment's two records lie in two windows, and two check
// points per record.
TEST(CreateAirspaceFile, ManyRecordsAsInSmallFiles) {
  auto arc = [](char shape, Point c, int k) {
    BoundarySpec s;
    s.shape = shape;
    s.first = Point{c.lat + 0.1, c.lon + 0.01 * (k % 9)};
    s.second = Point{c.lat - 0.05 * (k % 5), c.lon - 0.1};
    s.centre = c;
    s.radius = 6 + k % 4;
    return s;
  };
  std::vector<AirspaceSpec> spaces;
  std::size_t records = 0;
  for (int k = 0; records < 90000; ++k) {
    const Point c{40.0 + k % 20, 5.0 + k % 30};
    std::vector<BoundarySpec> segments;
    for (int j = 0; j <= k % 7; ++j) {
      const int shape = (k + j) % 4;
      segments.push_back(shape == 0   ? arc('R', c, k + j)
                         : shape == 1 ? arc('L', c, k + j)
                         : shape == 2 ? CircleAt(c, 3)
                                      : Straight(c.lat + j, c.lon));
    }
    records += 2 + 2 * segments.size();
    spaces.push_back(Space("S" + std::to_string(k), segments));
  }
  // A lone type 1 record first, which the next header takes the place of:
  // every segment's type 3 record then lies at an odd place, and one at the
  // end of a window.
  const std::string lone = test::AirspaceHeaderRecords(Space("LONE")).substr(0, 142);
  DafifHome h;
  auto all = Convert(h, lone + test::AirspaceFile(spaces));
  // Two at each record and at the end record.
  EXPECT_EQ(static_cast<std::size_t>(h.ui.yields), 2 * (1 + records + 1));

  std::vector<Written> alone;
  for (std::size_t first = 0; first < spaces.size(); first += 500) {
    DafifHome part;
    const std::vector<AirspaceSpec> some(
        spaces.begin() + static_cast<std::ptrdiff_t>(first),
        spaces.begin() + static_cast<std::ptrdiff_t>(std::min(first + 500, spaces.size())));
    for (Written& w : Convert(part, (first == 0 ? lone : "") + test::AirspaceFile(some))) alone.push_back(std::move(w));
  }
  ASSERT_EQ(all.size(), spaces.size());
  ASSERT_EQ(all.size(), alone.size());
  for (std::size_t i = 0; i < all.size(); ++i) {
    ASSERT_EQ(all[i].header, alone[i].header) << i;
    ASSERT_EQ(all[i].points.size(), alone[i].points.size()) << i;
    for (std::size_t p = 0; p < all[i].points.size(); ++p)
      ExpectPoint(all[i].points[p], alone[i].points[p], "airspace " + std::to_string(i));
  }
}

// The turns of a window's records are taken ahead of their check points;
// what a turn shows must still come right after its record's two check
// points, and not at all once a cancel stopped the reading before it.
TEST(CreateAirspaceFile, WhatARecordShowsComesAfterItsCheckPointsAlsoWindowsAhead) {
  std::string in;
  for (int i = 0; i < 9000; ++i) in += test::AirspaceHeaderRecords(Space("S" + std::to_string(i)));
  for (int i = 0; i < 9000; ++i) in += test::BoundaryRecords("S" + std::to_string(i), 10, Straight(1, 1));
  // 36000 records of the airspaces, past the first window; an orphan
  // segment at records 36000 and 36001 (its turn at the second) in the next
  // window, more of it (left out without a word), and another orphan three
  // windows on.
  for (int i = 0; i < 50001; ++i) in += test::BoundaryRecords("X", 10 + i, Straight(9, 9));
  in += test::BoundaryRecords("Y", 10, Straight(9, 9));
  constexpr int kTurnOfX = 36001, kTurnOfY = 136003;
  struct Case {
    int cancel_at;  // check point (counted from 1), 0 for none
    std::size_t warnings;
    std::size_t statuses;  // one for each header read
  };
  const Case cases[] = {
      {2 * (kTurnOfX + 1), 0, 9000},      // the second check point of X's turn
      {2 * (kTurnOfX + 1) + 1, 1, 9000},  // the first of the record after it
      {2 * 4501, 0, 2250},                // record 4500, a type 1: the 2250 headers before it
      {2 * (kTurnOfY + 1), 1, 9000},
      {0, 2, 9000},
  };
  for (const Case& c : cases) {
    DafifHome h;
    h.ui.on_yield = [&](int n) {
      if (n == c.cancel_at) h.state.Cancel();
    };
    h.WriteDafif("airspace.dat", test::WithFiller(in, 142));
    h.state.dafif_run.flags.AirspaceInProgress = true;
    CreateAirspaceFile(h.state.Run(h.ui));
    if (c.cancel_at > 0) {
      EXPECT_EQ(h.ui.yields, c.cancel_at);
    }
    EXPECT_EQ(h.ui.warnings.size(), c.warnings) << c.cancel_at;
    const auto statuses = std::count(h.ui.calls.begin(), h.ui.calls.end(), "status:Reading airspaces...             ");
    EXPECT_EQ(static_cast<std::size_t>(statuses), c.statuses) << c.cancel_at;
    // Nothing is shown after the check point that stopped the reading.
    if (c.cancel_at > 0) {
      EXPECT_EQ(h.ui.calls.back(), "yield") << c.cancel_at;
    }
  }
}

TEST(CreateAirspaceFile, CancelPutsThePreviousAirspaceKvtBack) {
  DafifHome h;
  WriteFile(h.Db("airspace.kvt"), "previous airspaces");
  WriteFile(h.Db("airspacekvt.old"), "older airspaces");
  std::vector<test::AirspaceSpec> spaces;
  for (int i = 0; i < 20; ++i) spaces.push_back(Space("S" + std::to_string(i), {CircleAt({1, 1}, 1)}));
  h.WriteDafif("airspace.dat", test::AirspaceFile(spaces));
  h.ui.on_yield = [&](int n) {
    if (n == 100) {  // two per record: 80 for the headers, then four airspaces are written
      h.state.Cancel();
    }
  };
  h.state.dafif_run.flags.AirspaceInProgress = true;
  CreateAirspaceFile(h.state.Run(h.ui));
  EXPECT_FALSE(h.state.dafif_run.flags.AirspaceInProgress);
  EXPECT_EQ(h.ui.yields, 100);
  EXPECT_EQ(h.ReadDb("airspace.kvt"), "previous airspaces");
  // The backup is untouched until a new database is put in place.
  EXPECT_EQ(h.ReadDb("airspacekvt.old"), "older airspaces");
  EXPECT_FALSE(h.DbExists("airspace.kvt.partial"));
}

TEST(CreateAirspaceFile, MissingInputLeavesTheDatabaseAloneAlsoOnCancel) {
  DafifHome h;
  WriteFile(h.Db("airspace.kvt"), "previous airspaces");
  WriteFile(h.Db("airspacekvt.old"), "older airspaces");
  h.state.dafif_run.flags.AirspaceInProgress = true;
  CreateAirspaceFile(h.state.Run(h.ui));
  EXPECT_EQ(h.ui.warnings.size(), 1u);
  EXPECT_TRUE(h.state.dafif_run.flags.AirspaceInProgress);
  h.state.Cancel();
  EXPECT_EQ(h.ReadDb("airspace.kvt"), "previous airspaces");
  EXPECT_EQ(h.ReadDb("airspacekvt.old"), "older airspaces");
}

}  // namespace
}  // namespace kvt::dafif
