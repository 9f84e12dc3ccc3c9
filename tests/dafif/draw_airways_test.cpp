// vicways.kvt and jetways.kvt: labels, records and which file a segment
// goes to.
#include "dafif/kvt/draw_airways.h"

#include <gtest/gtest.h>

#include "dafif/dafif_tables.h"
#include "io/byte_cursor.h"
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
using test::WriteFile;

TEST(DrawLabel, ArrowsOfOneWaySegments) {
  struct Case {
    const char* airway;
    const char* flag;
    const char* code;
    const char* label;  // as written: 8 characters
  };
  const Case cases[] = {
      {"V23", "N", "W", "<<V23   "},    {"V23", " ", "W", "<<V23   "},    {"V23", "N", "E", "V23>>   "},
      {"V23", " ", " ", "V23>>   "},    {"V23", "Y", "W", "V23     "},    {"UN8501", "N", "W", "<<UN8501"},
      {"UN8501", "N", "E", "UN8501>>"}, {"UN8501", "Y", "E", "UN8501  "}, {"V23", "y", "w", "V23>>   "},
  };
  for (const auto& c : cases) {
    AirwaySegment s;
    s.Airway = c.airway;
    s.ArrowFlag = c.flag;
    s.ArrowCode = c.code;
    DrawAirwayRecord r;
    r.Label = DrawLabel(s);
    RecordWriter w;
    WriteDrawAirwayRecord(w, r);
    EXPECT_EQ(std::string(w.bytes().begin(), w.bytes().begin() + 8), c.label) << c.airway << c.flag << c.code;
  }
}

TEST(DrawAirwayRecord, SizeAndLayout) {
  DrawAirwayRecord r{"J5>>", 12, 345, 61.25f, "FL245", "FL660"};
  RecordWriter w;
  WriteDrawAirwayRecord(w, r);
  ASSERT_EQ(w.size(), kDrawAirwayRecordSize);
  std::string s(w.bytes().begin(), w.bytes().end());
  EXPECT_EQ(s.substr(0, 8), "J5>>    ");
  EXPECT_EQ(s.substr(20), "FL245FL660");  // SegText1 first
  ByteCursor c(w.bytes());
  c.Seek(8);
  EXPECT_EQ(c.I32(), 12);
  EXPECT_EQ(c.I32(), 345);
  EXPECT_EQ(c.F32(), 61.25f);
}

AirwaySegmentSpec Segment(std::string airway, std::string from, std::string to, char level, int sequence = 10,
                          char flag = 'N', char code = 'E') {
  AirwaySegmentSpec s = test::Segment(std::move(airway), std::move(from), std::move(to), level);
  s.sequence = sequence;
  s.arrowFlag = flag;
  s.arrowCode = code;
  return s;
}

struct DrawHome : test::AirwayHome {
  DrawHome(const std::vector<IntersectionSpec>& points, const std::vector<AirwaySegmentSpec>& segments)
      : AirwayHome(points, segments) {
    for (const char* db : {"vicways.kvt", "jetways.kvt", "vicwayskvt.old"})
      WriteFile(Db(db), std::string("previous ") + db);
    test::ReadAndLinkAirways(state, ui);
    GetDrawAirways(state.dafif, state.Databases(), ui);
  }
  std::vector<std::string> Labels(const char* db) const {
    std::string f = ReadDb(db);
    std::vector<std::string> out;
    for (std::size_t at = 0; at + kDrawAirwayRecordSize <= f.size(); at += kDrawAirwayRecordSize)
      out.push_back(f.substr(at, 8));
    return out;
  }
};

std::vector<IntersectionSpec> Points() {
  return {NamedPoint("AAA", 46), NamedPoint("BBB", 47), NamedPoint("CCC", 48), NamedPoint("DDD", 49)};
}

TEST(GetDrawAirways, LevelChoosesTheFileInSegmentOrder) {
  DrawHome h(Points(),
             {Segment("L1", "AAA", "BBB", 'L'), Segment("H1", "BBB", "CCC", 'H'), Segment("B1", "CCC", "DDD", 'B'),
              Segment("Q1", "AAA", "DDD", 'Q'), Segment("L2", "DDD", "AAA", 'L', 20, 'Y', 'W')});
  EXPECT_EQ(h.Labels("vicways.kvt"), (std::vector<std::string>{"L1>>    ", "B1>>    ", "L2      "}));
  EXPECT_EQ(h.Labels("jetways.kvt"), (std::vector<std::string>{"H1>>    ", "B1>>    "}));
  EXPECT_EQ(h.ReadDb("vicwayskvt.old"), "previous vicways.kvt");
  EXPECT_EQ(h.ReadDb("jetwayskvt.old"), "previous jetways.kvt");
  EXPECT_EQ(h.ui.status, "Total number of records: 5  Done!");
  EXPECT_TRUE(h.ui.warnings.empty());

  // The "B" record is the same in both files: node numbers, distance, texts.
  std::string vic = h.ReadDb("vicways.kvt"), jet = h.ReadDb("jetways.kvt");
  EXPECT_EQ(vic.substr(kDrawAirwayRecordSize, kDrawAirwayRecordSize), jet.substr(kDrawAirwayRecordSize));
  ByteCursor c(Bytes(jet));
  c.Seek(kDrawAirwayRecordSize + 8);
  EXPECT_EQ(c.I32(), 3);  // CCC
  EXPECT_EQ(c.I32(), 4);  // DDD
  EXPECT_EQ(c.F32(), h.state.dafif.AirwaySegmentTable[2].Distance);
  EXPECT_NEAR(h.state.dafif.AirwaySegmentTable[2].Distance, 60, 0.01);
  EXPECT_EQ(jet.substr(kDrawAirwayRecordSize + 20, 10), "05000FL195");
}

TEST(GetDrawAirways, FlaggedSegmentsFromSequence5000AreNotDrawn) {
  DrawHome h(Points(),
             {Segment("A1", "AAA", "BBB", 'L', 4999, 'Y', 'E'), Segment("A1", "BBB", "AAA", 'L', 5000, 'Y', 'W'),
              Segment("A1", "BBB", "CCC", 'L', 9990, 'N', 'W')});
  EXPECT_EQ(h.Labels("vicways.kvt"), (std::vector<std::string>{"A1      ", "<<A1    "}));
  // Not drawn, but in the route graph.
  EXPECT_EQ(h.state.dafif.AirwayPointTable[1].LowCount(), 2);
}

TEST(GetDrawAirways, SegmentsWithMissingPointsAreNotDrawn) {
  DrawHome h(Points(), {Segment("A1", "AAA", "GONE", 'B'), Segment("A2", "AAA", "BBB", 'B')});
  EXPECT_EQ(h.Labels("vicways.kvt"), (std::vector<std::string>{"A2>>    "}));
  EXPECT_EQ(h.Labels("jetways.kvt"), (std::vector<std::string>{"A2>>    "}));
}

TEST(GetDrawAirways, EmptyTableGivesTwoEmptyFiles) {
  DrawHome h(Points(), {});
  EXPECT_EQ(h.ReadDb("vicways.kvt"), "");
  EXPECT_EQ(h.ReadDb("jetways.kvt"), "");
  EXPECT_EQ(h.ReadDb("jetwayskvt.old"), "previous jetways.kvt");
}

TEST(GetDrawAirways, MissingIntersectionFileLeavesBothFilesAsTheyAre) {
  DafifHome h;
  h.WriteDafif("navaid.dat", test::NavaidFile({}));
  h.WriteDafif("airway.dat", test::AirwayFile({Segment("A1", "AAA", "BBB", 'B')}));
  WriteFile(h.Db("vicways.kvt"), "previous vicways");
  test::ReadAndLinkAirways(h.state, h.ui);
  GetDrawAirways(h.state.dafif, h.state.Databases(), h.ui);
  EXPECT_EQ(h.ReadDb("vicways.kvt"), "previous vicways");
  EXPECT_FALSE(h.DbExists("jetways.kvt"));
  EXPECT_FALSE(h.DbExists("vicwayskvt.old"));
  EXPECT_EQ(h.ui.warnings.size(), 1u);  // the missing file only
  // Records built elsewhere are not asked for.
  bool asked = false;
  GetDrawAirways(h.state.dafif, h.state.Databases(), h.ui, [&] {
    asked = true;
    return MakeDrawAirwayImages(h.state.dafif);
  });
  EXPECT_FALSE(asked);
  EXPECT_EQ(h.ReadDb("vicways.kvt"), "previous vicways");
}

}  // namespace
}  // namespace kvt::dafif
