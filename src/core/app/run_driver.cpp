#include "app/run_driver.h"

#include <exception>

#include "app/app_state.h"
#include "app/cancel.h"
#include "io/ui.h"

namespace kvt {

namespace {

void UndoFailedRun(AppState& state, Ui& ui) {
  RunCancelActions(state);
  CloseLog(state.log);
  state.flags.ClearAll();
  ui.SetBarVisible(false);
  ui.SetStatus(" ");
  ui.SetEnabled(Button::Cancel, false);
  ui.SetEnabled(Button::Exit, true);
}

}  // namespace

RunReport DriveRun(AppState& state, Ui& ui, const UpdateRun& run) {
  RunReport report;
  const int failures_before = state.IoFailures;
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
  report.io_failures = state.IoFailures - failures_before;
  return report;
}

}  // namespace kvt
