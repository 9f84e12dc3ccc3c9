#pragma once
// Seed inputs of the fuzz targets, made by the test builders: the sample
// files and a few small ones that reach each reader's other paths.
#include <string>
#include <vector>

namespace kvt::fuzz {

struct Seed {
  std::string name;  // file name in the target's seed folder
  std::string bytes;
};
using Seeds = std::vector<Seed>;

Seeds BglSeeds();
Seeds SceneryCfgSeeds();
Seeds SettingsSeeds();
Seeds UdbSeeds();
// One of "airport", "airspace", "airway", "intersection", "msa", "navaid".
Seeds DafifSeeds(const std::string& file);

}  // namespace kvt::fuzz
