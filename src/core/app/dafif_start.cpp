#include "app/dafif_start.h"

#include "app/app_state.h"
#include "app/dafif_update_run.h"
#include "dafif/dat/dafif_files.h"
#include "dafif/dat/input_check.h"
#include "io/path_layer.h"
#include "io/ui.h"

namespace kvt {

std::string MissingMagVarWarning(const AppState& state) {
  const std::string path = state.ProgramFile(kMagVarFileName);
  if (state.paths.FileExists(path)) return {};
  return path + ": not found; every magnetic variation of this update will be 0";
}

std::vector<std::string> CheckDafifInputs(const AppState& state, Ui& ui) {
  std::vector<std::string> refusals;
  for (const dafif::DafifWorkingFile& f : dafif::kDafifWorkingFiles) {
    const std::string path = state.DafifFile(f.working);
    // One that cannot be read is the reader's to report: it builds nothing from it.
    if (!state.paths.FileExists(path)) continue;
    const auto bytes = state.paths.ReadAll(path);
    if (!bytes) continue;
    const dafif::InputCheck check = dafif::CheckDafifBytes(f.working, *bytes);
    if (std::string why = dafif::Refusal(f.working, check); !why.empty())
      refusals.push_back(path + " " + why);
    else if (std::string warning = dafif::UnparsedWarning(path, check); !warning.empty())
      ui.Warn(warning);
  }
  return refusals;
}

RunEnd RunDafifWithStartChecks(AppState& state, Ui& ui) {
  // Not in the run log: its lines stay those of the update.
  if (std::string warning = MissingMagVarWarning(state); !warning.empty()) ui.Warn(warning);
  // All six before any database is written: one that is empty or of
  // another kind would replace good databases with empty or meaningless ones.
  const std::vector<std::string> refusals = CheckDafifInputs(state, ui);
  if (refusals.empty()) return RunDafifUpdate(state, ui);
  for (const std::string& why : refusals) ui.Warn(why + ": the DAFIF databases are left as they were");
  state.run_refusal = refusals.front();
  if (refusals.size() > 1) state.run_refusal += " (and " + std::to_string(refusals.size() - 1) + " more)";
  return RunEnd::Refused;
}

}  // namespace kvt
