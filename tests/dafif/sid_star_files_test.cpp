// star.kvt and sid.kvt: the blocks of route headers and leg records, the
// runway field, the route boundaries, the cap of a block and the backups.
#include "dafif/kvt/sid_star_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "dafif/dafif_tables.h"
#include "io/io_faults.h"
#include "io/record_writer.h"
#include "io/text.h"
#include "support/dafif_home.h"

namespace kvt::dafif {
namespace {

ProcedureLeg Leg(std::int16_t seq, std::string fix, float lat = 50.5f, std::string transition = "RW27L",
                 std::string name = "ABC1A") {
  ProcedureLeg l;
  l.Airport = "EDDF";
  l.ProcName = PadRight(name, 28);
  l.Transition = PadRight(transition, 5);
  l.SeqNo = seq;
  l.FixKind = PadRight("V", 5);
  l.FixIdent = PadRight(fix, 8);
  l.FixName = PadRight("NAME " + fix, 20);
  l.Lat = lat;
  l.Lon = 8.25f;
  l.Freq = 114.2f;
  l.MagVar = -1.5f;
  return l;
}

std::string Bytes(const RecordWriter& w) { return {w.bytes().begin(), w.bytes().end()}; }

struct Blocks {
  std::string bytes;
  std::vector<CappedRoute> capped;
};
Blocks Write(const std::vector<ProcedureLeg>& routes, const std::vector<std::int32_t>& starts = {}) {
  RecordWriter w;
  Blocks b;
  WriteRouteBlocks(w, routes, starts, b.capped);
  b.bytes = Bytes(w);
  return b;
}

// Headers of a file: name (trimmed) and count, walking the blocks.
std::vector<std::pair<std::string, int>> Headers(const std::string& f) {
  std::vector<std::pair<std::string, int>> out;
  std::size_t at = 0;
  while (at + kRouteHeaderRecordSize <= f.size()) {
    int count = static_cast<std::uint8_t>(f[at + 55]);
    out.emplace_back(std::string(Trim(f.substr(at + 15, 40))), count);
    at += kRouteHeaderRecordSize + static_cast<std::size_t>(count) * kRouteLegRecordSize;
  }
  EXPECT_EQ(at, f.size());
  return out;
}

float FloatAt(const std::string& s, std::size_t at) {
  float f;
  std::memcpy(&f, s.data() + at, 4);
  return f;
}

TEST(SidStarRecords, SizesAndLayout) {
  RecordWriter h, l;
  WriteRouteHeader(h, MakeRouteHeader(Leg(30, "FFM"), 7));
  WriteRouteLeg(l, MakeRouteLeg(Leg(30, "FFM")));
  ASSERT_EQ(h.size(), kRouteHeaderRecordSize);
  ASSERT_EQ(l.size(), kRouteLegRecordSize);
  EXPECT_EQ(Bytes(h), "EDDF      27L  ABC1A" + std::string(35, ' ') + "\x07");
  std::string leg = Bytes(l);
  EXPECT_EQ(leg.substr(0, 35), "V    " + std::string("FFM") + std::string(7, ' ') + "NAME FFM" + std::string(12, ' '));
  EXPECT_EQ(FloatAt(leg, 35), 50.5f);
  EXPECT_EQ(FloatAt(leg, 39), 8.25f);
  EXPECT_EQ(FloatAt(leg, 43), 114.2f);
  EXPECT_EQ(FloatAt(leg, 47), -1.5f);
  EXPECT_EQ(leg.substr(51), std::string(10, '\0'));
}

TEST(SidStarRecords, RunwayField) {
  struct Case {
    const char* transition;
    const char* field;
  };
  const Case cases[] = {
      {"RW27L", "27L  "}, {"RW09 ", "09   "}, {"RW9  ", "9    "}, {"ALL  ", "00   "},
      {"rw09 ", "00   "}, {"     ", "00   "}, {"BRAVO", "00   "}, {"RWY  ", "Y    "},
  };
  for (const Case& c : cases) EXPECT_EQ(RunwayField(c.transition), c.field) << c.transition;
}

TEST(WriteRouteBlocks, RoutesEndWhereSeqNoDoesNotRise) {
  Blocks b = Write(
      {Leg(10, "A"), Leg(20, "B"), Leg(30, "C", 1, "RW09", "FIRST"), Leg(10, "D"), Leg(20, "E", 1, "ALL", "SECOND")});
  ASSERT_EQ(b.bytes.size(), 2 * 56u + 5 * 61u);
  // The header's fields come from the route's last leg.
  EXPECT_EQ(b.bytes.substr(0, 56), "EDDF      09   FIRST" + std::string(35, ' ') + "\x03");
  EXPECT_EQ(b.bytes.substr(56 + 3 * 61, 56), "EDDF      00   SECOND" + std::string(34, ' ') + "\x02");
  EXPECT_EQ(b.bytes.substr(56 + 5, 1), "A");
  EXPECT_EQ(b.bytes.substr(2 * 56 + 3 * 61 + 5, 1), "D");
  EXPECT_TRUE(b.capped.empty());
}

TEST(WriteRouteBlocks, LegsWithoutPositionAreLeftOut) {
  // A marked leg still counts for the boundaries; a route of marked legs
  // only is a header with count 0, its fields from its last leg.
  Blocks b = Write({Leg(10, "A"), Leg(20, "B", SkipLegMarker), Leg(30, "C"), Leg(10, "D", NoFixMarker),
                    Leg(15, "E", SkipLegMarker, "ALL", "EMPTY"), Leg(10, "F", 1, "RW01", "SINGLE")});
  EXPECT_EQ(Headers(b.bytes), (std::vector<std::pair<std::string, int>>{{"ABC1A", 2}, {"EMPTY", 0}, {"SINGLE", 1}}));
  EXPECT_EQ(b.bytes.size(), 3 * 56u + 3 * 61u);
  EXPECT_EQ(b.bytes.substr(56 + 61 + 5, 1), "C");
  EXPECT_TRUE(Write({}).bytes.empty());
}

TEST(WriteRouteBlocks, RouteStartsEndRoutesWhoseNumbersRiseOn) {
  // Two procedures' routes meet with rising numbers: the start keeps them apart.
  std::vector<ProcedureLeg> routes = {Leg(10, "A", 1, "ALL", "ONE"), Leg(50, "B", 1, "RW07", "TWO"),
                                      Leg(60, "C", 1, "RW07", "TWO")};
  EXPECT_EQ(Headers(Write(routes, {0, 1}).bytes), (std::vector<std::pair<std::string, int>>{{"ONE", 1}, {"TWO", 2}}));
  EXPECT_EQ(Headers(Write(routes, {}).bytes), (std::vector<std::pair<std::string, int>>{{"TWO", 3}}));
}

TEST(WriteRouteBlocks, LongRoutesAreCappedAtOneHundredLegs) {
  std::vector<ProcedureLeg> routes;
  for (int i = 0; i < 130; ++i) routes.push_back(Leg(static_cast<std::int16_t>(10 + i), "L" + std::to_string(i)));
  routes[5].Lat = SkipLegMarker;  // 129 to write
  for (int i = 0; i < 100; ++i) routes.push_back(Leg(static_cast<std::int16_t>(10 + i), "M", 1, "ALL", "EXACT"));
  Blocks b = Write(routes);
  EXPECT_EQ(Headers(b.bytes), (std::vector<std::pair<std::string, int>>{{"ABC1A", 100}, {"EXACT", 100}}));
  // The first 100 written legs are kept.
  EXPECT_EQ(b.bytes.substr(56 + 99 * 61 + 5, 4), "L100");
  ASSERT_EQ(b.capped.size(), 1u);
  EXPECT_EQ(b.capped[0].Airport, "EDDF");
  EXPECT_EQ(b.capped[0].ProcName, "ABC1A");
  EXPECT_EQ(b.capped[0].Transition, "RW27L");
  EXPECT_EQ(b.capped[0].Legs, 129u);
}

TEST(WriteRouteBlocks, PiecesEndOnWholeBlocksAndMakeTheSameImage) {
  std::vector<ProcedureLeg> routes;
  for (int r = 0; r < 6; ++r)
    for (int i = 0; i <= r; ++i) routes.push_back(Leg(static_cast<std::int16_t>(10 + i), "P" + std::to_string(r)));
  const std::string whole = Write(routes).bytes;
  for (std::size_t part : {std::size_t{1}, kRouteHeaderRecordSize + 2 * kRouteLegRecordSize, whole.size() + 1}) {
    SCOPED_TRACE(part);
    RecordWriter w;
    std::vector<CappedRoute> capped;
    std::string pieces;
    WriteRouteBlocks(w, routes, {}, capped, part, [&](const RecordWriter& piece) {
      EXPECT_GE(piece.size(), part);
      EXPECT_FALSE(Headers(Bytes(piece)).empty());  // whole blocks only
      pieces += Bytes(piece);
    });
    EXPECT_LT(w.size(), part);
    EXPECT_EQ(pieces + Bytes(w), whole);
  }
}

struct FilesHome : test::DafifHome {
  FilesHome() {
    DafifTables& t = state.dafif;
    t.NavaidFileRead = t.IntersectionFileRead = t.AirportFileRead = true;
  }
};

TEST(WriteSidStarFiles, WritesBothFilesAfterTheirBackups) {
  FilesHome h;
  test::WriteFile(h.Db("star.kvt"), "previous star");
  test::WriteFile(h.Db("starkvt.old"), "older star");
  test::WriteFile(h.Db("SID.KVT"), "previous sid");
  DafifTables& t = h.state.dafif;
  t.StarRoutes = {Leg(10, "A"), Leg(20, "B")};
  t.StarRouteStarts = {0};
  for (int i = 0; i < 2; ++i)
    for (int k = 0; k < 101; ++k) t.SidRoutes.push_back(Leg(static_cast<std::int16_t>(10 + k), "S", 1, "RW09", "LONG"));
  t.SidRouteStarts = {0, 101};
  WriteSidStarFiles(h.state.dafif, h.state.Databases(), h.ui);

  EXPECT_EQ(h.ReadDb("star.kvt").size(), 56u + 2 * 61u);
  EXPECT_EQ(h.ReadDb("starkvt.old"), "previous star");
  EXPECT_EQ(h.ReadDb("sid.kvt").size(), 2 * (56u + 100 * 61u));
  EXPECT_EQ(h.ReadDb("sidkvt.old"), "previous sid");
  EXPECT_EQ(h.ui.status, "SID's and STAR's done!");
  // One warning per capped route.
  ASSERT_EQ(h.ui.warnings.size(), 2u);
  EXPECT_EQ(h.ui.warnings[0], "sid.kvt: route EDDF LONG RW09 has 101 legs; only its first 100 are written");
  EXPECT_EQ(h.state.io_failures, 0);
}

// Routes of many pieces, built apart: the bytes, warnings and write calls
// of the one-by-one writing.
TEST(WriteSidStarFiles, ManyPiecesAsWrittenOneByOne) {
  FilesHome h;
  DafifTables& t = h.state.dafif;
  for (int r = 0; t.StarRoutes.size() < 60000; ++r) {
    t.StarRouteStarts.push_back(static_cast<std::int32_t>(t.StarRoutes.size()));
    const int legs = r % 97 == 0 ? 130 : 1 + r % 9;  // now and then one past the cap
    for (int i = 0; i < legs; ++i) {
      ProcedureLeg l = Leg(static_cast<std::int16_t>(10 + i), "F" + std::to_string(r + i), 50.5f,
                           "RW" + std::to_string(r % 36), "P" + std::to_string(r));
      if ((r + i) % 11 == 0) l.Lat = (r + i) % 2 ? SkipLegMarker : NoFixMarker;
      t.StarRoutes.push_back(l);
    }
  }
  RecordWriter whole;
  std::vector<CappedRoute> capped;
  std::size_t pieces = 0;
  WriteRouteBlocks(whole, t.StarRoutes, t.StarRouteStarts, capped, 64 * 1024, [&](const RecordWriter&) { ++pieces; });
  if (whole.size() > 0) ++pieces;
  RecordWriter expected;
  capped.clear();
  WriteRouteBlocks(expected, t.StarRoutes, t.StarRouteStarts, capped);
  ASSERT_GT(pieces, 40u);
  ASSERT_GT(capped.size(), 5u);

  IoFaults faults;
  h.state.paths.SetFaults(&faults);
  WriteSidStarFiles(t, h.state.Databases(), h.ui);
  h.state.paths.SetFaults(nullptr);
  EXPECT_EQ(h.ReadDb("star.kvt"), Bytes(expected));
  EXPECT_EQ(h.ui.warnings.size(), capped.size());
  const auto writes = std::count_if(faults.seen().begin(), faults.seen().end(), [](const IoCallSeen& c) {
    return c.call == IoCall::Write && c.file == "star.kvt.partial";
  });
  EXPECT_EQ(static_cast<std::size_t>(writes), pieces + 1);  // and the close's
}

TEST(WriteSidStarFiles, EmptyTablesGiveEmptyFiles) {
  FilesHome h;
  WriteSidStarFiles(h.state.dafif, h.state.Databases(), h.ui);
  ASSERT_TRUE(h.DbExists("star.kvt"));
  ASSERT_TRUE(h.DbExists("sid.kvt"));
  EXPECT_EQ(h.ReadDb("star.kvt"), "");
  EXPECT_EQ(h.ReadDb("sid.kvt"), "");
  EXPECT_FALSE(h.DbExists("starkvt.old"));
  EXPECT_TRUE(h.ui.warnings.empty());
}

TEST(WriteSidStarFiles, InputsNotReadLeaveTheDatabasesAsTheyAre) {
  for (int missing = 0; missing < 3; ++missing) {
    FilesHome h;
    DafifTables& t = h.state.dafif;
    (missing == 0 ? t.NavaidFileRead : missing == 1 ? t.IntersectionFileRead : t.AirportFileRead) = false;
    test::WriteFile(h.Db("star.kvt"), "previous star");
    WriteSidStarFiles(h.state.dafif, h.state.Databases(), h.ui);
    EXPECT_EQ(h.ReadDb("star.kvt"), "previous star") << missing;
    EXPECT_FALSE(h.DbExists("sid.kvt")) << missing;
    EXPECT_FALSE(h.DbExists("starkvt.old")) << missing;
  }
}

TEST(WriteSidStarFiles, ABackupThatCannotBeMadeStopsTheWriter) {
  FilesHome h;
  std::filesystem::create_directory(h.Db("starkvt.old"));
  std::filesystem::create_directory(h.Db("starkvt.old") / "keep");
  test::WriteFile(h.Db("star.kvt"), "previous star");
  WriteSidStarFiles(h.state.dafif, h.state.Databases(), h.ui);
  EXPECT_EQ(h.ReadDb("star.kvt"), "previous star");
  EXPECT_FALSE(h.DbExists("sid.kvt"));
  EXPECT_EQ(h.state.io_failures, 1);
  ASSERT_EQ(h.ui.warnings.size(), 1u);
}

}  // namespace
}  // namespace kvt::dafif
