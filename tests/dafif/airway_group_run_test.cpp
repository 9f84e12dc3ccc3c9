// The airway group of the DAFIF update: its databases with their backups,
// and a cancel at one of its check points.
#include <gtest/gtest.h>

#include "dafif/dafif_update.h"
#include "dafif/kvt/fix_file.h"
#include "dafif/kvt/route_graph.h"
#include "io/run_log.h"
#include "support/dafif_builder.h"
#include "support/dafif_home.h"

namespace kvt::dafif {
namespace {

using test::WriteFile;

constexpr const char* kGroupDatabases[] = {"fixes.kvt", "dijinter.kvt", "vicways.kvt", "jetways.kvt"};

struct GroupHome : test::DafifHome {
  GroupHome() {
    test::DafifSet set;
    set.navaids = {{"FFM", '4', "GM", "FRANKFURT", "ED  ", "0114200M", 50.05, 8.64, "00364"}};
    test::IntersectionSpec a{"AAA", "GM", "ALPHA", 'R', 50, 8, "FFM", '4', "GM"};
    test::IntersectionSpec b{"BBB", "GM", "BRAVO", 'R', 51, 8, "", ' ', ""};
    test::IntersectionSpec c{"CCC", "GM", "CHARLIE", 'R', 52, 8, "", ' ', ""};
    set.intersections = {a, b, c};
    test::AirwaySegmentSpec s;
    s.airway = "UL1";
    s.level = 'B';
    s.fromIdent = "AAA";
    s.fromCountry = "GM";
    s.toIdent = "BBB";
    s.toCountry = "GM";
    set.airways = {s};
    test::WriteDafifFolder((folder / "Dafif").string(), set);
    for (const char* db : kGroupDatabases) WriteFile(Db(db), std::string("previous ") + db);
  }
  std::vector<std::string> LogLines() const {
    auto lines = test::ReadLines(folder / kDafifLogName);
    if (!lines.empty()) lines.erase(lines.begin());
    return lines;
  }
};

TEST(AirwayGroup, CompleteRunWritesItsFourDatabasesAfterTheirBackups) {
  GroupHome h;
  ASSERT_EQ(dafif::UpdateFromDafif(h.state.Run(h.ui)), RunEnd::Completed);
  for (const char* db : kGroupDatabases) {
    std::string name(db);
    std::string backup = name.substr(0, name.size() - 4) + "kvt.old";
    EXPECT_EQ(h.ReadDb(backup), "previous " + name) << db;
  }
  std::string fixes = h.ReadDb("fixes.kvt");
  ASSERT_EQ(fixes.size(), kFixRecordSize);
  EXPECT_EQ(fixes.substr(0, 14), "GMCCC  CHARLIE");
  EXPECT_EQ(h.ReadDb("dijinter.kvt").size(), 2 * kRouteNodeRecordSize + 2 * kRouteLinkRecordSize);
  EXPECT_EQ(h.ReadDb("vicways.kvt").substr(0, 8), "UL1>>   ");
  EXPECT_EQ(h.ReadDb("jetways.kvt"), h.ReadDb("vicways.kvt"));
  // The tie to the navaid gives the node its frequency.
  EXPECT_FLOAT_EQ(h.state.dafif.AirwayPointTable.at(0).NavFreq, 114.2f);
  EXPECT_TRUE(h.ui.warnings.empty());
}

TEST(AirwayGroup, CancelAtACheckPointOfTheGroupLeavesItsDatabasesUntouched) {
  GroupHome h;
  h.ui.on_yield = [&](int) {
    // The check right after the split into airway points and fixes.
    if (!h.state.dafif.AirwayPointTable.empty() && h.state.dafif_run.flags.AirwayGroupInProgress) {
      h.state.Cancel();
    }
  };
  EXPECT_EQ(dafif::UpdateFromDafif(h.state.Run(h.ui)), RunEnd::Cancelled);
  EXPECT_EQ(h.LogLines().back(), "ReadDafifAwyFileWithOneWays successfull");
  for (const char* db : kGroupDatabases) {
    EXPECT_EQ(h.ReadDb(db), std::string("previous ") + db) << db;
  }
  EXPECT_FALSE(h.DbExists("fixeskvt.old"));
  EXPECT_EQ(h.ui.status, " ");
}

}  // namespace
}  // namespace kvt::dafif
