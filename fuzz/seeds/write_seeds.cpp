// Writes the seed inputs of every fuzz target below the folder given, one
// folder per target (replacing what an earlier run wrote there).
#include <cstdio>
#include <filesystem>

#include "seeds.h"
#include "support/temp_folder.h"

namespace fs = std::filesystem;

namespace {

void WriteSeeds(const fs::path& root, const char* target, const kvt::fuzz::Seeds& seeds) {
  fs::path folder = root / target;
  fs::remove_all(folder);
  fs::create_directories(folder);
  for (const auto& seed : seeds) kvt::test::WriteFile(folder / seed.name, seed.bytes);
  std::printf("%s: %zu seeds\n", target, seeds.size());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
    return 2;
  }
  using namespace kvt::fuzz;
  const fs::path root(argv[1]);
  WriteSeeds(root, "bgl", BglSeeds());
  WriteSeeds(root, "scenery_cfg", SceneryCfgSeeds());
  WriteSeeds(root, "settings", SettingsSeeds());
  WriteSeeds(root, "udb", UdbSeeds());
  for (const char* file : {"airport", "airspace", "airway", "intersection", "msa", "navaid"})
    WriteSeeds(root, ("dafif_" + std::string(file)).c_str(), DafifSeeds(file));
  for (const char* file : {"nav", "fix", "awy", "msa", "gzip"})
    WriteSeeds(root, ("xplane_" + std::string(file)).c_str(), XPlaneSeeds(file));
  WriteSeeds(root, "readback", ReadbackSeeds());
  return 0;
}
