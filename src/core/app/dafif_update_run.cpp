#include "app/dafif_update_run.h"

#include "app/app_state.h"
#include "dafif/dafif_update.h"
#include "dafif/dat/dafif_files.h"
#include "io/ui.h"

namespace kvt {

dafif::DafifRun DafifRunOf(AppState& state, Ui& ui) {
  dafif::DafifRunState& r = state.dafif_run;
  return {state.Files(), state.Databases(), state.dafif,         state.log, ui,
          r.flags,       r.AirspaceOutFile, r.airspace_untouched};
}

RunEnd RunDafifUpdate(AppState& state, Ui& ui) {
  ui.SetEnabled(Button::Cancel, true);
  ui.SetEnabled(Button::Exit, false);
  const RunEnd end = dafif::UpdateFromDafif(DafifRunOf(state, ui));
  if (end == RunEnd::Completed) {
    ui.SetEnabled(Button::Cancel, false);
    ui.SetEnabled(Button::AllDafif, false);
  }
  ui.SetEnabled(Button::Exit, true);
  return end;
}

bool CheckDafifFiles(AppState& state) { return dafif::CheckDafifFiles(state.Files()); }

}  // namespace kvt
