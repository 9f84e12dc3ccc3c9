#pragma once
// The subcommands. Each returns the process's exit status: 0 when the run or
// merge completed (warnings or not), 1 when it was refused, could not start
// or an I/O failure stopped it, 2 for a command line it cannot follow, 130
// when Ctrl-C stopped it. diff alone gives 1 for "differs" and 2 for errors.
#include <string>

namespace kvt {
class PathLayer;
struct AppState;
struct RunReport;
}  // namespace kvt

namespace kvt::cli {

class TerminalUi;

inline constexpr int kExitOk = 0;
inline constexpr int kExitFailed = 1;
inline constexpr int kExitUsage = 2;
inline constexpr int kExitInterrupted = 130;

struct RunTexts;

// Ends the terminal's output with the run's end line first, then its
// warnings; the exit status of that end. A quiet run that completed without
// a warning says nothing.
int FinishRun(TerminalUi& ui, const RunTexts& run, const RunReport& report);

// What keeps `folder` from being a simulator folder, in words that say what
// to give instead; empty when it holds scenery.cfg.
std::string SimulatorFolderProblem(const PathLayer& paths, const std::string& folder);
int RunAirports(AppState& state, TerminalUi& ui, const std::string& fs_path, bool fs_path_given);
int RunDafif(AppState& state, TerminalUi& ui);

struct MagVarOptions {
  std::string date;       // YYYY-MM-DD; empty: today
  std::string out;        // empty: the program folder's magvar.swf
  std::string info_file;  // set: only show the date of that grid
};
int RunMagVar(const AppState& state, const MagVarOptions& options, bool quiet);
// Refuses a --date that is no date (a usage error) or outside the model's
// years (refused), saying so; the exit status, 0 when the date can be used.
int CheckMagVarDate(const MagVarOptions& options);

}  // namespace kvt::cli
