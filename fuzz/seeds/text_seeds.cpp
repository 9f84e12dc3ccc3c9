#include <filesystem>

#include "app/settings.h"
#include "seeds.h"
#include "support/sample_scenery.h"
#include "support/temp_folder.h"

namespace kvt::fuzz {

Seeds SceneryCfgSeeds() {
  test::TempFolder sim;
  test::WriteSampleSimFolder(sim.path());
  return {
      {"sample_scenery.cfg", test::ReadFile(sim / "scenery.cfg")},
      // Values inherited from the area before, drive letters, quoted fields,
      // LF and CR line ends, numbers that round.
      {"odd_scenery.cfg",
       "[Area.001]\nLayer=2\nActive=false\nLocal=A\r"
       "[Area.002]\nLayer=1.5\nRemote=\"D:\\Addons\\Town, Old\" tail\nTitle=Town\n"
       "[Area.003]\r\nActive=-1\r\nLocal=C:\\FS9\\Scenery\\World\r\nTitle=\"C\",\r\n"
       "[Area.004]\nLayer=32767\nActive=TRUE\nLocal=E\n"},
  };
}

Seeds SettingsSeeds() {
  return {
      {"default.ini", std::string("URL=") + kDefaultDafifURL + "\r\nFSPATH=\r\n"},
      {"fs_path.ini", "URL=\"http://example.invalid/a,b\"\nFSPATH=C:\\FS9\\\r\n,\rFSPATH=D:\\Sims\\FS9\\"},
  };
}

}  // namespace kvt::fuzz
