// The bytes a DAFIF read keeps: a second read of an unchanged file takes
// them, a file changed between the reads is read again.
#include "dafif/dat/dafif_input.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>

#include "dafif/dafif_tables.h"
#include "dafif/dat/navaid.h"
#include "support/dafif_builder.h"
#include "support/dafif_home.h"

namespace kvt::dafif {
namespace {

using test::DafifHome;

std::string Text(const ByteBuffer& bytes) { return {bytes.begin(), bytes.end()}; }

// Gives the file a time of change of its own, whatever the clock's step.
void TouchLater(const std::filesystem::path& p) {
  std::filesystem::last_write_time(p, std::filesystem::last_write_time(p) + std::chrono::seconds(2));
}

TEST(ReadDafifInput, ChangesBetweenTwoReads) {
  struct Case {
    const char* what;
    std::function<void(const DafifHome&)> change;
    const char* second;    // file of the second read
    bool read;             // the second read succeeds
    const char* expected;  // bytes after it
  };
  const Case cases[] = {
      {"unchanged", [](const DafifHome&) {}, "msa.dat", true, "first"},
      {"same size, later time",
       [](const DafifHome& h) {
         h.WriteDafif("msa.dat", "other");
         TouchLater(h.Dafif("msa.dat"));
       },
       "msa.dat", true, "other"},
      {"other size", [](const DafifHome& h) { h.WriteDafif("msa.dat", "first and more"); }, "msa.dat", true,
       "first and more"},
      {"another file of the same size and time",
       [](const DafifHome& h) {
         h.WriteDafif("navaid.dat", "other");
         std::filesystem::last_write_time(h.Dafif("navaid.dat"), std::filesystem::last_write_time(h.Dafif("msa.dat")));
       },
       "navaid.dat", true, "other"},
      {"removed", [](const DafifHome& h) { std::filesystem::remove(h.Dafif("msa.dat")); }, "msa.dat", false, ""},
  };
  for (const Case& c : cases) {
    DafifHome h;
    h.WriteDafif("msa.dat", "first");
    DafifInput input;
    ASSERT_TRUE(ReadDafifInput(h.state.Files(), h.ui, "msa.dat", "nothing", input)) << c.what;
    EXPECT_EQ(Text(input.bytes), "first") << c.what;
    c.change(h);
    EXPECT_EQ(ReadDafifInput(h.state.Files(), h.ui, c.second, "nothing", input), c.read) << c.what;
    EXPECT_EQ(Text(input.bytes), c.expected) << c.what;
    EXPECT_EQ(h.ui.warnings.size(), c.read ? 0u : 1u) << c.what;
  }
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
