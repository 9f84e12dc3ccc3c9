#pragma once
// Everything a run works on, owned by one object that lives as long as the
// process (or the test). No mutable globals.
#include <string>
#include <string_view>

#include "app/settings.h"
#include "dafif/dafif_run.h"
#include "dafif/dafif_tables.h"
#include "io/database_file.h"
#include "io/out_file.h"
#include "io/path_layer.h"
#include "io/program_files.h"
#include "io/program_folder.h"
#include "io/run_log.h"
#include "scenery/airport_run.h"
#include "scenery/kvt/airport_databases.h"
#include "scenery/scenery_tables.h"
#include "userwp/userwp_tables.h"

namespace kvt {

struct AppState {
  // Absolute path text of the program folder, without a trailing separator.
  std::string program_folder;
  PathLayer paths;
  Settings settings;
  RunLog log;  // LogFile
  // What a cancel of each update undoes, while it runs.
  scenery::AirportRunState airport_run;
  dafif::DafifRunState dafif_run;
  scenery::SceneryTables scenery;
  dafif::DafifTables dafif;
  userwp::UserWpTables userwp;
  // Database files of this process that could not be created or written.
  int io_failures = 0;
  // Why the current run refused and changed nothing, in one line; the run
  // driver hands it on in its report.
  std::string run_refusal;

  bool RunInProgress() const { return airport_run.AirportInProgress || dafif_run.flags.Any(); }
  kvt::ProgramFolder Folder() const { return {program_folder}; }
  ProgramFiles Files() const { return {paths, Folder()}; }
  DatabaseOutput Databases() { return {paths, DatabaseFolder(), io_failures, nullptr}; }
  std::string ProgramFile(std::string_view name) const { return Folder().File(name); }
  std::string DatabaseFolder() const { return Folder().DatabaseFolder(); }
  std::string DatabaseFile(std::string_view name) const { return Folder().DatabaseFile(name); }
  std::string DafifFolder() const { return Folder().DafifFolder(); }
  std::string DafifFile(std::string_view name) const { return Folder().DafifFile(name); }
};

// Creates `Database` in the program folder unless a folder of that name
// exists in any letter case. Empty when the folder is there and can be
// written to, else what stands in the way ("<folder>/Database is a file,
// not a folder").
std::string PrepareDatabaseFolder(AppState& state);
inline bool EnsureDatabaseFolder(AppState& state) { return PrepareDatabaseFolder(state).empty(); }

}  // namespace kvt
