// intersection.dat: the reader, the lookup by key, the split into airway
// points and fixes, and fixes.kvt.
#include "dafif/dat/intersection.h"

#include <gtest/gtest.h>

#include "dafif/dafif_tables.h"
#include "dafif/dat/airway.h"
#include "dafif/dat/navaid.h"
#include "dafif/kvt/fix_file.h"
#include "dafif/point_key.h"
#include "geo/dafif_fields.h"
#include "io/byte_cursor.h"
#include "io/chunked_work.h"
#include "io/record_writer.h"
#include "support/airway_group.h"
#include "support/bytes.h"
#include "support/dafif_builder.h"
#include "support/dafif_home.h"

namespace kvt::dafif {
namespace {

using kvt::test::Bytes;

using test::DafifHome;
using test::IntersectionSpec;
using test::NamedPoint;
using test::WriteFile;

// The readers on bytes built in the test.
void ReadIntersections(DafifTables& t, const std::string& bytes, Ui& ui) {
  ReadIntersectionBytes(t, {reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()}, ui);
}
void ReadNavaids(DafifTables& t, const std::string& bytes, Ui& ui) {
  ReadNavaidBytes(t, {reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()}, ui);
}

TEST(ReadIntersectionBytes, FillsEntriesFromTheirColumns) {
  test::RecordingUi ui;
  DafifTables t;
  std::string grid = test::MagVarGridFile();
  t.MagVar.LoadBytes({grid.begin(), grid.end()});
  ReadNavaids(t,
              test::NavaidFile({{"FFM", '4', "GM", "FRANKFURT", "ED  ", "0114200M", 50.05, 8.64, "00364"},
                                {"FFM", '5', "GM", "FRANKFURT NDB", "ED  ", "0349000K", 50.0, 8.5, "00300"}}),
              ui);

  IntersectionSpec a = NamedPoint("ABCDEFGH", -33.5, -(8 + 38 / 60.0));
  a.name = "  LONG  NAME  ";
  a.pointType = 'W';
  IntersectionSpec tied = NamedPoint("TIED");
  tied.navIdent = "FFM";
  tied.navType = '5';
  tied.navCountry = "GM";
  IntersectionSpec lost = NamedPoint("LOST");
  lost.navIdent = "XXX";
  lost.navType = '4';
  lost.navCountry = "GM";
  ReadIntersections(t, test::IntersectionFile({a, tied, lost}), ui);

  ASSERT_EQ(t.IntersectionLast(), 2);
  EXPECT_EQ(ui.status, "Total Number of Records: 2\rDone!");
  const IntersectionEntry& e = t.IntersectionTable[0];
  EXPECT_EQ(e.Ident, "ABCDE");  // columns 8-15 cut to 5
  EXPECT_EQ(e.Country, "GM");
  EXPECT_EQ(e.Name, "LONG  NAME" + std::string(15, ' '));
  EXPECT_EQ(e.PointType, "W");
  EXPECT_EQ(e.Lat, geo::ParseDafifLat(test::DafifLat(-33.5)));
  EXPECT_EQ(e.Lon, geo::ParseDafifLon(test::DafifLon(-(8 + 38 / 60.0))));
  EXPECT_FLOAT_EQ(e.MagVar, static_cast<float>(t.MagVar.GetMagVar(-34, -9)));  // floor toward -infinity
  EXPECT_NE(e.MagVar, 0.0f);
  EXPECT_EQ(e.NavFreq, 0.0f);
  EXPECT_FALSE(e.OnAirway);
  // Sorted by key: LOST before TIED. The tie takes the navaid of its type.
  EXPECT_EQ(t.IntersectionTable[1].Ident, "LOST ");
  EXPECT_EQ(t.IntersectionTable[1].NavFreq, 0.0f);
  EXPECT_EQ(t.IntersectionTable[2].Ident, "TIED ");
  EXPECT_FLOAT_EQ(t.IntersectionTable[2].NavFreq, 349.0f);
  EXPECT_TRUE(ui.warnings.empty());
}

TEST(ReadIntersectionBytes, ReadingEndsAtTheFirstRecordOfAnotherType) {
  struct Case {
    const char* name;
    std::string bytes;
    std::int32_t last;
    std::size_t warnings;
  };
  std::string one = test::IntersectionRecord(NamedPoint("ONE"));
  std::string two = test::IntersectionRecord(NamedPoint("TWO"));
  std::string other = test::DafifRecord(142, "02").str();
  const Case cases[] = {
      {"empty file", "", -1, 0},
      {"filler only", test::IntersectionFile({}), -1, 0},
      {"type 02 ends reading", one + other + two, 0, 0},
      {"type 1 with a blank", " 1" + two.substr(2) + one, 1, 0},
      {"last record cut", one + two.substr(0, 100), 0, 1},
      {"one lone byte", one + "0", 0, 0},
      {"garbage", std::string(500, '\xff'), -1, 0},
  };
  for (const auto& c : cases) {
    test::RecordingUi ui;
    DafifTables t;
    ReadIntersections(t, c.bytes, ui);
    EXPECT_EQ(t.IntersectionLast(), c.last) << c.name;
    EXPECT_EQ(ui.warnings.size(), c.warnings) << c.name;
    if (!c.bytes.empty()) {
      EXPECT_EQ(ui.calls.front(), "status:Reading Intersection File...\rRecord: 0") << c.name;
    }
  }
}

TEST(FindIntersection, BinarySearchOverTheFileOrder) {
  test::RecordingUi ui;
  DafifTables t;
  ReadIntersections(t,
                    test::IntersectionFile({NamedPoint("ABC"), NamedPoint("ABC", 50, 8, "SZ"),
                                            NamedPoint("ABCD", 50, 8, "AU"), NamedPoint("MOLUS", 50, 8, "AU"),
                                            NamedPoint("MOLUS", 50, 8, "SZ"), NamedPoint("ZZZZZ", 50, 8, "XX")}),
                    ui);
  struct Case {
    std::string key;
    std::int32_t index;
  };
  const Case cases[] = {
      {"ABC  _GM", 0}, {"ABC  _SZ", 1}, {"ABCD _AU", 2},  {"MOLUS_AU", 3},  {"MOLUS_SZ", 4},
      {"ZZZZZ_XX", 5}, {"ABC_GM", -1},  {"ABC  _AU", -1}, {"AAAAA_AA", -1}, {"ZZZZZ_YY", -1},  // beyond the last key
      {"", -1},
  };
  for (const auto& c : cases) EXPECT_EQ(FindIntersection(t, c.key), c.index) << c.key;
  for (std::int32_t i = 0; i <= t.IntersectionLast(); ++i) {
    const IntersectionEntry& e = t.IntersectionTable[static_cast<std::size_t>(i)];
    EXPECT_EQ(FindIntersection(t, PointKey(e.Ident, e.Country)), i);
  }

  DafifTables empty;
  EXPECT_EQ(FindIntersection(empty, "ABC  _GM"), -1);
}

TEST(FindIntersection, ReliesOnTheFileOrder) {
  // Out of order, a key can be missed; the table is not sorted to hide that.
  test::RecordingUi ui;
  DafifTables t;
  ReadIntersections(t,
                    test::IntersectionRecord(NamedPoint("ZULU")) + test::IntersectionRecord(NamedPoint("ALPHA")) +
                        test::IntersectionRecord(NamedPoint("MIKE")),
                    ui);
  EXPECT_EQ(FindIntersection(t, "MIKE _GM"), 2);
  EXPECT_EQ(FindIntersection(t, "ZULU _GM"), -1);
  EXPECT_EQ(t.IntersectionTable[0].Ident, "ZULU ");
}

TEST(ComparePointKey, OrdersByByteValues) {
  EXPECT_EQ(ComparePointKey("ABC  _GM", "ABC  ", "GM"), 0);
  EXPECT_LT(ComparePointKey("ABC  _GM", "ABCD ", "GM"), 0);     // blank before letters
  EXPECT_GT(ComparePointKey("ABC\xE9 _GM", "ABCD ", "GM"), 0);  // bytes above 127 sort last
  EXPECT_LT(ComparePointKey("ABC  _G", "ABC  ", "GM"), 0);
  EXPECT_GT(ComparePointKey("ABC  _GMX", "ABC  ", "GM"), 0);
}

// A program folder with the given points and segments, read up to the split.
struct SplitHome : test::AirwayHome {
  SplitHome(const std::vector<IntersectionSpec>& points, const std::vector<test::AirwaySegmentSpec>& segments)
      : AirwayHome(points, segments) {
    ReadNavaid(state.dafif, state.Files(), ui);
    ReadDafifInterFile(state.dafif, state.Files(), ui);
    ReadDafifAwyFileWithOneWays(state.dafif, state.Files(), ui);
    SeparateIntersectionFromFixes(state.dafif, ui);
  }
};

test::AirwaySegmentSpec Segment(std::string from, std::string to, char level = 'L') {
  return test::Segment("V1", std::move(from), std::move(to), level);
}

TEST(SeparateIntersectionFromFixes, PointsOnAirwaysBecomeNodesAndTheRestFixes) {
  SplitHome h({NamedPoint("AAA"), NamedPoint("BBB"), NamedPoint("CCC"), NamedPoint("DDD"), NamedPoint("EEE")},
              {Segment("BBB", "DDD"), Segment("DDD", "EEE", 'H')});
  const DafifTables& t = h.state.dafif;
  ASSERT_EQ(t.AirwayPointLast(), 2);
  ASSERT_EQ(t.FixLast(), 1);
  EXPECT_EQ(h.ui.status, "Intersections: 2     Fixes: 1");
  const char* nodes[] = {"BBB  ", "DDD  ", "EEE  "};
  for (std::size_t i = 0; i < 3; ++i) {
    const AirwayPointEntry& p = t.AirwayPointTable[i];
    EXPECT_EQ(p.Ident, nodes[i]);
    EXPECT_EQ(p.Number, static_cast<std::int32_t>(i) + 1);
    EXPECT_EQ(p.Level, "X");
    EXPECT_EQ(p.LowCount(), 0);
    EXPECT_TRUE(p.HighLinks.empty());
  }
  EXPECT_EQ(t.FixTable[0].Ident, "AAA  ");
  EXPECT_EQ(t.FixTable[1].Ident, "CCC  ");
  EXPECT_EQ(t.FixTable[1].Name, "NAME CCC" + std::string(17, ' '));
}

TEST(SeparateIntersectionFromFixes, EmptyTable) {
  SplitHome h({}, {});
  EXPECT_EQ(h.state.dafif.AirwayPointLast(), -1);
  EXPECT_EQ(h.state.dafif.FixLast(), -1);
  EXPECT_EQ(h.ui.status, "Intersections: -1     Fixes: -1");
}

TEST(FixRecord, SizeAndLayout) {
  FixEntry e{"GM", "ABC", "A NAME", 114.2f, 50.5f, -8.25f, 1.5f};
  RecordWriter w;
  WriteFixRecord(w, e);
  ASSERT_EQ(w.size(), kFixRecordSize);
  std::string s(w.bytes().begin(), w.bytes().end());
  EXPECT_EQ(s.substr(0, 32), "GMABC  A NAME" + std::string(19, ' '));
  ByteCursor c(w.bytes());
  c.Seek(32);
  EXPECT_EQ(c.F32(), 114.2f);
  EXPECT_EQ(c.F32(), 50.5f);
  EXPECT_EQ(c.F32(), -8.25f);
  EXPECT_EQ(c.F32(), 1.5f);
}

TEST(MakeFixFile, WritesTheFixesInTableOrderAfterTheBackup) {
  IntersectionSpec tied = NamedPoint("CCC", 47.25, 8.5, "SZ");
  SplitHome h({NamedPoint("AAA", 50.5, 8), NamedPoint("BBB"), tied}, {Segment("BBB", "BBB")});
  WriteFile(h.Db("fixes.kvt"), "previous fixes");
  WriteFile(h.Db("fixeskvt.old"), "older fixes");
  MakeFixFile(h.state.dafif, h.state.Databases(), h.ui);
  EXPECT_EQ(h.ReadDb("fixeskvt.old"), "previous fixes");
  std::string f = h.ReadDb("fixes.kvt");
  ASSERT_EQ(f.size(), 2 * kFixRecordSize);
  EXPECT_EQ(f.substr(0, 7), "GMAAA  ");
  EXPECT_EQ(f.substr(kFixRecordSize, 7), "SZCCC  ");
  ByteCursor c(Bytes(f));
  c.Seek(kFixRecordSize + 36);
  EXPECT_EQ(c.F32(), h.state.dafif.FixTable[1].Lat);
  EXPECT_EQ(h.ui.status, "Writing FIX File... Record: 0");
  EXPECT_TRUE(h.ui.warnings.empty());
}

TEST(MakeFixFile, FixesGivenByPlaceAreWrittenAsFixesGivenOneByOne) {
  // Built side by side in pieces of 4096, a few pieces a round: the same
  // bytes and the same counts on the status line, whatever the count.
  auto entry = [](std::size_t i) {
    const std::string n = std::to_string(i);
    return FixEntry{"ED", n.substr(n.size() > 5 ? n.size() - 5 : 0),    "FIX " + n,
                    0,    50.0f + static_cast<float>(i % 1000) * 1e-3f, 8.0f,
                    1.5f};
  };
  ChunkPool pool;
  for (std::size_t count : {0, 1, 4095, 4096, 4097, 9 * 4096, 9 * 4096 + 5, 70000}) {
    SCOPED_TRACE(count);
    std::string bytes[2];
    std::vector<std::string> statuses[2];
    for (int way = 0; way < 2; ++way) {
      SplitHome h({NamedPoint("AAA"), NamedPoint("BBB")}, {Segment("AAA", "BBB")});
      h.ui.calls.clear();
      if (way == 0) {
        std::size_t next = 0;
        FixEntry e;
        MakeFixFile(
            h.state.dafif, count,
            [&]() -> const FixEntry& {
              e = entry(next++);
              return e;
            },
            h.state.Databases(), h.ui);
      } else {
        MakeFixFile(h.state.dafif, count, entry, pool, h.state.Databases(), h.ui);
      }
      bytes[way] = h.ReadDb("fixes.kvt");
      statuses[way] = h.ui.calls;
      EXPECT_TRUE(h.ui.warnings.empty());
    }
    EXPECT_EQ(bytes[1].size(), count * kFixRecordSize);
    EXPECT_TRUE(bytes[1] == bytes[0]);
    EXPECT_EQ(statuses[1], statuses[0]);
  }
}

TEST(MakeFixFile, EmptyTableGivesAnEmptyFile) {
  SplitHome h({NamedPoint("AAA"), NamedPoint("BBB")}, {Segment("AAA", "BBB")});
  WriteFile(h.Db("fixes.kvt"), "previous fixes");
  MakeFixFile(h.state.dafif, h.state.Databases(), h.ui);
  EXPECT_EQ(h.ReadDb("fixes.kvt"), "");
  EXPECT_EQ(h.ReadDb("fixeskvt.old"), "previous fixes");
}

TEST(MakeFixFile, MissingInputLeavesFixesKvtAsItIs) {
  for (const char* missing : {"intersection.dat", "airway.dat"}) {
    DafifHome h;
    h.WriteDafif("navaid.dat", test::NavaidFile({}));
    h.WriteDafif("intersection.dat", test::IntersectionFile({NamedPoint("AAA")}));
    h.WriteDafif("airway.dat", test::AirwayFile({}));
    std::filesystem::remove(h.Dafif(missing));
    WriteFile(h.Db("fixes.kvt"), "previous fixes");
    ReadNavaid(h.state.dafif, h.state.Files(), h.ui);
    ReadDafifInterFile(h.state.dafif, h.state.Files(), h.ui);
    ReadDafifAwyFileWithOneWays(h.state.dafif, h.state.Files(), h.ui);
    SeparateIntersectionFromFixes(h.state.dafif, h.ui);
    MakeFixFile(h.state.dafif, h.state.Databases(), h.ui);
    EXPECT_EQ(h.ReadDb("fixes.kvt"), "previous fixes") << missing;
    EXPECT_FALSE(h.DbExists("fixeskvt.old")) << missing;
    ASSERT_EQ(h.ui.warnings.size(), 1u) << missing;
    EXPECT_NE(h.ui.warnings[0].find(missing), std::string::npos);
  }
}

TEST(MakeFixFile, BackupThatCannotBeReplacedEndsTheWriterWithAWarning) {
  SplitHome h({NamedPoint("AAA")}, {});
  WriteFile(h.Db("fixes.kvt"), "previous fixes");
  std::filesystem::create_directory(h.Db("fixeskvt.old"));
  std::filesystem::create_directory(h.Db("fixeskvt.old") / "in the way");
  MakeFixFile(h.state.dafif, h.state.Databases(), h.ui);
  EXPECT_EQ(h.ReadDb("fixes.kvt"), "previous fixes");
  EXPECT_EQ(h.ui.warnings.size(), 1u);
  EXPECT_EQ(h.state.io_failures, 1);
}

}  // namespace
}  // namespace kvt::dafif
