#include "sample_databases.h"

#include <cstdio>
#include <cstdlib>

#include "app/airport_update_run.h"
#include "app/app_state.h"
#include "app/dafif_update_run.h"
#include "app/run_driver.h"
#include "app/settings.h"
#include "support/sample_dafif.h"
#include "support/sample_scenery.h"
#include "support/silent_ui.h"
#include "support/temp_folder.h"

namespace kvt::fuzz {

namespace fs = std::filesystem;

const fs::path& SampleDatabaseFolder() {
  static test::TempFolder folder;  // removed when the process ends
  static const fs::path database = [] {
    const fs::path home = folder / "home";
    test::WriteSampleSimFolder(folder / "fs9");
    fs::create_directories(home);
    test::WriteSampleProgramFiles(home.string());
    AppState state;
    state.program_folder = home.string();
    AcceptSimulatorFolder(state, (folder / "fs9").string());
    test::SilentUi ui;
    if (!EnsureDatabaseFolder(state) || DriveRun(state, ui, RunAirportUpdate).end != RunEnd::Completed ||
        DriveRun(state, ui, RunDafifUpdate).end != RunEnd::Completed) {
      std::fprintf(stderr, "the sample's databases could not be made\n");
      std::abort();
    }
    return home / "Database";
  }();
  return database;
}

}  // namespace kvt::fuzz
