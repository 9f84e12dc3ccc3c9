#include "readback/sample_databases.h"

#include "support/child_process.h"
#include "support/sample_dafif.h"
#include "support/sample_scenery.h"
#include "support/temp_folder.h"

namespace kvt::test {

namespace fs = std::filesystem;

const fs::path& SampleProgramFolder() {
  static TempFolder folder;  // removed when the test program ends
  static const fs::path home = [] {
    WriteSampleSimFolder(folder / "fs9");
    fs::create_directories(folder / "home");
    WriteSampleProgramFiles((folder / "home").string());
    const std::string folder_text = (folder / "home").string();
    RunKvtdbCommand({"--home", folder_text, "-q", "airports", "--fs-path", (folder / "fs9").string()});
    RunKvtdbCommand({"--home", folder_text, "-q", "dafif"});
    return folder / "home";
  }();
  return home;
}

}  // namespace kvt::test
