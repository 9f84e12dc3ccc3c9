#pragma once
// The DAFIF update as both front ends start it: first a word on the warning
// channel when the variation grid is missing, then the update itself.
#include <string>

#include "io/run_end.h"

namespace kvt {

struct AppState;
class Ui;

inline constexpr const char* kMagVarFileName = "magvar.swf";

// The warning for a program folder without magvar.swf; empty when it is there.
std::string MissingMagVarWarning(const AppState& state);
RunEnd RunDafifWithStartChecks(AppState& state, Ui& ui);

}  // namespace kvt
