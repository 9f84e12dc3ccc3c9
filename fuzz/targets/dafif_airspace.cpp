// airspace.dat through the airspace stage, which reads it from the Dafif
// folder: each input is written there first. The program folder has no
// Database folder, so airspace.kvt cannot be created and the stage reads
// every record all the same without writing (and syncing) a file per input.
#include <span>
#include <string>

#include "dafif/airspace.h"
#include "dafif/dafif_run.h"
#include "dafif/dafif_tables.h"
#include "fuzz_target.h"
#include "io/out_file.h"
#include "io/path_layer.h"
#include "io/run_log.h"
#include "io/stage_flags.h"
#include "scratch_folder.h"
#include "support/silent_ui.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace kvt;
  static const fuzz::ScratchFolder program_folder("dafif_airspace");
  const ProgramFolder folder{program_folder.str()};
  fuzz::WriteInput(program_folder / "Dafif" / "airspace.dat", std::span<const std::uint8_t>(data, size));
  PathLayer paths;
  int failures = 0;
  static dafif::DafifTables tables;  // the stage empties the airspace tables first
  RunLog log;
  test::SilentUi ui;
  StageFlags flags;
  flags.AirspaceInProgress = true;
  OutFile airspace_file;
  bool untouched = false;
  const dafif::DafifRun run{
      {paths, folder}, {paths, folder.DatabaseFolder(), failures, nullptr}, tables, log, ui, flags, airspace_file,
      untouched};
  dafif::CreateAirspaceFile(run);
  return 0;
}
