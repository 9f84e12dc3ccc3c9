#include "xplane_command.h"

#include <fmt/core.h>

#include "app/app_state.h"
#include "app/run_driver.h"
#include "app/xplane_run.h"
#include "commands.h"
#include "run_end_line.h"
#include "terminal_ui.h"

namespace kvt::cli {

namespace {

constexpr RunTexts kXPlaneRunTexts{
    "X-Plane update", "the databases it had not finished keep their former version",
    "some databases could not be written and keep their former version (named in the warnings below)"};

}  // namespace

int RunXPlane(AppState& state, TerminalUi& ui, const std::string& folder) {
  if (!state.paths.FolderExists(folder)) {
    fmt::print(stderr, "kvtdb: {} is not a folder: give the folder that holds earth_nav.dat\n", folder);
    return kExitFailed;
  }
  if (std::string problem = PrepareDatabaseFolder(state); !problem.empty()) {
    fmt::print(stderr, "kvtdb: {}: nothing is changed\n", problem);
    return kExitFailed;
  }
  RunReport report = DriveRun(state, ui, [&folder](AppState& s, Ui& u) { return RunXPlaneUpdate(s, u, folder); });
  return FinishRun(ui, kXPlaneRunTexts, report);
}

}  // namespace kvt::cli
