#include "readback/sample_databases.h"

#include <sys/wait.h>

#include <cstdlib>

#include "support/sample_dafif.h"
#include "support/sample_scenery.h"
#include "support/temp_folder.h"

namespace kvt::test {

namespace fs = std::filesystem;

int RunKvtdbCommand(const std::string& args, const fs::path& out, const fs::path& err) {
  std::string cmd = std::string("'") + KVTDB_EXE + "' " + args;
  cmd += " >'" + (out.empty() ? std::string("/dev/null") : out.string()) + "'";
  cmd += " 2>'" + (err.empty() ? std::string("/dev/null") : err.string()) + "'";
  int status = std::system(cmd.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

const fs::path& SampleProgramFolder() {
  static TempFolder folder;  // removed when the test program ends
  static const fs::path home = [] {
    WriteSampleSimFolder(folder / "fs9");
    fs::create_directories(folder / "home");
    WriteSampleProgramFiles((folder / "home").string());
    std::string args = "--home '" + (folder / "home").string() + "' -q ";
    RunKvtdbCommand(args + "airports --fs-path '" + (folder / "fs9").string() + "'");
    RunKvtdbCommand(args + "dafif");
    return folder / "home";
  }();
  return home;
}

}  // namespace kvt::test
