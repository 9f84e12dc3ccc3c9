#pragma once
// The reading and linking stages of the airway group, in the run's order,
// on a program folder whose Dafif folder is written.
#include "app/app_state.h"
#include "app/ui.h"
#include "dafif/airway.h"
#include "dafif/intersection.h"
#include "dafif/navaid.h"

namespace kvt::test {

inline void ReadAndLinkAirways(AppState& state, Ui& ui) {
  dafif::ReadNavaid(state, ui);
  dafif::ReadDafifInterFile(state, ui);
  dafif::ReadDafifAwyFileWithOneWays(state, ui);
  dafif::SeparateIntersectionFromFixes(state, ui);
  dafif::AssignAirways2Intersections(state, ui);
}

}  // namespace kvt::test
