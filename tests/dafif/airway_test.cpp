// airway.dat: the segment reader, the airway marks of the points, and the
// links and levels the segments give the points of the route graph.
#include "dafif/dat/airway.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>

#include "dafif/dafif_tables.h"
#include "dafif/dat/intersection.h"
#include "dafif/dat/navaid.h"
#include "geo/angles.h"
#include "support/airway_group.h"
#include "support/dafif_builder.h"
#include "support/dafif_home.h"
#include "support/silent_ui.h"

namespace kvt::dafif {
namespace {

using test::AirwaySegmentSpec;
using test::IntersectionSpec;
using test::NamedPoint;
using test::Segment;

// The readers on bytes built in the test.
void ReadIntersections(DafifTables& t, const std::string& bytes, Ui& ui) {
  ReadIntersectionBytes(t, {reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()}, ui);
}
void ReadAirways(DafifTables& t, const std::string& bytes, Ui& ui) {
  ReadAirwayBytes(t, {reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()}, ui);
}

// Points P (0), Q (1), R (2), S (3) one degree apart along a meridian, and
// T far off no airway.
std::vector<IntersectionSpec> Points() {
  return {NamedPoint("P", 50), NamedPoint("Q", 51), NamedPoint("R", 52), NamedPoint("S", 53), NamedPoint("T", 40)};
}

// Reads the files and links the segments, as the first group of the run does.
struct LinkHome : test::AirwayHome {
  LinkHome(const std::vector<IntersectionSpec>& points, const std::vector<AirwaySegmentSpec>& segments)
      : AirwayHome(points, segments) {
    test::ReadAndLinkAirways(state, ui);
  }
  const AirwayPointEntry& Node(const char* ident) const {
    std::int32_t i =
        FindAirwayPoint(state.dafif, std::string(ident) + std::string(5 - std::strlen(ident), ' ') + "_GM");
    EXPECT_GE(i, 0) << ident;
    return state.dafif.AirwayPointTable.at(static_cast<std::size_t>(i));
  }
};

TEST(ReadAirwayBytes, FillsSegmentsFromTheirColumns) {
  test::RecordingUi ui;
  DafifTables t;
  ReadIntersections(t, test::IntersectionFile(Points()), ui);
  AirwaySegmentSpec s = Segment("UN850", "P", "R", 'H');
  s.sequence = 9970;
  s.arrowCode = 'W';
  s.arrowFlag = 'Y';
  std::string blank_sequence = test::AirwayRecord(Segment(" J5", "Q", "P", 'B'));
  blank_sequence.replace(13, 4, "    ");
  ReadAirways(t, test::AirwayRecord(s) + blank_sequence + test::AirwayFile({}), ui);

  ASSERT_EQ(t.AirwaySegmentLast(), 1);
  EXPECT_EQ(ui.status, "Total Number of Records: 1\rDone!");
  const AirwaySegment& a = t.AirwaySegmentTable[0];
  EXPECT_EQ(a.Airway, "UN850");
  EXPECT_EQ(a.Sequence, 9970);
  EXPECT_EQ(a.ArrowCode, "W");
  EXPECT_EQ(a.ArrowFlag, "Y");
  EXPECT_EQ(a.Level, "H");
  EXPECT_EQ(a.FromIdent, "P    ");
  EXPECT_EQ(a.FromCountry, "GM");
  EXPECT_EQ(a.ToIdent, "R    ");
  EXPECT_EQ(a.ToCountry, "GM");
  EXPECT_EQ(a.SegText1, "05000");
  EXPECT_EQ(a.SegText2, "FL195");
  const IntersectionEntry& p = t.IntersectionTable[0];
  const IntersectionEntry& r = t.IntersectionTable[2];
  EXPECT_EQ(a.Distance, static_cast<float>(geo::GetGreatCircleDistance(p.Lat, p.Lon, r.Lat, r.Lon)));
  EXPECT_NEAR(a.Distance, 120, 0.01);
  const AirwaySegment& b = t.AirwaySegmentTable[1];
  EXPECT_EQ(b.Airway, "J5");
  EXPECT_EQ(b.Sequence, 0);  // a blank field
  EXPECT_EQ(b.ArrowCode, " ");

  // P, Q and R are on airways; S and T are not.
  const bool on[] = {true, true, true, false, false};
  for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(t.IntersectionTable[i].OnAirway, on[i]) << i;
  EXPECT_TRUE(ui.warnings.empty());
}

TEST(ReadAirwayBytes, SegmentWithAMissingPointIsPassedOverButItsFoundEndIsMarked) {
  test::RecordingUi ui;
  DafifTables t;
  ReadIntersections(t, test::IntersectionFile(Points()), ui);
  t.IntersectionFileRead = true;
  AirwaySegmentSpec other_country = Segment("V2", "Q", "R", 'L');
  other_country.toCountry = "SZ";
  ReadAirways(t,
              test::AirwayFile({Segment("V1", "P", "GONE", 'L'), Segment("V1", "S", "Q", 'L'),
                                Segment("V1", "NONE", "R", 'H'), other_country}),
              ui);
  ASSERT_EQ(t.AirwaySegmentLast(), 0);
  EXPECT_EQ(t.AirwaySegmentTable[0].FromIdent, "S    ");
  const bool on[] = {true, true, true, true, false};
  for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(t.IntersectionTable[i].OnAirway, on[i]) << i;
  ASSERT_EQ(ui.warnings.size(), 1u);
  EXPECT_EQ(ui.warnings[0], "airway.dat: 3 airway segments passed over: a point of theirs is not in intersection.dat");
}

TEST(ReadAirwayBytes, BadInputEndsCleanly) {
  struct Case {
    const char* name;
    std::string bytes;
    std::int32_t last;
    std::size_t warnings;
  };
  std::string seg = test::AirwayRecord(Segment("V1", "P", "Q", 'L'));
  std::string garbled = seg;
  garbled.replace(30, 7, std::string("\x01\x02\xff\xfe\x00 ?", 7));  // identifiers and country of the first point
  const Case cases[] = {
      {"empty", "", -1, 0},
      {"filler only", test::AirwayFile({}), -1, 0},
      {"type 03 ends reading", seg + test::DafifRecord(142, "03").str() + seg, 0, 0},
      {"cut record", seg + seg.substr(0, 141), 0, 1},
      {"garbled point", garbled + seg, 0, 1},
      {"binary noise", std::string(1000, '\0'), -1, 0},
  };
  for (const auto& c : cases) {
    test::RecordingUi ui;
    DafifTables t;
    ReadIntersections(t, test::IntersectionFile(Points()), ui);
    t.IntersectionFileRead = true;
    ReadAirways(t, c.bytes, ui);
    EXPECT_EQ(t.AirwaySegmentLast(), c.last) << c.name;
    EXPECT_EQ(ui.warnings.size(), c.warnings) << c.name;
  }
}

TEST(AssignAirways2Intersections, LowThenHighGivesLevelsAndDirectedLinks) {
  // L from P to Q, then H from Q to R.
  LinkHome h(Points(), {Segment("V1", "P", "Q", 'L'), Segment("J2", "Q", "R", 'H')});
  const AirwayPointEntry &p = h.Node("P"), &q = h.Node("Q"), &r = h.Node("R");
  EXPECT_EQ(p.Level, "L");
  EXPECT_EQ(q.Level, "B");
  EXPECT_EQ(r.Level, "H");
  ASSERT_EQ(p.LowCount(), 1);
  EXPECT_EQ(p.HighCount(), 0);
  EXPECT_EQ(p.LowLinks[0].ToNumber, q.Number);
  EXPECT_EQ(p.LowLinks[0].Airway, "V1      ");
  EXPECT_EQ(p.LowLinks[0].SegText1, "05000");
  EXPECT_EQ(p.LowLinks[0].SegText2, "FL195");
  EXPECT_EQ(p.LowLinks[0].Distance, h.state.dafif.AirwaySegmentTable[0].Distance);
  EXPECT_EQ(q.LowCount(), 0);
  ASSERT_EQ(q.HighCount(), 1);
  EXPECT_EQ(q.HighLinks[0].ToNumber, r.Number);
  EXPECT_EQ(q.HighLinks[0].Airway, "J2      ");
  // A point that only ends segments has no links, but its level.
  EXPECT_EQ(r.LowCount() + r.HighCount(), 0);
  EXPECT_EQ(h.ui.status, "Total number of records: 2");
  EXPECT_TRUE(h.ui.warnings.empty());
}

TEST(AssignAirways2Intersections, LevelRules) {
  struct Case {
    std::string before;
    std::string segment;
    std::string after;
  };
  const Case cases[] = {
      {"X", "L", "L"}, {"X", "H", "H"}, {"X", "B", "B"}, {"L", "H", "B"}, {"H", "L", "B"}, {"L", "L", "L"},
      {"H", "H", "H"}, {"B", "L", "B"}, {"B", "H", "B"}, {"L", "B", "B"}, {"X", " ", "X"}, {"H", "Q", "H"},
  };
  for (const auto& c : cases) {
    AirwayPointEntry p;
    p.Level = c.before;
    UpdateLevel(p, c.segment);
    EXPECT_EQ(p.Level, c.after) << c.before << " + " << c.segment;
  }
}

TEST(AssignAirways2Intersections, BothLevelsGiveOneLinkInEachList) {
  AirwaySegmentSpec both = Segment("UL607", "P", "Q", 'B');
  LinkHome h(Points(), {both, Segment("X9", "Q", "R", 'Z')});
  const AirwayPointEntry &p = h.Node("P"), &q = h.Node("Q");
  EXPECT_EQ(p.Level, "B");
  EXPECT_EQ(q.Level, "B");
  ASSERT_EQ(p.LowCount(), 1);
  ASSERT_EQ(p.HighCount(), 1);
  const AirwayLink &lo = p.LowLinks[0], &hi = p.HighLinks[0];
  EXPECT_EQ(lo.ToNumber, hi.ToNumber);
  EXPECT_EQ(lo.Airway, hi.Airway);
  EXPECT_EQ(lo.Distance, hi.Distance);
  EXPECT_EQ(lo.SegText1, hi.SegText1);
  EXPECT_EQ(lo.SegText2, hi.SegText2);
  // A segment of another level letter links nothing and changes no level.
  EXPECT_EQ(q.LowCount() + q.HighCount(), 0);
  EXPECT_EQ(h.Node("R").Level, "X");
}

TEST(AssignAirways2Intersections, OneWayAndRepeatedSegments) {
  // P -> Q only one way; Q <-> R both ways; Q -> S twice on the same airway.
  LinkHome h(Points(), {Segment("V1", "P", "Q", 'L'), Segment("V2", "Q", "R", 'L'), Segment("V2", "R", "Q", 'L'),
                        Segment("V3", "Q", "S", 'L'), Segment("V3", "Q", "S", 'L')});
  const AirwayPointEntry &p = h.Node("P"), &q = h.Node("Q"), &r = h.Node("R"), &s = h.Node("S");
  ASSERT_EQ(p.LowCount(), 1);
  EXPECT_EQ(p.LowLinks[0].ToNumber, q.Number);
  // Q has no link back to P: links are directed.
  ASSERT_EQ(q.LowCount(), 3);
  EXPECT_EQ(q.LowLinks[0].ToNumber, r.Number);
  EXPECT_EQ(q.LowLinks[1].ToNumber, s.Number);
  EXPECT_EQ(q.LowLinks[2].ToNumber, s.Number);  // repeated, not merged
  EXPECT_EQ(q.LowLinks[1].Airway, q.LowLinks[2].Airway);
  ASSERT_EQ(r.LowCount(), 1);
  EXPECT_EQ(r.LowLinks[0].ToNumber, q.Number);
  EXPECT_EQ(s.LowCount(), 0);
  EXPECT_EQ(h.state.dafif.AirwaySegmentLast(), 4);
}

TEST(AssignAirways2Intersections, LinkingLooksTheFirstPointUpWithoutItsLeadingBlanks) {
  // Reading finds " P" as written; linking looks for "P" and gives it the link.
  LinkHome h({NamedPoint(" P", 50), NamedPoint("P", 50.5), NamedPoint("Q", 51)},
             {Segment("V1", " P", "Q", 'L'), Segment("J1", "P", "Q", 'H')});
  const DafifTables& t = h.state.dafif;
  ASSERT_EQ(t.AirwaySegmentLast(), 1);
  EXPECT_EQ(t.AirwaySegmentTable[0].FromIdent, "P    ");  // the segment keeps the trimmed identifier
  const AirwayPointEntry &blank_p = h.Node(" P"), &p = h.Node("P"), &q = h.Node("Q");
  EXPECT_EQ(blank_p.Level, "X");
  EXPECT_EQ(blank_p.LowCount() + blank_p.HighCount(), 0);
  EXPECT_EQ(p.Level, "B");
  ASSERT_EQ(p.LowCount(), 1);
  EXPECT_EQ(p.LowLinks[0].ToNumber, q.Number);
  // The distance is the one reading measured, from " P".
  EXPECT_NEAR(p.LowLinks[0].Distance, 60, 0.01);
  EXPECT_NEAR(p.HighLinks[0].Distance, 30, 0.01);

  // When "P" is no airway point, the segment has no first point to link
  // from and is taken out of the table.
  LinkHome lone({NamedPoint(" P", 50), NamedPoint("P", 50.5), NamedPoint("Q", 51)}, {Segment("V1", " P", "Q", 'L')});
  EXPECT_EQ(lone.state.dafif.AirwaySegmentLast(), -1);
  EXPECT_EQ(lone.state.dafif.FixTable.at(0).Ident, "P    ");
  ASSERT_EQ(lone.ui.warnings.size(), 1u);
  EXPECT_EQ(lone.ui.warnings[0],
            "airway.dat: 1 airway segments passed over: a point of theirs is not among the airway points");
  EXPECT_EQ(lone.ui.status, "Total number of records: 0");
}

TEST(AssignAirways2Intersections, MoreLinksThanACountByteHoldsAreCapped) {
  std::vector<IntersectionSpec> points{NamedPoint("HUB", 50, 8)};
  std::vector<AirwaySegmentSpec> segments;
  for (int i = 0; i < 300; ++i) {
    char name[8];
    std::snprintf(name, sizeof name, "N%03d", i);
    points.push_back(NamedPoint(name, 50 + i / 100.0, 9));
    segments.push_back(Segment("B" + std::to_string(i), "HUB", name, 'B'));
  }
  segments.push_back(Segment("V1", "N000", "HUB", 'L'));
  LinkHome h(points, segments);
  const AirwayPointEntry& hub = h.Node("HUB");
  EXPECT_EQ(hub.LowCount(), 255);
  EXPECT_EQ(hub.HighCount(), 255);
  EXPECT_EQ(hub.LowLinks.size(), 255u);
  EXPECT_EQ(hub.LowLinks.back().Airway, "B254    ");  // the first 255 are kept
  EXPECT_EQ(h.Node("N299").Level, "B");               // the level still counts
  EXPECT_EQ(h.Node("N000").LowCount(), 1);
  ASSERT_EQ(h.ui.warnings.size(), 1u);  // one per capped point, both levels
  EXPECT_EQ(h.ui.warnings[0], "airway point HUB  _GM has more than 255 links of one level; the first 255 are kept");
  // Every segment stays in the table (and so in the drawing files).
  EXPECT_EQ(h.state.dafif.AirwaySegmentLast(), 300);
}

TEST(AssignAirways2Intersections, SegmentsWithMissingPointsAreLeftOutOfTheGraph) {
  // P to GONE: P is on an airway (a node without links); Q to R is linked.
  LinkHome h(Points(), {Segment("V1", "P", "GONE", 'L'), Segment("V2", "Q", "R", 'H')});
  const DafifTables& t = h.state.dafif;
  ASSERT_EQ(t.AirwaySegmentLast(), 0);
  EXPECT_EQ(t.AirwaySegmentTable[0].Airway, "V2");
  const AirwayPointEntry& p = h.Node("P");
  EXPECT_EQ(p.Level, "X");
  EXPECT_EQ(p.LowCount() + p.HighCount(), 0);
  EXPECT_EQ(t.FixLast(), 1);  // S and T
  ASSERT_EQ(h.ui.warnings.size(), 1u);
  EXPECT_NE(h.ui.warnings[0].find("1 airway segments passed over"), std::string::npos);
}

// Points in many chunks of the work, and segments between far ones: each
// point's links in segment order and its level from all its segments.
TEST(AssignAirways2Intersections, LinksAndLevelsAcrossManyPointsAsInSegmentOrder) {
  DafifTables t;
  constexpr int kPoints = 9000;
  for (int i = 0; i < kPoints; ++i) {
    AirwayPointEntry p;
    p.Number = i + 1;
    char ident[8];
    std::snprintf(ident, sizeof ident, "P%04d", i);
    p.Ident = ident;
    p.Country = "GM";
    t.AirwayPointTable.push_back(p);
  }
  const char* levels[] = {"L", "H", "B", "L"};
  for (int i = 0; i < 3 * kPoints; ++i) {
    AirwaySegment s;
    s.Airway = "A" + std::to_string(i);
    const int from = i % 7 == 0 ? 0 : (i * 7919) % kPoints;  // every seventh from the first point
    s.FromIdent = t.AirwayPointTable[static_cast<std::size_t>(from)].Ident;
    s.ToIdent = t.AirwayPointTable[static_cast<std::size_t>((i * 4099 + 4500) % kPoints)].Ident;
    s.FromCountry = s.ToCountry = "GM";
    s.Level = levels[i % 4 == 3 ? (i / 4) % 2 : i % 3];
    t.AirwaySegmentTable.push_back(s);
  }
  // What linking one segment after the other gives.
  std::vector<std::vector<std::int32_t>> low(kPoints), high(kPoints);
  std::vector<std::string> level(kPoints, "X");
  auto add_level = [&](std::string& l, const std::string& s) {
    if (l == "X")
      l = s;
    else if (l != s)
      l = "B";
  };
  for (const AirwaySegment& s : t.AirwaySegmentTable) {
    const int a = std::stoi(s.FromIdent.str().substr(1)), b = std::stoi(s.ToIdent.str().substr(1));
    add_level(level[static_cast<std::size_t>(a)], s.Level.str());
    add_level(level[static_cast<std::size_t>(b)], s.Level.str());
    auto& l = low[static_cast<std::size_t>(a)];
    auto& h = high[static_cast<std::size_t>(a)];
    if (s.Level != "H" && l.size() < kMaxLinksPerLevel) l.push_back(b + 1);
    if (s.Level != "L" && h.size() < kMaxLinksPerLevel) h.push_back(b + 1);
  }
  test::SilentUi ui;
  AssignAirways2Intersections(t, ui);
  ASSERT_EQ(t.AirwayPointTable[0].LowLinks.size(), kMaxLinksPerLevel);  // capped, with its warning
  for (std::size_t p = 0; p < kPoints; ++p) {
    const AirwayPointEntry& e = t.AirwayPointTable[p];
    std::vector<std::int32_t> got_low, got_high;
    for (const AirwayLink& l : e.LowLinks) got_low.push_back(l.ToNumber);
    for (const AirwayLink& l : e.HighLinks) got_high.push_back(l.ToNumber);
    ASSERT_EQ(got_low, low[p]) << p;
    ASSERT_EQ(got_high, high[p]) << p;
    ASSERT_EQ(e.Level.str(), level[p]) << p;
  }
}

TEST(FindAirwayPoint, SearchesTheAirwayPointsByKey) {
  LinkHome h(Points(), {Segment("V1", "P", "R", 'L')});
  EXPECT_EQ(FindAirwayPoint(h.state.dafif, "P    _GM"), 0);
  EXPECT_EQ(FindAirwayPoint(h.state.dafif, "R    _GM"), 1);
  EXPECT_EQ(FindAirwayPoint(h.state.dafif, "Q    _GM"), -1);  // a fix
  EXPECT_EQ(FindAirwayPoint(h.state.dafif, "S    _GM"), -1);
  DafifTables empty;
  EXPECT_EQ(FindAirwayPoint(empty, "P    _GM"), -1);
}

}  // namespace
}  // namespace kvt::dafif
