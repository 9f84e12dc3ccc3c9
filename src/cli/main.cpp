// kvtdb: the database manager's updates from the command line.
#include <fmt/core.h>
#include <CLI/CLI.hpp>
#include <algorithm>
#include <clocale>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/app_state.h"
#include "app/cancel.h"
#include "app/program_folder_rule.h"
#include "app/program_folder_start.h"
#include "app/run_driver.h"
#include "app/settings.h"
#include "command_docs.h"
#include "commands.h"
#include "io/platform/console.h"
#include "io/platform/memory.h"
#include "io/platform/native_text.h"
#include "io/platform/program_location.h"
#include "io_call_stop.h"
#include "kvt_version.h"
#include "readback_commands.h"
#include "terminal_ui.h"
#include "usage_error.h"
#include "userwp_command.h"
#include "xplane_command.h"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
  std::setlocale(LC_ALL, "");
  kvt::platform::KeepFreedMemoryForReuse();
  CLI::App app{"kvtdb - Korvanta database manager: builds the moving map's databases"};
  app.require_subcommand(1);
  // The program's options are taken before or after the command, as its own are.
  app.fallthrough();
  std::string home;
  bool quiet = false;
  app.add_option("--home", home,
                 "Program folder (holds Database, Dafif, magvar.swf, the settings and the logs); default: the "
                 "program's own folder when it holds kvtdbmanager.ini or Database, else the per-user data folder")
      ->type_name("DIR");
  app.set_version_flag("--version", std::string("kvtdb ") + KVT_VERSION);
  app.add_flag("-q,--quiet", quiet, "Print only data, warnings and errors: no status texts, progress or counts");
  app.footer([&] {
    return "Exit status: 0 done (diff: no difference), 1 refused or failed (diff: differences found), 2 the command "
           "line cannot be followed (diff: an error), 130 stopped by Ctrl-C.\nAn --out of - is standard output.\n"
           "Program folder: " +
           kvt::DescribeProgramFolder(kvt::ChooseProcessStartFolder(home).choice);
  });

  std::string fs_path;
  auto* airports = app.add_subcommand("airports", "Update the airport databases from the simulator's scenery");
  airports
      ->add_option("--fs-path", fs_path,
                   "Simulator folder (the one that holds scenery.cfg); default: the stored folder")
      ->type_name("DIR");
  auto* dafif =
      app.add_subcommand("dafif", "Update airspaces, navaids, fixes, airways, SIDs and STARs from the DAFIF files");
  std::string xplane_folder;
  auto* xplane = app.add_subcommand(
      "xplane", "Update navaids, fixes, airways and MSAs from X-Plane navigation files (earth_nav.dat ...)");
  xplane->add_option("DIR", xplane_folder, "Folder that holds earth_nav.dat, earth_fix.dat, earth_awy.dat")->required();
  auto* userwp = app.add_subcommand("userwp", "User waypoint databases");
  userwp->require_subcommand(1);
  auto* userwp_list = userwp->add_subcommand("list", "List the user waypoint files that can be merged");
  std::string merge_name;
  auto* userwp_merge = userwp->add_subcommand("merge", "Append the waypoints of NAME to the user waypoint database");
  userwp_merge->add_option("NAME", merge_name, "One of the listed files")
      ->required()
      ->type_name(kvt::cli::kUserFileType);

  kvt::cli::MagVarOptions magvar_options;
  auto* magvar = app.add_subcommand(
      "magvar",
      "Write the magnetic variation grid from the World Magnetic Model 2025 (the former one kept as magvarswf.old)");
  magvar->add_option("--date", magvar_options.date, "Day the grid is for, 2025-01-01 to 2029-12-31; default: today")
      ->type_name("YYYY-MM-DD");
  magvar->add_option("-o,--out", magvar_options.out, "File to write; default: magvar.swf in the program folder")
      ->type_name("FILE");
  magvar->add_option("--info", magvar_options.info_file, "Only show which day the grid FILE is for")
      ->type_name("FILE")
      ->excludes("--date")
      ->excludes("--out");

  std::string dump_file, dump_format = "json", dump_out;
  auto* dump = app.add_subcommand("dump", "Print the records of a database (also a .old backup or a *.udb file)");
  dump->add_option("FILE", dump_file, "The database file")->required()->type_name("FILE");
  dump->add_option("-f,--format", dump_format, "csv, json or geojson (default json)")
      ->check(CLI::IsMember({"csv", "json", "geojson"}));
  dump->add_option("-o,--out", dump_out, "Write the records to this file instead of standard output")
      ->type_name("FILE");
  std::vector<std::string> diff_names, diff_files;
  std::string diff_format = "text";
  bool diff_details = false;
  auto* diff = app.add_subcommand("diff", "Compare the databases with their backups from the run before");
  diff->add_option("NAME", diff_names, "Databases to compare (default: all of the Database folder)")
      ->type_name(kvt::cli::kDatabaseType);
  diff->add_option("--files", diff_files, "Compare these two files instead: OLD NEW")->expected(2)->type_name("FILE");
  diff->add_flag("--details", diff_details, "List the records added, removed and changed");
  diff->add_option("-f,--format", diff_format, "text or json (default text)")->check(CLI::IsMember({"text", "json"}));
  std::string preview_bbox, preview_out = "map.svg", preview_layers, preview_size;
  auto* preview = app.add_subcommand("preview", "Draw a chart of the databases as SVG, PNG or PDF");
  preview
      ->add_option("--bbox", preview_bbox,
                   "Area to draw: S,W,N,E in degrees, west above east across 180 (default: all, or the densest "
                   "part of data that spans more than a quarter of the world)")
      ->type_name("S,W,N,E");
  preview
      ->add_option("-o,--out", preview_out,
                   "map.svg, map.png or map.pdf, - for SVG on standard output (default map.svg)")
      ->type_name("FILE");
  preview->add_option("--layers", preview_layers,
                      "Layers to draw, separated by commas: airspaces, victor-airways, jet-airways, sids, stars, "
                      "airports, vors, ndbs, fixes (default: all)");
  preview->add_option("--size", preview_size, "Picture size in pixels, legend included (default 1420x900)")
      ->type_name("WIDTHxHEIGHT");

  std::vector<std::string> args = kvt::platform::Utf8Arguments(argc, argv);
  app.name("kvtdb");
  if (!args.empty()) args.erase(args.begin());
  // The packaged completion and manual page are written from this description.
  if (args.size() == 2 && args[0] == "--print-docs") return kvt::cli::PrintDocs(app, args[1]);
  // CLI11 wants the arguments last to first.
  std::vector<std::string> reversed(args.rbegin(), args.rend());
  try {
    app.parse(reversed);
  } catch (const CLI::CallForHelp& e) {
    return app.exit(e);
  } catch (const CLI::CallForAllHelp& e) {
    return app.exit(e);
  } catch (const CLI::CallForVersion& e) {
    return app.exit(e);
  } catch (const CLI::ParseError& e) {
    return kvt::cli::ReportUsageError(app, args, e);
  }

  kvt::AppState state;
  std::optional<kvt::IoFaults> io_stop = kvt::cli::IoCallStopFromEnvironment();
  if (io_stop) state.paths.SetFaults(&*io_stop);
  // Commands that name their own files use no program folder and create none.
  const kvt::cli::DiffOptions diff_options{diff_names, diff_files, diff_details, diff_format == "json"};
  if (dump->parsed()) return kvt::cli::DumpCommand(dump_file, dump_format, dump_out, quiet);
  if (diff->parsed() && !diff_files.empty()) return kvt::cli::DiffCommand(state, diff_options);
  if (magvar->parsed() && (!magvar_options.out.empty() || !magvar_options.info_file.empty()))
    return kvt::cli::RunMagVar(state, magvar_options, quiet);

  const kvt::ProgramFolderStart start = kvt::ChooseProcessStartFolder(home);
  const kvt::ProgramFolderChoice& choice = start.choice;
  // A command refused for what it was given creates nothing, not even the
  // per-user folder: what can be checked before is checked first.
  if (airports->parsed() && airports->count("--fs-path") > 0)
    if (std::string problem = kvt::cli::SimulatorFolderProblem(state.paths, fs_path); !problem.empty()) {
      fmt::print(stderr, "kvtdb: {}\n", problem);
      return kvt::cli::kExitFailed;
    }
  if (magvar->parsed())
    if (int status = kvt::cli::CheckMagVarDate(magvar_options); status != kvt::cli::kExitOk) return status;
  std::error_code exists_error;
  const bool folder_is_new =
      (choice.source == kvt::ProgramFolderSource::XdgDataHome || choice.source == kvt::ProgramFolderSource::UserHome) &&
      !fs::exists(choice.folder, exists_error);
  if (folder_is_new) {
    std::string refusal;
    if (airports->parsed() && airports->count("--fs-path") == 0)
      refusal = kvt::cli::SimulatorFolderProblem(state.paths, "");
    else if (dafif->parsed())
      refusal =
          "no DAFIF files: " + choice.folder + "/Dafif does not exist yet; create it and put the DAFIF files there";
    else if (userwp_merge->parsed())
      refusal = merge_name + " is not a mergeable file: " + choice.folder + "/Database does not exist yet";
    else if (diff->parsed() || preview->parsed())
      refusal = "no databases: " + choice.folder + " does not exist yet (kvtdb airports and kvtdb dafif write them)";
    if (!refusal.empty()) {
      fmt::print(stderr, "kvtdb: {}\n", refusal);
      return diff->parsed() ? kvt::cli::kExitUsage : kvt::cli::kExitFailed;
    }
  }
  if (std::string error = kvt::EnterProgramFolder(state, start); !error.empty()) {
    fmt::print(stderr, "kvtdb: {}\n", error);
    return 1;
  }
  // A set of databases an earlier run left half in place is completed first.
  kvt::RecoverAtStart(state);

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
  else if (xplane->parsed())
    rc = kvt::cli::RunXPlane(state, ui, xplane_folder);
  else if (userwp_list->parsed())
    rc = kvt::cli::ListUserFilesCommand(state, ui);
  else if (userwp_merge->parsed())
    rc = kvt::cli::MergeUserFileCommand(state, ui, merge_name);
  else if (magvar->parsed())
    rc = kvt::cli::RunMagVar(state, magvar_options, quiet);
  else if (diff->parsed())
    rc = kvt::cli::DiffCommand(state, diff_options);
  else if (preview->parsed())
    rc = kvt::cli::PreviewCommand(state, preview_bbox, preview_out, preview_layers, preview_size, quiet);
  ui.Finish();
  kvt::cli::ReportIoCalls(io_stop);
  return rc;
}
