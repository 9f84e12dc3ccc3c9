#pragma once
// Named points and airway segments for DAFIF tests, a program folder whose
// Dafif folder holds them, and the reading and linking stages of the airway
// group in the run's order (the run's own list of them).
#include <string>
#include <utility>
#include <vector>

#include "dafif/dafif_update.h"
#include "dafif/dat/airway.h"
#include "dafif/dat/intersection.h"
#include "dafif/dat/navaid.h"
#include "io/progress.h"
#include "support/dafif_builder.h"
#include "support/dafif_home.h"

namespace kvt::test {

// A point of intersection.dat named "NAME " + its identifier.
inline IntersectionSpec NamedPoint(std::string ident, double lat = 50, double lon = 8, std::string country = "GM") {
  IntersectionSpec p;
  p.ident = std::move(ident);
  p.country = std::move(country);
  p.name = "NAME " + p.ident;
  p.lat = lat;
  p.lon = lon;
  return p;
}

// A segment of airway.dat between two points of one country, with the
// texts "05000" and "FL195".
inline AirwaySegmentSpec Segment(std::string airway, std::string from, std::string to, char level,
                                 std::string country = "GM") {
  AirwaySegmentSpec s;
  s.airway = std::move(airway);
  s.level = level;
  s.fromIdent = std::move(from);
  s.fromCountry = country;
  s.toIdent = std::move(to);
  s.toCountry = std::move(country);
  s.segText1 = "05000";
  s.segText2 = "FL195";
  return s;
}

inline void ReadAndLinkAirways(DafifRunParts& state, Progress& ui) {
  for (const dafif::AirwayGroupStep& step : dafif::AirwayGroupSteps())
    step.run(state.dafif, state.Files(), ui, nullptr);
}

// A program folder whose Dafif folder holds a navaid.dat without records
// and the points and segments; nothing is read yet.
struct AirwayHome : DafifHome {
  AirwayHome(const std::vector<IntersectionSpec>& points, const std::vector<AirwaySegmentSpec>& segments) {
    WriteDafif("navaid.dat", NavaidFile({}));
    WriteDafif("intersection.dat", IntersectionFile(points));
    WriteDafif("airway.dat", AirwayFile(segments));
  }
};

}  // namespace kvt::test
