// On Windows kvtdb works in its own folder when no --home names one: --help
// says so and the first command creates Database and Dafif there.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/child_process.h"
#include "support/temp_folder.h"

namespace kvt::test {
namespace {

namespace fs = std::filesystem;

TEST(KvtdbExeFolder, HelpNamesTheProgramsFolderAndTheFirstCommandCreatesIt) {
  TempFolder t;
  fs::create_directories(t / "prog");
  // The build links statically, so a copy runs on its own.
  const fs::path exe = t / "prog/kvtdb.exe";
  fs::copy_file(KVTDB_EXE, exe);

  ProcessResult help = RunProcess(exe.string(), {"--help"}, {}, t / "out");
  EXPECT_EQ(help.status, 0) << help.err;
  EXPECT_NE(ReadFile(t / "out").find("(the program's own folder)"), std::string::npos) << ReadFile(t / "out");
  EXPECT_FALSE(fs::exists(t / "prog/Database"));

  ProcessResult list = RunProcess(exe.string(), {"--quiet", "userwp", "list"}, {}, t / "out");
  EXPECT_EQ(list.status, 0) << list.err;
  EXPECT_TRUE(fs::is_directory(t / "prog/Database"));
  EXPECT_TRUE(fs::is_directory(t / "prog/Dafif"));
}

}  // namespace
}  // namespace kvt::test
