#include "app/run_driver.h"

#include <exception>

#include "app/app_state.h"
#include "app/cancel.h"
#include "app/magvar_update.h"
#include "dafif/kvt/database_groups.h"
#include "io/database_swap.h"
#include "io/platform/folder_lock.h"
#include "io/ui.h"
#include "scenery/kvt/airport_databases.h"
#include "userwp/userwp_merge.h"

namespace kvt {

namespace {

void UndoFailedRun(AppState& state, Ui& ui) {
  RunCancelActions(state);
  CloseLog(state.log);
  state.airport_run.AirportInProgress = false;
  state.dafif_run.flags = {};
  ui.SetBarVisible(false);
  ui.SetStatus(" ");
  ui.SetEnabled(Button::Cancel, false);
  ui.SetEnabled(Button::Exit, true);
}

// Under the lock only: another process may be writing these files. A set
// that cannot be completed now keeps its new files for the next start, and
// false is returned. What a killed merge or grid left goes either way: no
// set holds it.
bool Recover(const AppState& state) {
  RemoveInterruptedGridFiles(state);
  if (!state.paths.FolderExists(state.DatabaseFolder())) return true;
  userwp::RemoveLeftoverTempFile(state.Files());
  // Each set on its own: one that cannot be completed does not hold back the others.
  const bool airports = RecoverAirportDatabases(state.paths, state.Folder());
  const bool dafif = dafif::RecoverDafifDatabaseSets(state.paths, state.DatabaseFolder());
  if (!airports || !dafif) return false;
  RemoveStaleTemporaryFiles(state.paths, state.DatabaseFolder());
  return true;
}

bool TakeFolder(platform::FolderLock& lock, const AppState& state) {
  return lock.TryAcquire(state.paths.Native(state.program_folder));
}

}  // namespace

std::string DriveFolderWrite(const AppState& state, const std::function<void()>& write) {
  platform::FolderLock lock;
  if (!TakeFolder(lock, state)) return kFolderBusy;
  Recover(state);
  write();
  return {};
}

bool RecoverAtStart(const AppState& state) {
  return DriveFolderWrite(state, [] {}).empty();
}

RunReport DriveRun(AppState& state, Ui& ui, const UpdateRun& run) {
  RunReport report;
  platform::FolderLock lock;
  if (!TakeFolder(lock, state)) {
    report.end = RunEnd::Refused;
    report.refusal = kFolderBusy;
    return report;
  }
  // A run would write over the new files of the set it could not complete.
  if (!Recover(state)) {
    report.end = RunEnd::Refused;
    report.refusal = kSetUnfinished;
    return report;
  }
  const int failures_before = state.io_failures;
  state.log.failed = false;
  state.run_refusal.clear();
  try {
    report.end = run(state, ui);
  } catch (const std::exception& e) {
    report.error = e.what();
  } catch (...) {
    report.error = "unknown error";
  }
  if (report.error) {
    report.end = RunEnd::Cancelled;
    // Undoing must not throw past the front end either: a second fault
    // leaves what could be put back.
    try {
      UndoFailedRun(state, ui);
    } catch (...) {
    }
  }
  try {
    Recover(state);
  } catch (...) {
  }
  if (report.end == RunEnd::Refused) {
    report.refusal = state.run_refusal.empty() ? std::string("the run changed nothing") : state.run_refusal;
    state.run_refusal.clear();
  }
  // The databases do not depend on the log: a run whose log alone failed
  // completed, with this warning.
  if (state.log.failed) {
    ui.Warn("The run log " + state.log.path + " could not be written");
    report.log_not_written = state.log.path;
  }
  report.io_failures = state.io_failures - failures_before;
  return report;
}

}  // namespace kvt
