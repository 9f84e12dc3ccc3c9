#include <fmt/core.h>

#include <cctype>
#include <cstdlib>

#include "app/airport_update_run.h"
#include "app/app_state.h"
#include "app/run_driver.h"
#include "app/settings.h"
#include "commands.h"
#include "io/path_layer.h"
#include "io/platform/native_text.h"
#include "run_end_line.h"
#include "terminal_ui.h"

namespace kvt::cli {

namespace {

bool IsDrivePath(const std::string& text) {
  return text.size() >= 2 && std::isalpha(static_cast<unsigned char>(text[0])) && text[1] == ':';
}

// Where a Windows folder of a Wine prefix lies here: C:\FS9 in ~/.wine is ~/.wine/drive_c/FS9.
std::string WineExample(const std::string& drive_path) {
  std::string prefix = "~/.wine";
  if (const char* p = std::getenv("WINEPREFIX"); p != nullptr && *p != '\0') prefix = p;
  std::string rest = drive_path.substr(2);
  for (char& c : rest)
    if (c == '\\') c = '/';
  if (rest.empty() || rest.front() != '/') rest.insert(0, "/");
  return prefix + "/drive_" + static_cast<char>(std::tolower(static_cast<unsigned char>(drive_path[0]))) + rest;
}

}  // namespace

std::string SimulatorFolderProblem(const PathLayer& paths, const std::string& folder) {
  if (folder.empty()) return "no simulator folder: give --fs-path DIR (the folder that holds scenery.cfg)";
  std::string checked = folder;
  if (checked.size() > 1 && (checked.back() == '/' || checked.back() == '\\')) checked.pop_back();
  if (paths.FolderExists(checked)) {
    if (paths.FileExists(checked + "/scenery.cfg")) return {};
    return folder + " holds no scenery.cfg: not a simulator folder";
  }
  if (paths.FileExists(checked)) return folder + " is a file: give the folder that holds it";
  if (IsDrivePath(folder) && !platform::SystemPath(folder))
    return folder + " is a Windows drive path: give the simulator folder inside its Wine prefix, such as " +
           WineExample(checked) + " (drive letters in scenery.cfg are then found through that prefix)";
  return folder + " does not exist";
}

int RunAirports(AppState& state, TerminalUi& ui, const std::string& fs_path, bool fs_path_given) {
  // A refusal writes nothing, not even the settings file.
  if (fs_path_given) {
    if (std::string problem = SimulatorFolderProblem(state.paths, fs_path); !problem.empty()) {
      fmt::print(stderr, "kvtdb: {}\n", problem);
      return kExitFailed;
    }
  } else if (!state.paths.FileExists(state.ProgramFile(kSettingsFileName))) {
    fmt::print(stderr, "kvtdb: {}\n", SimulatorFolderProblem(state.paths, ""));
    return kExitFailed;
  }
  if (!ReadSettings(state)) {
    fmt::print(stderr, "kvtdb: {} cannot be read: nothing is changed\n", state.ProgramFile(kSettingsFileName));
    return kExitFailed;
  }
  const std::string folder = fs_path_given ? fs_path : state.settings.IniFSPath;
  if (std::string problem = SimulatorFolderProblem(state.paths, folder); !problem.empty()) {
    fmt::print(stderr, "kvtdb: {}{}\n", fs_path_given || folder.empty() ? "" : "the stored simulator folder ", problem);
    return kExitFailed;
  }
  int rc = kExitFailed;
  AcceptSimulatorFolder(state, folder);
  if (std::string problem = PrepareDatabaseFolder(state); !problem.empty()) {
    fmt::print(stderr, "kvtdb: {}: nothing is changed\n", problem);
  } else {
    RunReport report = DriveRun(state, ui, RunAirportUpdate);
    rc = FinishRun(ui, kAirportRunTexts, report);
  }
  if (!WriteSettings(state)) fmt::print(stderr, "kvtdb: cannot write {}\n", state.ProgramFile(kSettingsFileName));
  return rc;
}

}  // namespace kvt::cli
