#include "seeds.h"
#include "support/dafif_builder.h"
#include "support/sample_dafif.h"

namespace kvt::fuzz {

Seeds DafifSeeds(const std::string& file) {
  using namespace test;
  const DafifSet set = SampleDafifSet();
  if (file == "navaid") {
    NavaidSpec ndb{"ZE", '5', "SZ", "ZELL", "LS", NavaidFreq(350, 'K'), 47.1, 8.1, "01200"};
    return {{"sample_navaid.dat", NavaidFile(set.navaids)},
            // Out of order and without the filler: the lookup's and the end's other paths.
            {"unsorted_navaid.dat", NavaidRecord(set.navaids.back()) + NavaidRecord(ndb) +
                                        NavaidRecord(set.navaids.front()) + NavaidRecord(ndb)}};
  }
  if (file == "intersection") return {{"sample_intersection.dat", IntersectionFile(set.intersections)}};
  if (file == "airway") return {{"sample_airway.dat", AirwayFile(set.airways)}};
  if (file == "airport") return {{"sample_airport.dat", AirportFile(set.legs, set.airportRecords)}};
  if (file == "msa") return {{"sample_msa.dat", MsaFile(set.msas)}};
  if (file == "airspace") return {{"sample_airspace.dat", AirspaceFile(set.airspaces)}};
  return {};
}

}  // namespace kvt::fuzz
