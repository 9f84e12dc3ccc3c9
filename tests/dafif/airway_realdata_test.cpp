// The airway group on real DAFIF files of one 2005 cycle, when they are
// present. They are change sets: most airway segments name a point that the
// intersection file of the set does not hold.
#include <gtest/gtest.h>

#include <algorithm>
#include "dafif/dafif_update.h"

#include "dafif/dafif_tables.h"
#include "dafif/dat/dafif_files.h"
#include "dafif/kvt/draw_airways.h"
#include "dafif/kvt/fix_file.h"
#include "dafif/kvt/route_graph.h"
#include "io/byte_cursor.h"
#include "support/dafif_home.h"

namespace kvt::dafif {
namespace {

const std::filesystem::path kWorking = std::filesystem::path(KVT_REALDATA_DIR) / "dafif" / "working";

TEST(RealDafifAirways, FirstGroupConvertsToItsEnd) {
  if (!std::filesystem::exists(kWorking / "airway.dat")) GTEST_SKIP() << "no real DAFIF files at " << kWorking;
  test::DafifHome h;
  for (const char* name : {"airport.dat", "airspace.dat", "airway.dat", "intersection.dat", "msa.dat", "navaid.dat"})
    std::filesystem::copy_file(kWorking / name, h.Dafif(name));
  ASSERT_TRUE(CheckDafifFiles(h.state.Files()));
  ASSERT_EQ(dafif::UpdateFromDafif(h.state.Run(h.ui)), RunEnd::Completed);

  auto log = test::ReadLines(h.folder / "KVTDBMGR_Dafif.LOG");
  EXPECT_NE(std::find(log.begin(), log.end(), "GetDrawAirways successfull"), log.end());
  EXPECT_EQ(std::count(log.begin(), log.end(), "ReadDafifInterFile successfull"), 2);
  // 6043 segments, of which 821 have both points in the intersection file.
  ASSERT_EQ(h.ui.warnings.size(), 1u);
  EXPECT_EQ(h.ui.warnings[0],
            "airway.dat: 5222 airway segments passed over: a point of theirs is not in intersection.dat");

  const DafifTables& t = h.state.dafif;
  EXPECT_EQ(t.IntersectionLast(), 1077);
  EXPECT_EQ(t.AirwaySegmentLast(), 820);
  EXPECT_EQ(t.AirwayPointLast() + 1 + t.FixLast() + 1, 1078);
  EXPECT_EQ(h.ReadDb("fixes.kvt").size(), (t.FixLast() + 1) * kFixRecordSize);
  EXPECT_EQ(h.ReadDb("vicways.kvt").size() % kDrawAirwayRecordSize, 0u);
  EXPECT_EQ(h.ReadDb("jetways.kvt").size() % kDrawAirwayRecordSize, 0u);
  EXPECT_GT(h.ReadDb("jetways.kvt").size(), 0u);

  // The graph walks to its end: nodes numbered 1, 2, ..., links to nodes.
  std::string graph = h.ReadDb("dijinter.kvt");
  ByteCursor c({reinterpret_cast<const std::uint8_t*>(graph.data()), graph.size()});
  std::int32_t nodes = 0;
  std::size_t links = 0;
  while (c.left() > 0) {
    std::size_t at = c.pos();
    ASSERT_EQ(c.I32(), ++nodes);
    c.Seek(at + 52);
    std::size_t count = c.U8();
    count += c.U8();
    c.Seek(at + kRouteNodeRecordSize);
    for (std::size_t i = 0; i < count; ++i, ++links) {
      std::int32_t to = c.I32();
      EXPECT_TRUE(to >= 1 && to <= t.AirwayPointLast() + 1) << to;
      c.Skip(kRouteLinkRecordSize - 4);
    }
  }
  EXPECT_EQ(nodes, t.AirwayPointLast() + 1);
  EXPECT_GE(links, 821u);  // "B" segments give two
}

}  // namespace
}  // namespace kvt::dafif
