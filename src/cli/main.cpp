// kvtdb: the database manager's updates from the command line.
#include <fmt/core.h>
#include <CLI/CLI.hpp>
#include <algorithm>
#include <clocale>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "app/app_state.h"
#include "app/cancel.h"
#include "app/settings.h"
#include "commands.h"
#include "io/platform/console.h"
#include "io/platform/native_text.h"
#include "io/platform/program_location.h"
#include "terminal_ui.h"
#include "userwp_command.h"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
  std::setlocale(LC_ALL, "");
  CLI::App app{"kvtdb - Korvanta database manager: builds the moving map's databases"};
  app.require_subcommand(1);
  std::string home;
  bool quiet = false;
  app.add_option("--home", home,
                 "Program folder (holds Database, Dafif, magvar.swf, the settings and the logs); default: the folder "
                 "of this program");
  app.add_flag("-q,--quiet", quiet, "Print no status texts or progress");

  std::string fs_path;
  auto* airports = app.add_subcommand("airports", "Update the airport databases from the simulator's scenery");
  airports->add_option("--fs-path", fs_path,
                       "Simulator folder (the one that holds scenery.cfg); default: the stored folder");
  auto* dafif =
      app.add_subcommand("dafif", "Update airspaces, navaids, fixes, airways, SIDs and STARs from the DAFIF files");
  auto* userwp = app.add_subcommand("userwp", "User waypoint databases");
  userwp->require_subcommand(1);
  auto* userwp_list = userwp->add_subcommand("list", "List the user waypoint files that can be merged");
  std::string merge_name;
  auto* userwp_merge = userwp->add_subcommand("merge", "Append the waypoints of NAME to the user waypoint database");
  userwp_merge->add_option("NAME", merge_name, "One of the listed files")->required();

  // CLI11 wants the arguments last to first.
  std::vector<std::string> args = kvt::platform::Utf8Arguments(argc, argv);
  if (!args.empty()) {
    app.name(args.front());
    args.erase(args.begin());
  }
  std::reverse(args.begin(), args.end());
  try {
    app.parse(args);
  } catch (const CLI::ParseError& e) {
    int code = app.exit(e);
    return code == 0 ? 0 : 1;
  }

  kvt::AppState state;
  if (home.empty()) home = kvt::platform::ExecutableFolder();
  std::error_code ec;
  fs::path home_path = fs::absolute(kvt::platform::PathFromUtf8(home), ec);
  if (ec || !fs::is_directory(home_path, ec)) {
    fmt::print(stderr, "kvtdb: program folder not found: {}\n", home);
    return 1;
  }
  std::string folder = kvt::platform::Utf8FromPath(home_path.lexically_normal());
  while (folder.size() > 1 && (folder.back() == '/' || folder.back() == '\\') && folder[folder.size() - 2] != ':')
    folder.pop_back();
  state.ProgramFolder = folder;

  kvt::cli::TerminalUi ui(quiet, kvt::platform::PrepareTerminal(stderr));
  kvt::cli::TerminalUi::InstallInterruptHandler();
  ui.OnInterrupt([&] {
    ui.SetBarVisible(false);
    kvt::RunCancelActions(state);
  });

  int rc = 1;
  if (airports->parsed())
    rc = kvt::cli::RunAirports(state, ui, fs_path, airports->count("--fs-path") > 0);
  else if (dafif->parsed())
    rc = kvt::cli::RunDafif(state, ui);
  else if (userwp_list->parsed())
    rc = kvt::cli::ListUserFilesCommand(state, ui);
  else if (userwp_merge->parsed())
    rc = kvt::cli::MergeUserFileCommand(state, ui, merge_name);
  ui.Finish();
  return rc;
}
