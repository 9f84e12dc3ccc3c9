#pragma once
// The one way both front ends run an update: the run, its guard, and the
// report of how it ended.
#include <functional>
#include <optional>
#include <string>

#include "io/run_end.h"

namespace kvt {

struct AppState;
class Ui;

using UpdateRun = std::function<RunEnd(AppState&, Ui&)>;

struct RunReport {
  RunEnd end = RunEnd::Completed;
  // What stopped the run when it threw; the former databases are back then.
  std::optional<std::string> error;
  // Databases that could not be created or written during this run.
  int io_failures = 0;

  bool Failed() const { return error.has_value() || io_failures > 0; }
};

// Runs an update. A run that throws is undone: what a confirmed Cancel
// undoes is undone, every database the run had begun and not finished is put
// back, the log is closed and the stage flags cleared.
RunReport DriveRun(AppState& state, Ui& ui, const UpdateRun& run);

}  // namespace kvt
