// SIDs and STARs from real DAFIF files of one 2005 cycle, when they are
// present. The files are change sets: many procedure fixes name points that
// the set's intersection file does not hold, and those legs are left out.
#include <gtest/gtest.h>

#include <algorithm>
#include "dafif/dafif_update.h"

#include "dafif/dafif_tables.h"
#include "dafif/dat/dafif_files.h"
#include "dafif/kvt/sid_star_files.h"
#include "support/dafif_home.h"

namespace kvt::dafif {
namespace {

const std::filesystem::path kWorking = std::filesystem::path(KVT_REALDATA_DIR) / "dafif" / "working";

// Blocks and leg records of a procedure database, walked to its end.
struct Walk {
  std::size_t blocks = 0, legs = 0;
  bool complete = false;
};
Walk WalkBlocks(const std::string& f) {
  Walk w;
  std::size_t at = 0;
  while (at + kRouteHeaderRecordSize <= f.size()) {
    std::size_t count = static_cast<std::uint8_t>(f[at + 55]);
    at += kRouteHeaderRecordSize + count * kRouteLegRecordSize;
    ++w.blocks;
    w.legs += count;
  }
  w.complete = at == f.size();
  return w;
}

TEST(RealDafifSidStar, ThirdGroupConvertsToItsEnd) {
  if (!std::filesystem::exists(kWorking / "airport.dat")) GTEST_SKIP() << "no real DAFIF files at " << kWorking;
  test::DafifHome h;
  for (const char* name : {"airport.dat", "airspace.dat", "airway.dat", "intersection.dat", "msa.dat", "navaid.dat"})
    std::filesystem::copy_file(kWorking / name, h.Dafif(name));
  ASSERT_TRUE(CheckDafifFiles(h.state.Files()));
  ASSERT_EQ(dafif::UpdateFromDafif(h.state.Run(h.ui)), RunEnd::Completed);
  auto log = test::ReadLines(h.folder / "KVTDBMGR_Dafif.LOG");
  EXPECT_EQ(std::count(log.begin(), log.end(), "ReadNavaid successfull"), 2);
  EXPECT_EQ(log.back(), "WriteSidStarFiles successfull");
  for (const std::string& w : h.ui.warnings) {
    if (w.rfind("airway.dat: ", 0) != 0) ADD_FAILURE() << w;
  }

  const DafifTables& t = h.state.dafif;
  EXPECT_EQ(t.StarLegLast(), 109);
  EXPECT_EQ(t.SidLegLast(), 552);
  auto count_marked = [](const std::vector<ProcedureLeg>& legs, float marker) {
    return std::count_if(legs.begin(), legs.end(), [&](const ProcedureLeg& l) { return l.Lat == marker; });
  };
  EXPECT_GT(count_marked(t.SidLegs, SkipLegMarker), 50);
  EXPECT_GT(count_marked(t.SidLegs, NoFixMarker), 10);
  auto resolved = [](const std::vector<ProcedureLeg>& legs) {
    return std::count_if(legs.begin(), legs.end(),
                         [](const ProcedureLeg& l) { return l.Lat != SkipLegMarker && l.Lat != NoFixMarker; });
  };
  EXPECT_GT(resolved(t.SidLegs), 100);
  EXPECT_GT(resolved(t.StarLegs), 10);

  for (const char* db : {"star.kvt", "sid.kvt"}) {
    Walk w = WalkBlocks(h.ReadDb(db));
    EXPECT_TRUE(w.complete) << db;
    EXPECT_GT(w.blocks, 10u) << db;
    EXPECT_GT(w.legs, 10u) << db;
  }
  // A route copied whole may hold several blocks.
  EXPECT_GE(WalkBlocks(h.ReadDb("sid.kvt")).blocks, t.SidRouteStarts.size());
}

}  // namespace
}  // namespace kvt::dafif
