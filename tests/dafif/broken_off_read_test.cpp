// A working file larger than one block whose read fails after its first
// block is a file that could not be read: a warning that names it, and what
// is built from it left as it was; the other stages run as ever.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include "dafif/dafif_update.h"
#include "io/block_input.h"
#include "io/io_faults.h"
#include "support/dafif_builder.h"
#include "support/dafif_home.h"
#include "support/database_names.h"
#include "support/world_dafif.h"

namespace kvt {
namespace {

TEST(DafifReadBrokenOff, FileIsTakenAsNotReadAndItsDatabasesStay) {
  struct Case {
    const char* file;
    std::vector<std::string> kept;
  };
  const Case cases[] = {
      {"airspace.dat", {"airspace.kvt"}},
      {"airway.dat", {"dijinter.kvt", "fixes.kvt", "vicways.kvt", "jetways.kvt"}},
      {"airport.dat", {"sid.kvt", "star.kvt"}},
  };
  const test::DafifSet set = test::WorldDafifSet(test::ScaledWorld(0.05));
  const std::string magvar = test::MagVarGridFile();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    test::DafifHome h;
    test::WriteDafifFolder((h.folder / "Dafif").string(), set);
    ASSERT_GT(std::filesystem::file_size(h.Dafif(c.file)), BlockInput::kBlockSize);
    test::WriteFile(h.folder / "magvar.swf", magvar);
    for (const auto& n : test::kDafifDbs) test::WriteFile(h.Db(n), "former " + n);

    IoFaults faults({IoCall::Read, 2, EIO, false, c.file});
    h.state.paths.SetFaults(&faults);
    EXPECT_EQ(dafif::UpdateFromDafif(h.state.Run(h.ui)), RunEnd::Completed);
    h.state.paths.SetFaults(nullptr);
    EXPECT_EQ(faults.failed(), 1);

    std::string said;
    for (const auto& w : h.ui.warnings) said += w + "\n";
    EXPECT_NE(said.find("Cannot read " + h.state.Files().folder.DafifFile(c.file)), std::string::npos) << said;
    for (const auto& n : test::kDafifDbs) {
      const bool kept = std::find(c.kept.begin(), c.kept.end(), n) != c.kept.end();
      EXPECT_EQ(h.ReadDb(n) == "former " + n, kept) << n;
    }
    for (const auto& e : std::filesystem::directory_iterator(h.folder / "Database"))
      EXPECT_EQ(e.path().string().find(".partial"), std::string::npos) << e.path();
  }
}

}  // namespace
}  // namespace kvt
