// The run reads navaid.dat once per group: each read takes the file as it
// is then.
#include "dafif/dat/dafif_input.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "dafif/dafif_tables.h"
#include "dafif/dat/navaid.h"
#include "support/dafif_builder.h"
#include "support/dafif_home.h"

namespace kvt::dafif {
namespace {

using test::DafifHome;

// Gives the file a time of change of its own, whatever the clock's step.
void TouchLater(const std::filesystem::path& p) {
  std::filesystem::last_write_time(p, std::filesystem::last_write_time(p) + std::chrono::seconds(2));
}

// The run reads navaid.dat three times: a file rewritten between two of
// them gives the table its new records.
TEST(ReadNavaid, FileRewrittenBetweenReadsIsReadAgain) {
  DafifHome h;
  test::NavaidSpec n;
  n.ident = "OLD";
  n.type = '4';
  n.country = "GM";
  n.name = "OLD NAME";
  n.region = "ED  ";
  h.WriteDafif("navaid.dat", test::NavaidFile({n}));
  ReadNavaid(h.state.dafif, h.state.Files(), h.ui);
  ASSERT_EQ(h.state.dafif.NavaidLast(), 0);
  EXPECT_EQ(h.state.dafif.Navaids[0].Name, "OLD NAME");

  n.ident = "NEW";
  n.name = "NEW NAME";
  h.WriteDafif("navaid.dat", test::NavaidFile({n}));  // same size
  TouchLater(h.Dafif("navaid.dat"));
  ReadNavaid(h.state.dafif, h.state.Files(), h.ui);
  ASSERT_EQ(h.state.dafif.NavaidLast(), 0);
  EXPECT_EQ(h.state.dafif.Navaids[0].Name, "NEW NAME");
  EXPECT_EQ(h.state.dafif.Navaids[0].Ident, "NEW ");
}

}  // namespace
}  // namespace kvt::dafif
