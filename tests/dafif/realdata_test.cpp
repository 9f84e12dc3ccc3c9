// The DAFIF update on real DAFIF files of one 2005 cycle (change sets for
// airports, airways, intersections and airspaces), when they are present.
#include <gtest/gtest.h>

#include "dafif/dafif_tables.h"
#include "dafif/dafif_update.h"
#include "dafif/dat/dafif_files.h"
#include "support/dafif_home.h"

namespace kvt::dafif {
namespace {

const std::filesystem::path kWorking = std::filesystem::path(KVT_REALDATA_DIR) / "dafif" / "working";

std::size_t CountAirspaces(const std::string& bytes) {
  std::size_t n = 0;
  for (std::size_t at = 0; at + 132 <= bytes.size(); ++n) {
    auto count = static_cast<std::uint16_t>(static_cast<std::uint8_t>(bytes[at + 130]) |
                                            (static_cast<std::uint8_t>(bytes[at + 131]) << 8));
    at += 132 + 8 * static_cast<std::size_t>(static_cast<std::uint16_t>(count + 1));
    if (at > bytes.size()) return 0;  // a count that does not fit the file
  }
  return n;
}

TEST(RealDafif, UpdateRunsToItsEnd) {
  if (!std::filesystem::exists(kWorking / "navaid.dat")) GTEST_SKIP() << "no real DAFIF files at " << kWorking;
  test::DafifHome h;
  for (const char* name : {"airport.dat", "airspace.dat", "airway.dat", "intersection.dat", "msa.dat", "navaid.dat"})
    std::filesystem::copy_file(kWorking / name, h.Dafif(name));
  ASSERT_TRUE(CheckDafifFiles(h.state.Files()));
  ASSERT_EQ(dafif::UpdateFromDafif(h.state.Run(h.ui)), RunEnd::Completed);
  // Most airway segments of the change set name points it does not hold.
  for (const std::string& w : h.ui.warnings) {
    if (w.rfind("airway.dat: ", 0) != 0) ADD_FAILURE() << w;
  }
  auto log = test::ReadLines(h.folder / "KVTDBMGR_Dafif.LOG");
  ASSERT_GE(log.size(), 2u);
  EXPECT_EQ(log.back(), "WriteSidStarFiles successfull");

  EXPECT_EQ(h.state.dafif.NavaidLast(), 11183);
  EXPECT_EQ(h.ReadDb("vor.kvt").size(), 3628u * 56);
  EXPECT_EQ(h.ReadDb("ndb.kvt").size(), 6962u * 53);
  EXPECT_EQ(h.ReadDb("msa.kvt").size(), 19532u * 50);
  EXPECT_EQ(h.state.dafif.AirspaceTable.size(), 148u);
  EXPECT_EQ(CountAirspaces(h.ReadDb("airspace.kvt")), 57u);
}

}  // namespace
}  // namespace kvt::dafif
