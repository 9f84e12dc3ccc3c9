#pragma once
// A world-size DAFIF set, generated: counts as in a full DAFIF cycle,
// positions, shapes and types spread like the real data.
#include <cstddef>

#include "support/dafif_builder.h"

namespace kvt::test {

struct WorldSize {
  std::size_t navaids = 11200;
  std::size_t airspaces = 11200;
  std::size_t boundarySegments = 128000;
  std::size_t msas = 19500;
  std::size_t intersections = 78000;
  std::size_t airwaySegments = 110000;
  std::size_t airportRecords = 555000;  // airport.dat, procedure legs included
  std::size_t procedureLegs = 160000;
};

// Every count times `scale` (rounded down).
WorldSize ScaledWorld(double scale);

DafifSet WorldDafifSet(const WorldSize& size = {});

}  // namespace kvt::test
