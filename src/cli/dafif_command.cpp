#include <fmt/core.h>

#include <string>

#include "app/app_state.h"
#include "app/dafif_start.h"
#include "app/run_driver.h"
#include "commands.h"
#include "dafif/dat/dafif_files.h"
#include "run_end_line.h"
#include "terminal_ui.h"

namespace kvt::cli {

int RunDafif(AppState& state, TerminalUi& ui) {
  if (!state.paths.FolderExists(state.DafifFolder())) {
    fmt::print(stderr, "kvtdb: no Dafif folder in {}: put the DAFIF files there\n", state.program_folder);
    return kExitFailed;
  }
  if (!dafif::CheckDafifFiles(state.Files())) {
    std::string missing;
    for (const auto& f : dafif::kDafifWorkingFiles) {
      if (state.paths.FileExists(state.DafifFile(f.working))) continue;
      missing += missing.empty() ? "" : ", ";
      missing += f.working;
      if (f.extracted) missing += std::string(" (or ") + f.extracted + ")";
    }
    fmt::print(stderr, "kvtdb: the DAFIF files are not complete in {}: missing {}\n", state.DafifFolder(), missing);
    return kExitFailed;
  }
  if (std::string problem = PrepareDatabaseFolder(state); !problem.empty()) {
    fmt::print(stderr, "kvtdb: {}: nothing is changed\n", problem);
    return kExitFailed;
  }
  RunReport report = DriveRun(state, ui, RunDafifWithStartChecks);
  return FinishRun(ui, kDafifRunTexts, report);
}

}  // namespace kvt::cli
