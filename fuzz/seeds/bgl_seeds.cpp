#include <filesystem>

#include "seeds.h"
#include "support/bgl_builder.h"
#include "support/every_record_bgl.h"
#include "support/sample_scenery.h"
#include "support/temp_folder.h"

namespace kvt::fuzz {

namespace {

std::string Text(const test::Bytes& bytes) { return {bytes.begin(), bytes.end()}; }

// The same airport twice in one file, without a name list.
test::BglFileDesc DoubleAirport() {
  using namespace test;
  BglFileDesc file;
  file.Airports({AirportAt("EDDF", 50.03, 8.57, {Com(1, 118020000, "ATIS")}), AirportAt("EDDF", 50.03, 8.57)});
  return file;
}

}  // namespace

Seeds BglSeeds() {
  Seeds seeds{{"every_record.bgl", Text(test::BuildBgl(test::EveryRecordBgl()))},
              {"double_airport.bgl", Text(test::BuildBgl(DoubleAirport()))}};
  test::TempFolder sim;
  test::WriteSampleSimFolder(sim.path());
  for (const auto& entry : std::filesystem::recursive_directory_iterator(sim.path())) {
    std::string name = entry.path().filename().string();
    if (entry.is_regular_file() && entry.path().extension() != ".cfg")
      seeds.push_back({"sample_" + name, test::ReadFile(entry.path())});
  }
  return seeds;
}

}  // namespace kvt::fuzz
