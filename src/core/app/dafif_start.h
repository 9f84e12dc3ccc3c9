#pragma once
// The DAFIF update as both front ends start it: first a word on the warning
// channel when the variation grid is missing, then a look at the six DAFIF
// files, then the update itself.
#include <string>
#include <vector>

#include "io/run_end.h"

namespace kvt {

struct AppState;
class Ui;

inline constexpr const char* kMagVarFileName = "magvar.swf";

// The warning for a program folder without magvar.swf; empty when it is there.
std::string MissingMagVarWarning(const AppState& state);
// The working files that are empty or not of their kind, each as its path
// and why; the records of the others that are not of their kind are warned of.
std::vector<std::string> CheckDafifInputs(const AppState& state, Ui& ui);
// Refused, nothing written and a failure counted, when a working file is
// empty or not of its kind.
RunEnd RunDafifWithStartChecks(AppState& state, Ui& ui);

}  // namespace kvt
