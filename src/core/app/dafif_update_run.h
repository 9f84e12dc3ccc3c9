#pragma once
// The DAFIF update on the application state: what its steps share is taken
// from the state.
#include "dafif/dafif_run.h"
#include "io/run_end.h"

namespace kvt {

struct AppState;
class Ui;

dafif::DafifRun DafifRunOf(AppState& state, Ui& ui);

RunEnd RunDafifUpdate(AppState& state, Ui& ui);
// dafif::CheckDafifFiles on the state's program folder.
bool CheckDafifFiles(AppState& state);

}  // namespace kvt
