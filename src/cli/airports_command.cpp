#include <fmt/core.h>

#include "app/airport_update_run.h"
#include "app/app_state.h"
#include "app/run_driver.h"
#include "app/settings.h"
#include "commands.h"
#include "run_end_line.h"
#include "terminal_ui.h"

namespace kvt::cli {

int RunAirports(AppState& state, TerminalUi& ui, const std::string& fs_path, bool fs_path_given) {
  if (!ReadSettings(state)) {
    fmt::print(stderr, "kvtdb: {} cannot be read: nothing is changed\n", state.ProgramFile(kSettingsFileName));
    return kExitFailed;
  }
  std::string folder = fs_path_given ? fs_path : state.settings.IniFSPath;
  std::string checked = folder;
  if (!checked.empty() && (checked.back() == '/' || checked.back() == '\\')) checked.pop_back();
  int rc = kExitFailed;
  if (folder.empty()) {
    fmt::print(stderr, "kvtdb: no simulator folder: give --fs-path DIR (the folder that holds scenery.cfg)\n");
  } else if (!state.paths.FileExists(checked + "/scenery.cfg")) {
    fmt::print(stderr, "kvtdb: {} holds no scenery.cfg: not a simulator folder\n", folder);
  } else {
    AcceptSimulatorFolder(state, folder);
    if (std::string problem = PrepareDatabaseFolder(state); !problem.empty()) {
      fmt::print(stderr, "kvtdb: {}: nothing is changed\n", problem);
    } else {
      RunReport report = DriveRun(state, ui, RunAirportUpdate);
      rc = FinishRun(ui, kAirportRunTexts, report);
    }
  }
  if (!WriteSettings(state)) fmt::print(stderr, "kvtdb: cannot write {}\n", state.ProgramFile(kSettingsFileName));
  return rc;
}

}  // namespace kvt::cli
