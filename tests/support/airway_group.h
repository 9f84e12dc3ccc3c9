#pragma once
// The reading and linking stages of the airway group, in the run's order,
// on a program folder whose Dafif folder is written.
#include "app/app_state.h"
#include "dafif/dat/airway.h"
#include "dafif/dat/intersection.h"
#include "dafif/dat/navaid.h"
#include "io/ui.h"

namespace kvt::test {

inline void ReadAndLinkAirways(AppState& state, Ui& ui) {
  dafif::ReadNavaid(state, ui);
  dafif::ReadDafifInterFile(state, ui);
  dafif::ReadDafifAwyFileWithOneWays(state, ui);
  dafif::SeparateIntersectionFromFixes(state, ui);
  dafif::AssignAirways2Intersections(state, ui);
}

}  // namespace kvt::test
