// The DAFIF update as the front ends start it: a missing magvar.swf is named
// on the warning channel first, and the run log keeps exactly its lines.
#include "app/dafif_start.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "app/app_state.h"
#include "support/dafif_home.h"
#include "support/sample_dafif.h"

namespace kvt {
namespace {

using namespace kvt::test;
using DafifHome = DafifHomeOf<AppState>;
namespace fs = std::filesystem;

std::vector<std::string> LogWithoutFirstLine(const DafifHome& h) {
  auto lines = ReadLines(h.folder / "KVTDBMGR_Dafif.LOG");
  if (!lines.empty()) lines.erase(lines.begin());
  return lines;
}

TEST(DafifStart, MissingMagVarIsAWarningAndNotALogLine) {
  DafifHome with, without;
  WriteSampleProgramFiles(with.state.program_folder);
  WriteSampleProgramFiles(without.state.program_folder);
  fs::remove(without.folder / "magvar.swf");

  EXPECT_EQ(MissingMagVarWarning(with.state), "");
  EXPECT_EQ(RunDafifWithStartChecks(with.state, with.ui), RunEnd::Completed);
  for (const auto& w : with.ui.warnings) EXPECT_EQ(w.find("magvar.swf"), std::string::npos) << w;

  EXPECT_EQ(RunDafifWithStartChecks(without.state, without.ui), RunEnd::Completed);
  ASSERT_FALSE(without.ui.warnings.empty());
  EXPECT_EQ(without.ui.warnings.front(),
            without.state.ProgramFile("magvar.swf") + ": not found; every magnetic variation of this update will be 0");
  EXPECT_EQ(LogWithoutFirstLine(without), LogWithoutFirstLine(with));
}

}  // namespace
}  // namespace kvt
