// The update from X-Plane files: every version into the DAFIF databases,
// the same databases from equal contents in other versions, refusals that
// change nothing, cancel at each check point, and kvtdb xplane with dump.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "dafif/kvt/vor_ndb.h"
#include "io/run_log.h"
#include "support/child_process.h"
#include "support/dafif_home.h"
#include "support/kvtdb_run.h"
#include "support/world_xplane.h"
#include "support/xplane_builder.h"
#include "xplane/xplane_update.h"

namespace kvt::xplane {
namespace {

namespace fs = std::filesystem;
using test::DafifHome;
using test::ReadFile;
using test::WriteFile;

const char* const kWritten[] = {"vor.kvt",     "ndb.kvt",     "fixes.kvt", "dijinter.kvt",
                                "vicways.kvt", "jetways.kvt", "msa.kvt"};

struct XpHome : DafifHome {
  fs::path Xp() const { return folder / "xp"; }
  RunEnd Run() {
    return UpdateFromXPlane({state.Files(), Xp().string(), state.Databases(), state.dafif, state.log, ui,
                             state.dafif_run.flags, state.run_refusal});
  }
};

TEST(XplaneUpdate, EveryVersionConvertsIntoTheDatabases) {
  for (int nav : {810, 1100, 1150, 1200}) {
    for (int fix : {600, 1100, 1101, 1200}) {
      for (int awy : {640, 1100}) {
        // Version 640 gives no one-way airways; 600 no regions for 1100's ends.
        if (awy == 1100 && (fix == 600 || nav == 810)) continue;
        SCOPED_TRACE(std::to_string(nav) + " " + std::to_string(fix) + " " + std::to_string(awy));
        XpHome h;
        test::WriteXpFolder(h.Xp(), awy == 640 ? test::SampleXpBothWays() : test::SampleXp(), {nav, fix, awy, true});
        ASSERT_EQ(h.Run(), RunEnd::Completed);
        for (const char* n : kWritten) EXPECT_TRUE(h.DbExists(n)) << n;
        EXPECT_EQ(h.ReadDb("vor.kvt").size(), 3 * dafif::kVorRecordSize);
        EXPECT_EQ(h.ReadDb("ndb.kvt").size(), 3 * dafif::kNdbRecordSize);
        // The airspace and procedure databases are no part of this update.
        for (const char* n : {"airspace.kvt", "sid.kvt", "star.kvt"}) EXPECT_FALSE(h.DbExists(n)) << n;
      }
    }
  }
}

TEST(XplaneUpdate, TablesAndDatabasesOfTheSample) {
  XpHome h;
  test::WriteXpFolder(h.Xp(), test::SampleXp());
  ASSERT_EQ(h.Run(), RunEnd::Completed);
  const dafif::DafifTables& t = h.state.dafif;
  // Points of the route graph in key order, the navaids among them with
  // their frequency.
  std::vector<std::string> nodes;
  for (const auto& p : t.AirwayPointTable) nodes.push_back(p.Ident.str() + p.Country.str());
  EXPECT_EQ(nodes, (std::vector<std::string>{"ANEKIED", "BOMBIED", "CHA  ED", "FFM  ED", "FW   ED", "RID  ED"}));
  EXPECT_FLOAT_EQ(t.AirwayPointTable[3].NavFreq, 114.2f);
  EXPECT_EQ(t.AirwayPointTable[3].Level, "B");
  // Fixes no airway touches, the terminal ANEKI of the same key among them:
  // written as the points are walked, so read from fixes.kvt (country 2,
  // ident 5, name 25).
  const std::string fix_file = h.ReadDb("fixes.kvt");
  ASSERT_EQ(fix_file.size(), 4 * 48u);
  std::vector<std::string> fixes;
  for (std::size_t at = 0; at < fix_file.size(); at += 48)
    fixes.push_back(fix_file.substr(at + 2, 5) + fix_file.substr(at, 2));
  EXPECT_EQ(fixes, (std::vector<std::string>{"ANEKIED", "ANEKILS", "DF410ED", "VFR1 ED"}));
  EXPECT_EQ(fix_file.substr(3 * 48 + 7, 25), "STUTTGART NORTH VFR      ");
  EXPECT_TRUE(t.FixTable.empty());

  // Both-way segments twice (the way back not drawn), one-way ones once.
  ASSERT_EQ(t.AirwaySegmentTable.size(), 12u);
  const dafif::AirwaySegment& z74 = t.AirwaySegmentTable[7];
  EXPECT_EQ(z74.Airway, "Z74");
  EXPECT_EQ(z74.FromIdent, "ANEKI");  // B: flown from the second point
  EXPECT_EQ(z74.ToIdent, "FW   ");
  EXPECT_EQ(z74.ArrowFlag, "N");
  EXPECT_EQ(t.AirwaySegmentTable[0].SegText1, "FL050");
  EXPECT_EQ(t.AirwaySegmentTable[1].Sequence, 5001);
  EXPECT_EQ(h.ReadDb("vicways.kvt").size(), 5 * 30u);
  EXPECT_EQ(h.ReadDb("jetways.kvt").size(), 2 * 30u);
  EXPECT_NE(h.ReadDb("vicways.kvt").find("Z74>>"), std::string::npos);

  // The segment with an end in neither file, and the MSA at an airport.
  auto warned = [&](const std::string& part) {
    return std::any_of(h.ui.warnings.begin(), h.ui.warnings.end(),
                       [&](const std::string& w) { return w.find(part) != std::string::npos; });
  };
  EXPECT_TRUE(
      warned("earth_awy.dat: 1 airway segments passed over: a point of theirs is not in the navaid or fix file "
             "(NOPE of X1)"));
  EXPECT_TRUE(warned("earth_msa.dat: 1 MSAs passed over"));
  ASSERT_EQ(t.MsaTable.size(), 2u);
  EXPECT_EQ(t.MsaTable[0].TextA, "EDDF01");
  EXPECT_EQ(t.MsaTable[0].TextB, "FFM  ");
  EXPECT_EQ(t.MsaTable[0].TextC, "0450 25");
  EXPECT_EQ(h.ReadDb("msa.kvt").size(), 2 * 50u);

  const std::vector<std::string> log = test::ReadLines(h.folder / kXPlaneLogName);
  const std::vector<std::string> stages(log.begin() + 1, log.end());
  EXPECT_EQ(stages, (std::vector<std::string>{
                        "ReadXPlaneNavaids successfull", "ReadXPlaneFixes successfull", "ReadXPlaneAirways successfull",
                        "ReadXPlaneMsa successfull", "FillNavaidTable successfull", "MakeMSAFile successfull",
                        "AssignXPlaneAirways successfull", "SeparateIntersectionFromFixes successfull",
                        "AssignAirways2Intersections successfull", "MakeDijkstraFile successfull",
                        "MakeFixFile successfull", "GetDrawAirways successfull", "WriteVorNdbFiles successfull"}));
}

TEST(XplaneUpdate, EachAirwayCountsItsOwnSegmentsWhereverTheyStand) {
  // Airways interleaved, one segment shared by two, and a segment passed
  // over between: an airway's count goes on where it left off.
  test::XpSample s = test::SampleXp();
  const test::XpAwyEndSpec aneki{"ANEKI", "ED", 11, 50.0, 8.0}, bombi{"BOMBI", "ED", 11, 49.9, 8.9},
      cha{"CHA", "ED", 11, 49.6, 9.4}, ffm{"FFM", "ED", 3, 50.05361111, 8.63722222}, nope{"NOPE", "ED", 11, 49.0, 8.0};
  s.airways = {
      {aneki, ffm, 'F', 1, 50, 245, "A1"}, {ffm, bombi, 'F', 1, 50, 245, "A1-B2"},
      {bombi, cha, 'F', 1, 50, 245, "B2"}, {nope, aneki, 'F', 1, 50, 245, "A1"},
      {cha, aneki, 'F', 1, 50, 245, "A1"}, {aneki, bombi, 'F', 1, 50, 245, "B2"},
  };
  XpHome h;
  test::WriteXpFolder(h.Xp(), s);
  ASSERT_EQ(h.Run(), RunEnd::Completed);
  std::vector<std::string> got;
  for (const dafif::AirwaySegment& seg : h.state.dafif.AirwaySegmentTable)
    got.push_back(seg.Airway + " " + std::to_string(seg.Sequence) + " " + seg.FromIdent.str());
  EXPECT_EQ(got, (std::vector<std::string>{"A1 1 ANEKI", "A1 2 FFM  ", "B2 1 FFM  ", "B2 2 BOMBI", "A1 3 CHA  ",
                                           "B2 3 ANEKI"}));
}

TEST(XplaneUpdate, EqualContentsInOtherVersionsGiveEqualDatabases) {
  // The navaids in 810 and in 1200.
  XpHome old_nav, new_nav;
  test::WriteXpFolder(old_nav.Xp(), test::SampleXpBothWays(), {810, 1200, 640, false});
  test::WriteXpFolder(new_nav.Xp(), test::SampleXpBothWays(), {1200, 1200, 640, false});
  ASSERT_EQ(old_nav.Run(), RunEnd::Completed);
  ASSERT_EQ(new_nav.Run(), RunEnd::Completed);
  for (const char* n : {"vor.kvt", "ndb.kvt"}) EXPECT_EQ(old_nav.ReadDb(n), new_nav.ReadDb(n)) << n;

  // The airways by position (640) and by identifier (1100).
  XpHome by_place, by_name;
  test::WriteXpFolder(by_place.Xp(), test::SampleXpBothWays(), {1200, 1200, 640, false});
  test::WriteXpFolder(by_name.Xp(), test::SampleXpBothWays(), {1200, 1200, 1100, false});
  ASSERT_EQ(by_place.Run(), RunEnd::Completed);
  ASSERT_EQ(by_name.Run(), RunEnd::Completed);
  for (const char* n : {"dijinter.kvt", "vicways.kvt", "jetways.kvt", "fixes.kvt"}) {
    EXPECT_FALSE(by_name.ReadDb(n).empty()) << n;
    EXPECT_EQ(by_place.ReadDb(n), by_name.ReadDb(n)) << n;
  }
}

TEST(XplaneUpdate, NamesInAnyCaseAndGzipFiles) {
  XpHome h;
  const test::XpSample s = test::SampleXp();
  fs::create_directories(h.Xp());
  WriteFile(h.Xp() / "EARTH_NAV.DAT.GZ", test::GzipBytes(test::XpNavFile(1200, s.navaids)));
  WriteFile(h.Xp() / "Fix.Dat", test::XpFixFile(1101, s.fixes));
  WriteFile(h.Xp() / "awy.dat.gz", test::GzipBytes(test::XpAwyFile(1100, s.airways)));
  ASSERT_EQ(h.Run(), RunEnd::Completed) << (h.ui.warnings.empty() ? "" : h.ui.warnings[0]);
  EXPECT_EQ(h.ReadDb("vor.kvt").size(), 3 * dafif::kVorRecordSize);
  EXPECT_FALSE(h.DbExists("msa.kvt"));  // no MSA file: msa.kvt is left as it is
}

TEST(XplaneUpdate, RefusalsChangeNothing) {
  const test::XpSample s = test::SampleXp();
  struct Case {
    const char* name;
    std::function<void(const fs::path&)> spoil;
    const char* refusal;
  };
  const Case cases[] = {
      {"no fix file", [](const fs::path& d) { fs::remove(d / "earth_fix.dat"); },
       "no fix file (earth_fix.dat or fix.dat, also as .gz)"},
      {"navaids of an unknown version",
       [&](const fs::path& d) { WriteFile(d / "earth_nav.dat", test::XpNavFile(1000, s.navaids)); },
       "earth_nav.dat is of version 1000, which this update does not read"},
      {"airways of a fix version",
       [&](const fs::path& d) { WriteFile(d / "earth_awy.dat", test::XpFixFile(1200, s.fixes)); },
       "earth_awy.dat is of version 1200"},
      {"a truncated file",
       [&](const fs::path& d) {
         const std::string text = test::XpFixFile(1200, s.fixes);
         WriteFile(d / "earth_fix.dat", text.substr(0, text.size() - 10));
       },
       "earth_fix.dat ends before its closing \"99\" line"},
      {"a cut gzip file",
       [&](const fs::path& d) {
         fs::remove(d / "earth_awy.dat");
         const std::string gz = test::GzipBytes(test::XpAwyFile(1100, s.airways));
         WriteFile(d / "earth_awy.dat.gz", gz.substr(0, gz.size() - 12));
       },
       "earth_awy.dat.gz is not a complete gzip file"},
      {"an MSA file of another version",
       [&](const fs::path& d) { WriteFile(d / "earth_msa.dat", test::XpNavFile(1200, s.navaids)); },
       "earth_msa.dat is of version 1200"},
  };
  for (const Case& c : cases) {
    XpHome h;
    test::WriteXpFolder(h.Xp(), s);
    c.spoil(h.Xp());
    WriteFile(h.Db("vor.kvt"), "former");
    EXPECT_EQ(h.Run(), RunEnd::Refused) << c.name;
    EXPECT_NE(h.state.run_refusal.find(c.refusal), std::string::npos) << c.name << ": " << h.state.run_refusal;
    EXPECT_EQ(h.ReadDb("vor.kvt"), "former") << c.name;
    for (const char* n : kWritten) {
      if (std::string(n) != "vor.kvt") {
        EXPECT_FALSE(h.DbExists(n)) << c.name << " " << n;
      }
    }
    EXPECT_FALSE(h.state.dafif_run.flags.Any()) << c.name;
  }
}

TEST(XplaneUpdate, AFileFoundDamagedFarInWarnsOfNoLineBeforeTheDamage) {
  const test::XpSample s = test::SampleXp();
  // A line passed over first, then fixes enough for many blocks.
  std::string text = test::XpFixFile(1200, s.fixes);
  text.insert(text.find('\n', text.find('\n') + 1) + 1, "91.0 8.0 BADLY ENRT ED 2105430 BAD\n");
  std::string more;
  for (int i = 0; i < 80000; ++i)
    more += "50." + std::to_string(i) + " 8.5 X" + std::to_string(i % 9999) + " ENRT ED 2105430 NAME\n";
  text.insert(text.rfind("99\n"), more);
  const std::string gz = test::GzipBytes(text);
  for (std::size_t keep : {gz.size() / 2, gz.size() - 3}) {
    SCOPED_TRACE(keep);
    XpHome h;
    test::WriteXpFolder(h.Xp(), s);
    fs::remove(h.Xp() / "earth_fix.dat");
    WriteFile(h.Xp() / "earth_fix.dat.gz", gz.substr(0, keep));
    EXPECT_EQ(h.Run(), RunEnd::Refused);
    EXPECT_NE(h.state.run_refusal.find("earth_fix.dat.gz is not a complete gzip file"), std::string::npos)
        << h.state.run_refusal;
    ASSERT_EQ(h.ui.warnings.size(), 1u) << h.ui.warnings.front();
    EXPECT_NE(h.ui.warnings[0].find("not a complete gzip file"), std::string::npos);
  }
  // Whole, the line is passed over with its warning.
  XpHome h;
  test::WriteXpFolder(h.Xp(), s);
  fs::remove(h.Xp() / "earth_fix.dat");
  WriteFile(h.Xp() / "earth_fix.dat.gz", gz);
  EXPECT_EQ(h.Run(), RunEnd::Completed);
  ASSERT_FALSE(h.ui.warnings.empty());
  EXPECT_NE(h.ui.warnings[0].find("earth_fix.dat.gz line 3: no valid position"), std::string::npos) << h.ui.warnings[0];
}

TEST(XplaneUpdate, CancelAtAnyCheckPointLeavesEachGroupWholeOrFormer) {
  XpHome clean;
  test::WriteXpFolder(clean.Xp(), test::SampleXp());
  ASSERT_EQ(clean.Run(), RunEnd::Completed);
  const int yields = clean.ui.yields;
  ASSERT_GT(yields, 5);
  for (int at = 1; at <= yields; ++at) {
    SCOPED_TRACE(at);
    XpHome h;
    test::WriteXpFolder(h.Xp(), test::SampleXp());
    h.ui.on_yield = [&](int n) {
      if (n == at) h.state.Cancel();
    };
    const RunEnd end = h.Run();
    if (end == RunEnd::Completed) continue;  // a check point after the last group's
    EXPECT_EQ(end, RunEnd::Cancelled);
    const bool airways = h.DbExists("dijinter.kvt");
    for (const char* n : {"fixes.kvt", "vicways.kvt", "jetways.kvt"}) EXPECT_EQ(h.DbExists(n), airways) << n;
    EXPECT_EQ(h.DbExists("vor.kvt"), h.DbExists("ndb.kvt"));
    if (!h.DbExists("msa.kvt")) {
      EXPECT_FALSE(airways);
    }
    EXPECT_FALSE(h.state.dafif_run.flags.Any());
  }
}

TEST(XplaneUpdate, AWorldOfPointsComesOutInKeyOrder) {
  // Large enough that the ends are found and the points sorted in chunks.
  XpHome h;
  test::WriteWorldXPlaneFolder(h.Xp(), 1);
  ASSERT_EQ(h.Run(), RunEnd::Completed);
  const dafif::DafifTables& t = h.state.dafif;
  ASSERT_GT(t.AirwayPointTable.size(), 10000u);
  // Each key once in the route graph, every segment between two of its points.
  std::set<std::string> keys;
  std::string last;
  for (const auto& p : t.AirwayPointTable) {
    const std::string key = p.Ident.str() + p.Country.str();
    ASSERT_EQ(p.Number, static_cast<std::int32_t>(keys.size()) + 1) << key;  // numbered in that order
    EXPECT_LT(last, key);
    last = key;
    keys.insert(key);
  }
  ASSERT_GT(t.AirwaySegmentTable.size(), 40000u);
  for (const dafif::AirwaySegment& s : t.AirwaySegmentTable) {
    ASSERT_TRUE(keys.count(s.FromIdent.str() + s.FromCountry.str())) << s.Airway;
    ASSERT_TRUE(keys.count(s.ToIdent.str() + s.ToCountry.str())) << s.Airway;
  }
  // fixes.kvt (country 2, ident 5) in key order too.
  const std::string fixes = h.ReadDb("fixes.kvt");
  ASSERT_GT(fixes.size(), 100000 * 48u);
  last.clear();
  for (std::size_t at = 0; at < fixes.size(); at += 48) {
    const std::string key = fixes.substr(at + 2, 5) + fixes.substr(at, 2);
    ASSERT_LE(last, key) << at / 48;
    last = key;
  }
}

TEST(XplaneUpdate, CommittedSampleMatchesItsDescription) {
  test::TempFolder t;
  test::WriteXpFolder(t.path(), test::SampleXp());
  const fs::path sample = fs::path(KVT_SOURCE_DIR) / "examples" / "xplane";
  for (const char* name : {"earth_nav.dat", "earth_fix.dat", "earth_awy.dat", "earth_msa.dat"}) {
    EXPECT_TRUE(ReadFile(sample / name) == ReadFile(t / name))
        << name << " differs from the sample description: rebuild it with bench/make_sample_xplane";
  }
}

TEST(XplaneCommand, ConvertsAndTheDumpShowsTheVorAsGiven) {
  test::TempFolder t;
  fs::create_directories(t / "home");
  test::WriteXpFolder(t / "xp", test::SampleXp());
  test::ProcessResult run = test::RunKvtdb({"--home", (t / "home").string(), "--quiet", "xplane", (t / "xp").string()});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(fs::exists(t / "home" / kXPlaneLogName));
  test::ProcessResult dump =
      test::RunKvtdb({"dump", (t / "home/Database/vor.kvt").string(), "--format", "csv"}, {}, t / "vor.csv");
  ASSERT_EQ(dump.status, 0) << dump.err;
  std::string ffm;
  for (const std::string& line : test::ReadLines(t / "vor.csv")) {
    if (line.find("FFM") != std::string::npos) ffm = line;
  }
  ASSERT_FALSE(ffm.empty()) << test::ReadFile(t / "vor.csv");
  EXPECT_NE(ffm.find("114.2"), std::string::npos) << ffm;
  EXPECT_NE(ffm.find("50.0536"), std::string::npos) << ffm;
  EXPECT_NE(ffm.find("8.63722"), std::string::npos) << ffm;
  EXPECT_NE(ffm.find("FRANKFURT VOR/DME"), std::string::npos) << ffm;

  test::ProcessResult missing = test::RunKvtdb({"--home", (t / "home").string(), "xplane", (t / "nowhere").string()});
  EXPECT_EQ(missing.status, 1);
  fs::create_directories(t / "empty");
  test::ProcessResult refused = test::RunKvtdb({"--home", (t / "home").string(), "xplane", (t / "empty").string()});
  EXPECT_EQ(refused.status, 1);
  EXPECT_NE(refused.err.find("no navaid file"), std::string::npos) << refused.err;
}

}  // namespace
}  // namespace kvt::xplane
