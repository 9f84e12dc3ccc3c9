#pragma once
// The update from X-Plane navigation files on the application state, as
// both front ends start it.
#include <string>

#include "io/run_end.h"

namespace kvt {

struct AppState;
class Ui;

// `folder`: the folder that holds earth_nav.dat, earth_fix.dat and
// earth_awy.dat (or nav.dat, fix.dat, awy.dat) and maybe earth_msa.dat.
RunEnd RunXPlaneUpdate(AppState& state, Ui& ui, const std::string& folder);

}  // namespace kvt
