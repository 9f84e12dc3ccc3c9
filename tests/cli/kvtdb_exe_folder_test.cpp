// On Windows kvtdb works in its own folder when no --home names one: --help
// says so and a command writes there.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/child_process.h"
#include "support/temp_folder.h"

namespace kvt::test {
namespace {

namespace fs = std::filesystem;

TEST(KvtdbExeFolder, HelpNamesTheProgramsFolderAndCommandsWriteThere) {
  TempFolder t;
  fs::create_directories(t / "prog");
  // The build links statically, so a copy runs on its own.
  const fs::path exe = t / "prog/kvtdb.exe";
  fs::copy_file(KVTDB_EXE, exe);

  ProcessResult help = RunProcess(exe.string(), {"--help"}, {}, t / "out");
  EXPECT_EQ(help.status, 0) << help.err;
  EXPECT_NE(ReadFile(t / "out").find("(the program's own folder)"), std::string::npos) << ReadFile(t / "out");

  ProcessResult grid = RunProcess(exe.string(), {"--quiet", "magvar", "--date", "2026-03-09"}, {}, t / "out");
  EXPECT_EQ(grid.status, 0) << grid.err;
  EXPECT_TRUE(fs::is_regular_file(t / "prog/magvar.swf"));
}

}  // namespace
}  // namespace kvt::test
