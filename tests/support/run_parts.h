#pragma once
// What one run of a format works on, held by a test without the
// application state around it: a format's tests build only these, and hand
// the format its run as the application would.
#include <string>
#include <string_view>

#include "dafif/dafif_run.h"
#include "dafif/dafif_tables.h"
#include "io/database_file.h"
#include "io/path_layer.h"
#include "io/program_files.h"
#include "io/program_folder.h"
#include "io/run_log.h"
#include "scenery/airport_run.h"
#include "scenery/scenery_tables.h"

namespace kvt::test {

// The parts the folder gives every run: where it is, its paths, its log.
struct FolderParts {
  std::string program_folder;  // absolute, without a trailing separator
  PathLayer paths;
  RunLog log;
  int io_failures = 0;  // databases that could not be created or written

  kvt::ProgramFolder Folder() const { return {program_folder}; }
  ProgramFiles Files() const { return {paths, Folder()}; }
  DatabaseOutput Databases() { return {paths, Folder().DatabaseFolder(), io_failures, nullptr}; }
  std::string ProgramFile(std::string_view name) const { return Folder().File(name); }
};

struct AirportRunParts : FolderParts {
  scenery::SceneryTables scenery;
  scenery::AirportRunState airport_run;
  std::string run_refusal;

  // A confirmed cancel, as the application runs it.
  void Cancel() {
    if (airport_run.AirportInProgress) airport_run.Undo(paths, Folder());
  }
};

struct DafifRunParts : FolderParts {
  dafif::DafifTables dafif;
  dafif::DafifRunState dafif_run;
  std::string run_refusal;  // why a refused run changed nothing

  dafif::DafifRun Run(Progress& ui) {
    return {
        Files(), Databases(), dafif, log, ui, dafif_run.flags, dafif_run.AirspaceOutFile, dafif_run.airspace_untouched};
  }
  // A confirmed cancel, as the application runs it.
  void Cancel() {
    if (dafif_run.flags.Any()) dafif_run.Undo(paths, Folder().DatabaseFolder(), log);
  }
};

}  // namespace kvt::test
