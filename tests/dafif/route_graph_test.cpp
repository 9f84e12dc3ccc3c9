// dijinter.kvt: node and link records and the layout of the file.
#include "dafif/kvt/route_graph.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "dafif/dafif_tables.h"
#include "io/byte_cursor.h"
#include "io/io_faults.h"
#include "io/record_writer.h"
#include "support/airway_group.h"
#include "support/bytes.h"
#include "support/dafif_builder.h"
#include "support/dafif_home.h"

namespace kvt::dafif {
namespace {

using kvt::test::Bytes;

using test::AirwaySegmentSpec;
using test::DafifHome;
using test::IntersectionSpec;
using test::NamedPoint;
using test::Segment;
using test::WriteFile;

TEST(RouteNodeRecord, SizeLayoutAndLinkMarker) {
  AirwayPointEntry p;
  p.Number = 258;
  p.Ident = "ABC  ";
  p.Country = "GM";
  p.Name = "SOME POINT";
  p.NavFreq = 114.2f;
  p.Lat = 50.5f;
  p.Lon = -8.25f;
  p.MagVar = -1.5f;
  p.Level = "B";
  RecordWriter w;
  WriteRouteNodeRecord(w, MakeRouteNodeRecord(p));
  ASSERT_EQ(w.size(), kRouteNodeRecordSize);
  std::string s(w.bytes().begin(), w.bytes().end());
  EXPECT_EQ(s.substr(4, 32), "GMABC  SOME POINT" + std::string(15, ' '));
  ByteCursor c(w.bytes());
  EXPECT_EQ(c.I32(), 258);
  c.Seek(36);
  EXPECT_EQ(c.F32(), 114.2f);
  EXPECT_EQ(c.F32(), 50.5f);
  EXPECT_EQ(c.F32(), -8.25f);
  EXPECT_EQ(c.F32(), -1.5f);
  EXPECT_EQ(c.U8(), 0);
  EXPECT_EQ(c.U8(), 0);
  EXPECT_EQ(s.substr(54), " B");  // no links: a blank marker

  struct Case {
    std::size_t low, high;
    const char* marker;
  };
  const Case cases[] = {{0, 0, " "}, {1, 0, "V"}, {0, 1, "J"}, {3, 2, "X"}, {255, 255, "X"}};
  for (const auto& c2 : cases) {
    p.LowLinks.assign(c2.low, AirwayLink{});
    p.HighLinks.assign(c2.high, AirwayLink{});
    RouteNodeRecord r = MakeRouteNodeRecord(p);
    EXPECT_EQ(r.LinkMarker, c2.marker) << c2.low << "/" << c2.high;
    EXPECT_EQ(r.LowCount, c2.low);
    EXPECT_EQ(r.HighCount, c2.high);
  }
}

TEST(RouteLinkRecord, SizeAndLayout) {
  AirwayLink l{7, "UN850   ", 123.5f, "FL660", "FL245"};
  RecordWriter w;
  WriteRouteLinkRecord(w, l);
  ASSERT_EQ(w.size(), kRouteLinkRecordSize);
  std::string s(w.bytes().begin(), w.bytes().end());
  EXPECT_EQ(s.substr(4, 8), "UN850   ");
  EXPECT_EQ(s.substr(16), "FL660FL245");  // SegText2 first
  ByteCursor c(w.bytes());
  EXPECT_EQ(c.I32(), 7);
  c.Seek(12);
  EXPECT_EQ(c.F32(), 123.5f);
}

struct GraphHome : test::AirwayHome {
  GraphHome(const std::vector<IntersectionSpec>& points, const std::vector<AirwaySegmentSpec>& segments)
      : AirwayHome(points, segments) {
    WriteFile(Db("dijinter.kvt"), "previous graph");
    WriteFile(Db("dijinterkvt.old"), "older graph");
    test::ReadAndLinkAirways(state, ui);
    MakeDijkstraFile(state.dafif, state.Databases(), ui);
  }
};

// The file walked as a reader walks it: a node, then its links.
struct WalkedNode {
  std::int32_t number;
  std::string ident;
  std::string marker_level;
  std::vector<std::int32_t> low, high;
  std::vector<std::string> airways;
};
std::vector<WalkedNode> Walk(const std::string& file) {
  std::vector<WalkedNode> out;
  ByteCursor c(Bytes(file));
  while (c.left() > 0) {
    std::size_t at = c.pos();
    WalkedNode n;
    n.number = c.I32();
    n.ident = file.substr(at + 6, 5);
    c.Seek(at + 52);
    std::uint8_t low = c.U8(), high = c.U8();
    n.marker_level = file.substr(at + 54, 2);
    c.Seek(at + kRouteNodeRecordSize);
    for (int i = 0; i < low + high; ++i) {
      std::size_t link = c.pos();
      (i < low ? n.low : n.high).push_back(c.I32());
      n.airways.push_back(file.substr(link + 4, 8));
      c.Seek(link + kRouteLinkRecordSize);
    }
    out.push_back(n);
  }
  return out;
}

TEST(MakeDijkstraFile, NodesNumberedFromOneEachFollowedByItsLowThenHighLinks) {
  // A (1) -B-> B (2) -L-> C (3) -H-> D (4); D is only an end; E is a fix.
  GraphHome h({NamedPoint("A", 50), NamedPoint("B", 51), NamedPoint("C", 52), NamedPoint("D", 53), NamedPoint("E", 54)},
              {Segment("H1", "B", "C", 'H'), Segment("UL1", "A", "B", 'B'), Segment("V1", "B", "C", 'L'),
               Segment("J1", "C", "D", 'H'), Segment("V2", "B", "A", 'L')});
  EXPECT_EQ(h.ReadDb("dijinterkvt.old"), "previous graph");
  std::string file = h.ReadDb("dijinter.kvt");
  EXPECT_EQ(file.size(), 4 * kRouteNodeRecordSize + 6 * kRouteLinkRecordSize);
  std::vector<WalkedNode> nodes = Walk(file);
  ASSERT_EQ(nodes.size(), 4u);
  const char* idents[] = {"A    ", "B    ", "C    ", "D    "};
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(nodes[i].number, static_cast<std::int32_t>(i + 1));
    EXPECT_EQ(nodes[i].ident, idents[i]);
  }
  EXPECT_EQ(nodes[0].marker_level, "XB");
  EXPECT_EQ(nodes[0].low, std::vector<std::int32_t>{2});
  EXPECT_EQ(nodes[0].high, std::vector<std::int32_t>{2});
  EXPECT_EQ(nodes[0].airways, (std::vector<std::string>{"UL1     ", "UL1     "}));
  // B's low links in file order (V1, V2), then its high link H1, which came first.
  EXPECT_EQ(nodes[1].marker_level, "XB");
  EXPECT_EQ(nodes[1].low, (std::vector<std::int32_t>{3, 1}));
  EXPECT_EQ(nodes[1].high, std::vector<std::int32_t>{3});
  EXPECT_EQ(nodes[1].airways, (std::vector<std::string>{"V1      ", "V2      ", "H1      "}));
  EXPECT_EQ(nodes[2].marker_level, "JB");
  EXPECT_EQ(nodes[3].marker_level, " H");
  EXPECT_TRUE(nodes[3].low.empty() && nodes[3].high.empty());
  EXPECT_EQ(h.ui.status, "Record: 4   Done!");
  EXPECT_TRUE(h.ui.warnings.empty());

  // Each link's distance and texts, SegText2 first.
  ByteCursor c(Bytes(file));
  c.Seek(kRouteNodeRecordSize + 12);
  EXPECT_EQ(c.F32(), h.state.dafif.AirwaySegmentTable[1].Distance);
  EXPECT_EQ(file.substr(kRouteNodeRecordSize + 16, 10), "FL19505000");
}

TEST(MakeDijkstraFile, LowCountMatchesTheLinksThatFollowWhenCapped) {
  std::vector<IntersectionSpec> points{NamedPoint("HUB", 50)};
  std::vector<AirwaySegmentSpec> segments;
  for (int i = 0; i < 260; ++i) {
    std::string name = "N" + std::to_string(100 + i);
    points.push_back(NamedPoint(name, 51 + i / 100.0));
    segments.push_back(Segment("V1", "HUB", name, 'L'));
  }
  GraphHome h(points, segments);
  std::vector<WalkedNode> nodes = Walk(h.ReadDb("dijinter.kvt"));
  ASSERT_EQ(nodes.size(), 261u);
  EXPECT_EQ(nodes[0].ident, "HUB  ");
  EXPECT_EQ(nodes[0].low.size(), 255u);
  EXPECT_EQ(nodes[1].number, 2);  // the walk lands on the next node
  EXPECT_EQ(nodes.back().number, 261);
  EXPECT_EQ(h.ui.warnings.size(), 1u);
}

// Many pieces of 64 KB, built apart: the bytes of the one-by-one writing,
// and a write call wherever that writing made one.
TEST(MakeDijkstraFile, AGraphOfManyPiecesIsWrittenAsOneByOne) {
  DafifHome h;
  DafifTables& t = h.state.dafif;
  t.NavaidFileRead = t.IntersectionFileRead = t.AirwayFileRead = true;
  for (int i = 0; i < 3000; ++i) {
    AirwayPointEntry p;
    p.Number = i + 1;
    p.Ident = "P" + std::to_string(i % 10000);
    p.LowLinks.assign(static_cast<std::size_t>(i * 37 % 256),
                      AirwayLink{i % 2999 + 2, "V" + std::to_string(i), 1.5f, "FL195", "05000"});
    p.HighLinks.assign(static_cast<std::size_t>(i * 11 % 200),
                       AirwayLink{i % 2999 + 2, "J" + std::to_string(i), 2.5f, "FL245", "10000"});
    t.AirwayPointTable.push_back(std::move(p));
  }
  RecordWriter expected;
  std::size_t pieces = 0, piece = 0;
  for (const AirwayPointEntry& p : t.AirwayPointTable) {
    const std::size_t before = expected.size();
    WriteRouteNodeRecord(expected, MakeRouteNodeRecord(p));
    for (const AirwayLink& l : p.LowLinks) WriteRouteLinkRecord(expected, l);
    for (const AirwayLink& l : p.HighLinks) WriteRouteLinkRecord(expected, l);
    piece += expected.size() - before;
    if (piece >= 64 * 1024) {
      ++pieces;
      piece = 0;
    }
  }
  if (piece > 0) ++pieces;
  ASSERT_GT(pieces, 100u);
  IoFaults faults;
  h.state.paths.SetFaults(&faults);
  MakeDijkstraFile(t, h.state.Databases(), h.ui);
  h.state.paths.SetFaults(nullptr);
  EXPECT_EQ(h.ReadDb("dijinter.kvt"), std::string(expected.bytes().begin(), expected.bytes().end()));
  const auto writes = std::count_if(faults.seen().begin(), faults.seen().end(), [](const IoCallSeen& c) {
    return c.call == IoCall::Write && c.file == "dijinter.kvt.partial";
  });
  EXPECT_EQ(static_cast<std::size_t>(writes), pieces + 1);  // and the close's
}

TEST(MakeDijkstraFile, EmptyTableGivesAnEmptyFile) {
  GraphHome h({NamedPoint("A", 50)}, {});
  EXPECT_EQ(h.ReadDb("dijinter.kvt"), "");
  EXPECT_EQ(h.ReadDb("dijinterkvt.old"), "previous graph");
  EXPECT_EQ(h.ui.status, "Record: 0   Done!");
}

TEST(MakeDijkstraFile, MissingAirwayFileLeavesTheGraphAsItIs) {
  DafifHome h;
  h.WriteDafif("navaid.dat", test::NavaidFile({}));
  h.WriteDafif("intersection.dat", test::IntersectionFile({NamedPoint("A", 50)}));
  WriteFile(h.Db("dijinter.kvt"), "previous graph");
  test::ReadAndLinkAirways(h.state, h.ui);
  MakeDijkstraFile(h.state.dafif, h.state.Databases(), h.ui);
  EXPECT_EQ(h.ReadDb("dijinter.kvt"), "previous graph");
  EXPECT_FALSE(h.DbExists("dijinterkvt.old"));
  EXPECT_EQ(h.ui.warnings.size(), 1u);
}

}  // namespace
}  // namespace kvt::dafif
