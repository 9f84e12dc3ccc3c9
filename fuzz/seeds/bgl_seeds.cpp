#include <filesystem>

#include "seeds.h"
#include "support/bgl_builder.h"
#include "support/sample_scenery.h"
#include "support/temp_folder.h"

namespace kvt::fuzz {

namespace {

std::string Text(const test::Bytes& bytes) { return {bytes.begin(), bytes.end()}; }

// One of every record and subrecord the reader decodes.
test::BglFileDesc EveryRecord() {
  using namespace test;
  RunwayDesc r;
  r.primary_number = 16;
  r.primary_designator = 2;
  r.secondary_number = 34;
  r.secondary_designator = 1;
  r.primary_ils = "ISEA";
  r.secondary_ils = "IBFI";
  r.length_m = 3000;
  r.width_m = 45;
  r.subrecords = {Unknown(0xCE, Bytes(6, 1))};
  ParkingDesc gate;
  gate.number = 12;
  gate.type_code = 8;
  gate.airlines = {"ASA", "UAL"};
  BglFileDesc file;
  file.NameList(NameListDesc().Add("KSEA", "SEATTLE", "SEATTLE", "WA", "US", "NA").Add("KBFI", "BOEING"));
  file.Airports({AirportAt("KSEA", 47.4, -122.3,
                           {Runway(r), Com(1, 127600000, "ATIS"), NameSubrecord("SEATTLE-TACOMA", 2),
                            TaxiPoints({{47.40, -122.30}, {47.41, -122.31}, {47.42, -122.32}}), Parkings({gate, gate}),
                            TaxiPaths({{.start = 0, .end = 1, .end_junk = 0, .type = 1, .name_index = 0},
                                       {.start = 1, .end = 2, .end_junk = 3, .type = 2, .name_index = 1}}),
                            TaxiNames({"A", "B"}), Polygon({{47.4, -122.3}, {47.5, -122.3}, {47.5, -122.2}}, 4),
                            Unknown(0x99, Bytes(3, 9))},
                           120000),
                 AirportAt("KBFI", 47.5, -122.3, {Com(5, 120000000, "TWR")})});
  file.VorIls({Ils("ISEA", 110300000, 47.4, -122.3,
                   {Localizer(163, 5, 16, 2), GlideSlope(47.4, -122.3, 0, 10, 3), Dme(47.4, -122.3, 0, 20),
                    NameSubrecord("ILS 16R")}),
               Ils("IBFI", 110900000, 47.5, -122.3, {Localizer(133)}),
               Vor(1, "SEA", 116800000, 47.4, -122.3, {NameSubrecord("SEATTLE"), Dme(47.4, -122.3, 0, 40)}),
               Vor(2, "BF", 116000000, 47.5, -122.3)});
  file.Markers({Marker(0, 47.4, -122.3), Marker(1, 47.3, -122.3), Marker(2, 47.2, -122.3)});
  return file;
}

// The same airport twice in one file, without a name list.
test::BglFileDesc DoubleAirport() {
  using namespace test;
  BglFileDesc file;
  file.Airports({AirportAt("EDDF", 50.03, 8.57, {Com(1, 118020000, "ATIS")}), AirportAt("EDDF", 50.03, 8.57)});
  return file;
}

}  // namespace

Seeds BglSeeds() {
  Seeds seeds{{"every_record.bgl", Text(test::BuildBgl(EveryRecord()))},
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
