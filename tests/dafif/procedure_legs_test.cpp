// airport.dat: procedure legs read into the STAR and SID leg tables, their
// fixes resolved through the navaid and intersection tables.
#include "dafif/dat/procedure_legs.h"

#include <gtest/gtest.h>

#include "dafif/dafif_tables.h"
#include "dafif/dat/dafif_record.h"
#include "dafif/dat/intersection.h"
#include "dafif/dat/navaid.h"
#include "dafif/point_index.h"
#include "io/text.h"
#include "support/bytes.h"
#include "support/dafif_builder.h"
#include "support/dafif_home.h"

namespace kvt::dafif {
namespace {

using kvt::test::Bytes;

using test::ProcedureLegSpec;

// A VOR and an NDB of region ED, a VOR of region LF, and three points.
struct Tables {
  test::RecordingUi ui;
  DafifTables t;
  Tables() {
    std::string navaids = test::NavaidFile({
        {"FFM", '4', "GM", "FRANKFURT VOR-DME WITH A LONG NAME", "ED  ", "0114200M", 50.05, 8.64, "00364"},
        {"FW", '5', "GM", "FRANKFURT NDB", "ED  ", "0349000K", 50.0, 8.5, "00300"},
        {"RUD", '4', "GM", "RUEDESHEIM", "LF  ", "0115200M", 49.9, 7.9, "00200"},
    });
    ReadNavaidBytes(t, Bytes(navaids), ui);
    test::IntersectionSpec rud{"RUD", "GM", "RUEDESHEIM POINT AND MORE", 'R', 49.95, 7.95, "FFM", '4', "GM"};
    test::IntersectionSpec longer{"ABCDE", "GM", "ABCDE", 'R', 51, 9, "", ' ', ""};
    test::IntersectionSpec other{"ABCDE", "FR", "ABCDE FR", 'R', 46, 2, "", ' ', ""};
    ReadIntersectionBytes(t, Bytes(test::IntersectionFile({rud, longer, other})), ui);
  }
  void Read(const std::vector<ProcedureLegSpec>& legs, const std::vector<std::string>& others = {}) {
    ReadSidStarBytes(t, Bytes(test::AirportFile(legs, others)), ui);
  }
};

ProcedureLegSpec Leg(char proc_type, std::string fix, std::string desc, char nav_type = ' ',
                     std::string country = "GM") {
  ProcedureLegSpec l;
  l.icao = "EDDF";
  l.procType = proc_type;
  l.procName = "TAU1A";
  l.routeType = '2';
  l.transition = "ALL";
  l.fixIdent = std::move(fix);
  l.fixCountry = std::move(country);
  l.descCode = std::move(desc);
  l.navType = nav_type;
  return l;
}

TEST(ReadSidStarBytes, FillsLegsFromTheirColumns) {
  Tables h;
  ProcedureLegSpec s{"EDDF", '1', "ABCD1A RNAV", '4', "RW25L", 30, "FFM", "GM", "VE  ", '4'};
  h.Read({s});
  ASSERT_EQ(h.t.StarLegLast(), 0);
  EXPECT_EQ(h.t.SidLegLast(), -1);
  const ProcedureLeg& l = h.t.StarLegs[0];
  EXPECT_EQ(l.Airport, "EDDF");
  EXPECT_EQ(l.ProcType, "1");
  EXPECT_EQ(l.ProcName, "ABCD1A" + std::string(22, ' '));
  EXPECT_EQ(l.Transition, "RW25L");
  EXPECT_EQ(l.SeqNo, 30);
  EXPECT_EQ(l.RouteType, 4);
  EXPECT_EQ(l.FixKind, "V    ");
  EXPECT_EQ(l.FixIdent, "FFM     ");
  EXPECT_EQ(l.FixCountry, "GM");
  EXPECT_EQ(l.DescCode, "VE  ");
  EXPECT_EQ(l.FixName, "FRANKFURT VOR-DME WI");  // cut to 20
  const NavaidEntry& ffm = h.t.Navaids[0];
  EXPECT_EQ(l.Lat, ffm.Lat);
  EXPECT_EQ(l.Lon, ffm.Lon);
  EXPECT_FLOAT_EQ(l.Freq, 114.2f);
  EXPECT_EQ(l.MagVar, ffm.MagVar);
}

TEST(ReadSidStarBytes, ProcedureNameEndsAtTheFirstInnerBlank) {
  struct Case {
    const char* read;
    std::string name;
  };
  const Case cases[] = {
      {"ABCD1A RNAV", "ABCD1A"},
      {"KUMK1K KUMIK 1K", "KUMK1K"},
      {"RW09", "RW09"},
      {"", ""},
      // The blank is found in the trimmed name, the cut made in the name as read.
      {"  AB CD", "  "},
      {"  ABCD", "  ABCD"},
  };
  for (const Case& c : cases) {
    Tables h;
    ProcedureLegSpec l = Leg('2', "FFM", "VE  ", '4');
    l.procName = c.read;
    h.Read({l});
    ASSERT_EQ(h.t.SidLegLast(), 0) << c.read;
    EXPECT_EQ(h.t.SidLegs[0].ProcName, PadRight(c.name, 28)) << c.read;
  }
}

TEST(ReadSidStarBytes, FixesResolvedByDescriptionNavaidTypeAndRegion) {
  struct Case {
    const char* what;
    ProcedureLegSpec leg;
    const char* kind;  // FixKind, trimmed
    float lat;         // expected Lat, or a marker
    const char* name;  // FixName, trimmed
  };
  Tables h;
  // In key order: FFM and RUD (GM4), FW (GM5).
  const float ffm = h.t.Navaids[0].Lat, fw = h.t.Navaids[2].Lat;
  // In key order: ABCDE_FR, ABCDE_GM, RUD  _GM.
  ASSERT_EQ(h.t.IntersectionTable[0].Country, "FR");
  ASSERT_EQ(h.t.IntersectionTable[2].Ident, "RUD  ");
  const float abcde_fr = h.t.IntersectionTable[0].Lat, rud_point = h.t.IntersectionTable[2].Lat;
  const Case cases[] = {
      {"STAR VOR", Leg('1', "FFM", "VE  ", '4'), "V", ffm, "FRANKFURT VOR-DME WI"},
      {"SID VOR", Leg('2', "FFM", "VE  ", '4'), "V", ffm, "FRANKFURT VOR-DME WI"},
      {"TACAN-coded VOR", Leg('2', "FFM", "TE  ", '4'), "V", ffm, "FRANKFURT VOR-DME WI"},
      {"SID NDB", Leg('2', "FW", "NE  ", '5'), "N", fw, "FRANKFURT NDB"},
      {"STAR NDB", Leg('1', "FW", "N   ", '5'), "N", fw, "FRANKFURT NDB"},
      {"STAR VOR without a fix", Leg('1', "", "VE  ", '4'), "V", NoFixMarker, ""},
      {"SID VOR without a fix", Leg('2', "", "VE  ", '4'), "", NoFixMarker, ""},
      {"runway point that exists", Leg('2', "FFM", "G   ", '4'), "", NoFixMarker, ""},
      {"airport point", Leg('2', "FFM", "A   ", '4'), "", NoFixMarker, ""},
      {"no description code", Leg('2', "FFM", "    ", '4'), "", NoFixMarker, ""},
      // RUD's navaid record has region LF: EDDF looks it up as a point.
      {"navaid of another region", Leg('1', "RUD", "VE  ", '4'), "I", rud_point, "RUEDESHEIM POINT AND"},
      {"no such navaid, no such point", Leg('1', "FFM", "VE  ", '4', "FR"), "I", SkipLegMarker, ""},
      {"blank navaid type", Leg('2', "FFM", "VE  "), "I", SkipLegMarker, ""},
      {"navaid type on a point", Leg('2', "RUD", "E  R", '4'), "I", rud_point, "RUEDESHEIM POINT AND"},
      {"point by its first 5 characters", Leg('2', "ABCDEFGH", "E  R", ' ', "FR"), "I", abcde_fr, "ABCDE FR"},
      {"point of another country", Leg('2', "ABCDE", "E  R", ' ', "SZ"), "I", SkipLegMarker, ""},
  };
  for (const Case& c : cases) {
    h.Read({c.leg});
    const std::vector<ProcedureLeg>& table = c.leg.procType == '1' ? h.t.StarLegs : h.t.SidLegs;
    ASSERT_EQ(table.size(), 1u) << c.what;
    const ProcedureLeg& l = table[0];
    EXPECT_EQ(l.FixKind, PadRight(c.kind, 5)) << c.what;
    EXPECT_EQ(l.Lat, c.lat) << c.what;
    EXPECT_EQ(l.FixName, PadRight(c.name, 20)) << c.what;
    if (c.lat == NoFixMarker || c.lat == SkipLegMarker) {
      EXPECT_EQ(l.Lon, c.lat) << c.what;
      EXPECT_EQ(l.Freq, c.lat) << c.what;
      EXPECT_EQ(l.MagVar, c.lat) << c.what;
    }
  }
  // A point tied to a navaid gives that navaid's frequency.
  h.Read({Leg('2', "RUD", "E  R")});
  EXPECT_FLOAT_EQ(h.t.SidLegs[0].Freq, 114.2f);
  EXPECT_EQ(h.t.SidLegs[0].MagVar, h.t.IntersectionTable[2].MagVar);
}

TEST(ReadSidStarBytes, RepeatedFixOfTheSameTransitionIsSkipped) {
  Tables h;
  ProcedureLegSpec a = Leg('2', "FFM", "VE  ", '4'), b = a, c = a, d = a, e = a;
  c.transition = "RW07";  // the same fix in the next transition is shown
  d.transition = "RW07";
  d.procName = "TAU1B";  // and in the next procedure
  e.transition = "RW07";
  e.procName = "TAU1B";
  e.fixIdent = "FW";
  e.descCode = "NE  ";
  e.navType = '5';
  ProcedureLegSpec star = a;  // the STAR table has its own previous leg
  star.procType = '1';
  h.Read({a, star, b, c, d, e});
  ASSERT_EQ(h.t.SidLegs.size(), 5u);
  const auto& s = h.t.SidLegs;
  EXPECT_EQ(s[0].Lat, h.t.Navaids[0].Lat);
  EXPECT_EQ(s[1].Lat, SkipLegMarker);
  EXPECT_EQ(s[1].Lon, h.t.Navaids[0].Lon);  // only Lat carries the marker
  EXPECT_EQ(s[2].Lat, h.t.Navaids[0].Lat);
  EXPECT_EQ(s[3].Lat, h.t.Navaids[0].Lat);
  EXPECT_EQ(s[4].Lat, h.t.Navaids[2].Lat);
  ASSERT_EQ(h.t.StarLegs.size(), 1u);
  EXPECT_EQ(h.t.StarLegs[0].Lat, h.t.Navaids[0].Lat);
}

// Far more legs than are parsed at a time: every leg as ParseProcedureLeg
// gives it alone, in file order, and the repeated-fix rule holds across the
// places where one batch of legs ends and the next begins.
TEST(ReadSidStarBytes, ManyLegsReadAsOneByOne) {
  Tables h;
  const ProcedureLegSpec kinds[] = {Leg('1', "FFM", "VE  ", '4'), Leg('2', "FW", "NE  ", '5'), Leg('2', "RUD", "E  R"),
                                    Leg('1', "ABCDE", "E  R", ' ', "FR"), Leg('2', "NONE", "E  R")};
  std::vector<ProcedureLegSpec> legs;
  for (std::size_t i = 0; i < 100000; ++i) {
    ProcedureLegSpec l = kinds[(i / 3 + i % 7) % 5];
    l.sequence = static_cast<int>(i % 50) * 10;
    if (i % 11 == 0) l.transition = "RW07";
    legs.push_back(l);
  }
  h.Read(legs);

  const std::string bytes = test::AirportFile(legs, {});
  const PointIndex points = BuildPointIndex(h.t.IntersectionTable);
  std::vector<ProcedureLeg> stars, sids;
  for (std::size_t at = 0; at + kRecordLength <= bytes.size(); at += kRecordLength) {
    const std::string_view rec = std::string_view(bytes).substr(at, kRecordLength);
    if (rec.substr(0, 2) != "12") continue;
    std::vector<ProcedureLeg>& table = rec[14] == '1' ? stars : sids;
    ProcedureLeg leg = ParseProcedureLeg(h.t, points, rec, rec[14] == '1');
    if (!table.empty() && RepeatsFix(leg, table.back())) leg.Lat = SkipLegMarker;
    table.push_back(leg);
  }
  auto same = [](const std::vector<ProcedureLeg>& got, const std::vector<ProcedureLeg>& want, const char* what) {
    ASSERT_EQ(got.size(), want.size()) << what;
    for (std::size_t i = 0; i < got.size(); ++i) {
      const ProcedureLeg &a = got[i], &b = want[i];
      ASSERT_TRUE(a.Airport == b.Airport && a.ProcName == b.ProcName && a.Transition == b.Transition &&
                  a.SeqNo == b.SeqNo && a.FixKind == b.FixKind && a.FixIdent == b.FixIdent && a.FixName == b.FixName &&
                  a.Lat == b.Lat && a.Lon == b.Lon && a.Freq == b.Freq && a.MagVar == b.MagVar)
          << what << " leg " << i;
    }
  };
  ASSERT_GT(stars.size(), 30000u);
  ASSERT_GT(sids.size(), 30000u);
  same(h.t.StarLegs, stars, "STAR");
  same(h.t.SidLegs, sids, "SID");
}

TEST(ReadSidStarBytes, OnlyStarAndSidLegsUpToTheFirstRecordPastTwelve) {
  Tables h;
  ProcedureLegSpec star = Leg('1', "FFM", "VE  ", '4'), sid = Leg('2', "FFM", "VE  ", '4');
  ProcedureLegSpec approach = Leg('3', "FFM", "VE  ", '4'), other = Leg(' ', "FFM", "VE  ", '4');
  std::string before = test::AirportRecord("01", "EDDF") + test::AirportRecord("11", "EDDF");
  std::string bytes = before + test::ProcedureLegRecord(approach) + test::ProcedureLegRecord(star) +
                      test::ProcedureLegRecord(other) + test::ProcedureLegRecord(sid) +
                      test::AirportRecord("13", "EDDF") + test::ProcedureLegRecord(sid);
  ReadSidStarBytes(h.t, Bytes(bytes), h.ui);
  EXPECT_EQ(h.t.StarLegLast(), 0);
  EXPECT_EQ(h.t.SidLegLast(), 0);  // the leg after the type 13 record is not read
  EXPECT_EQ(h.ui.status, "Reading Airport File...\rRecord: 0");
  EXPECT_TRUE(h.ui.warnings.empty());

  // The label shows every 1000th record.
  std::vector<std::string> many(2500, test::AirportRecord("10", "EDDF"));
  h.Read({}, many);
  EXPECT_EQ(h.t.StarLegLast(), -1);
  EXPECT_EQ(h.t.SidLegLast(), -1);
  EXPECT_EQ(h.ui.status, "Reading Airport File...\rRecord: 2000");
}

TEST(ReadSidStarBytes, GarbageEndsCleanly) {
  Tables h;
  std::string leg = test::ProcedureLegRecord(Leg('2', "FFM", "VE  ", '4'));
  struct Case {
    const char* what;
    std::string bytes;
    std::size_t legs;
    bool warned;
  };
  const Case cases[] = {
      {"empty", "", 0, false},
      {"a lone byte", "1", 0, false},
      {"a record cut short", leg + leg.substr(0, 60), 1, true},
      {"only a type", "12", 0, true},
      {"no end record", leg + leg, 2, false},
      {"binary noise", std::string(142 * 3, '\xff'), 0, false},
      {"a type of NULs", std::string(142, '\0') + leg, 1, false},
  };
  for (const Case& c : cases) {
    h.ui.warnings.clear();
    ReadSidStarBytes(h.t, Bytes(c.bytes), h.ui);
    EXPECT_EQ(h.t.SidLegs.size(), c.legs) << c.what;
    EXPECT_EQ(!h.ui.warnings.empty(), c.warned) << c.what;
  }
}

TEST(ReadSidStarFile, MissingFileLeavesEmptyTablesAndWarns) {
  test::DafifHome h;
  h.state.dafif.StarLegs.resize(3);
  ReadSidStarFile(h.state.dafif, h.state.Files(), h.ui);
  EXPECT_FALSE(h.state.dafif.AirportFileRead);
  EXPECT_EQ(h.state.dafif.StarLegLast(), -1);
  ASSERT_EQ(h.ui.warnings.size(), 1u);
  EXPECT_NE(h.ui.warnings[0].find("airport.dat"), std::string::npos);

  h.WriteDafif("AIRPORT.DAT", test::AirportFile({Leg('1', "", "VE  ", '4')}));
  ReadSidStarFile(h.state.dafif, h.state.Files(), h.ui);
  EXPECT_TRUE(h.state.dafif.AirportFileRead);
  EXPECT_EQ(h.state.dafif.StarLegLast(), 0);
}

}  // namespace
}  // namespace kvt::dafif
