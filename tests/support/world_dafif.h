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
  // Shapes: legs of an airway above 3, procedures of an airport above 2
  // (each up to the number below).
  std::size_t airwayLegs = 20;
  std::size_t procedures = 10;
};

// Every count times `scale` (rounded down).
WorldSize ScaledWorld(double scale);
// The same counts in the shapes of a real cycle: airways of up to 120 legs,
// airports with up to 40 SIDs and STARs.
WorldSize RealShapedWorld(double scale);

DafifSet WorldDafifSet(const WorldSize& size = {});

}  // namespace kvt::test
