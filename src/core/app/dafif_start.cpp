#include "app/dafif_start.h"

#include "app/app_state.h"
#include "app/dafif_run.h"
#include "io/ui.h"

namespace kvt {

std::string MissingMagVarWarning(const AppState& state) {
  const std::string path = state.ProgramFile(kMagVarFileName);
  if (state.paths.FileExists(path)) return {};
  return path + ": not found; every magnetic variation of this update will be 0";
}

RunEnd RunDafifWithStartChecks(AppState& state, Ui& ui) {
  // Not in the run log: its lines stay those of the update.
  if (std::string warning = MissingMagVarWarning(state); !warning.empty()) ui.Warn(warning);
  return RunDafifUpdate(state, ui);
}

}  // namespace kvt
