#include "app/dafif_update_run.h"

#include "app/app_state.h"
#include "dafif/dafif_update.h"
#include "dafif/dat/dafif_files.h"

namespace kvt {

dafif::DafifRun DafifRunOf(AppState& state, Ui& ui) {
  return {state.Files(),         state.Databases(),      state.dafif, state.log, ui, state.flags,
          state.AirspaceOutFile, state.AirspaceUntouched};
}

RunEnd RunDafifUpdate(AppState& state, Ui& ui) { return dafif::UpdateFromDafif(DafifRunOf(state, ui)); }

bool CheckDafifFiles(AppState& state) { return dafif::CheckDafifFiles(state.Files()); }

}  // namespace kvt
