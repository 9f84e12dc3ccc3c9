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
  // Databases that could not be created or written during this run; each
  // is named on the warning channel, and keeps its former version.
  int io_failures = 0;
  // Refused: why nothing was changed, in one line that names the input
  // ("1 scenery file could not be read: <path>").
  std::string refusal;
  // The run log's path when the log could not be written completely (the
  // databases are not touched by that); empty otherwise.
  std::string log_not_written;

  bool Failed() const { return error.has_value() || io_failures > 0; }
};

inline constexpr const char* kFolderBusy =
    "another update is running in this program folder; nothing started and nothing changed: try again when it has "
    "ended";
inline constexpr const char* kSetUnfinished =
    "the databases of an earlier update could not all be put in place, and still cannot; nothing is "
    "changed: try again when the Database folder can be written";

// Runs an update while holding the program folder's lock; refused with
// kFolderBusy while another process holds it. Before and after the run an
// interrupted set (the airport databases, a DAFIF group) is completed and
// stale new files are removed; a set that cannot be completed keeps its new
// files for the next start, and refuses the run (kSetUnfinished), which
// would write over them. A run that refuses hands its reason on in
// `refusal`. A run log that could not be written is a warning, not a failure
// of the databases. A run
// that throws is undone: what a confirmed Cancel undoes is undone, every
// database the run had begun and not finished stays the former one, the log
// is closed and the stage flags cleared.
RunReport DriveRun(AppState& state, Ui& ui, const UpdateRun& run);

// At start (each command, the window, the merge's opening): the same
// recovery, unless another process holds the folder; then nothing is
// touched and false returned. What a killed merge or variation grid left
// is removed with the rest.
bool RecoverAtStart(const AppState& state);

// Every other write of the program folder (the user waypoint merge, the
// variation grid) runs as the updates do: holding the program folder's
// lock, after the same recovery, which an unfinished set does not stop, as
// `write` writes none of the sets' databases. Returns why it did not run
// (kFolderBusy), with nothing touched; empty when `write` ran.
std::string DriveFolderWrite(const AppState& state, const std::function<void()>& write);

}  // namespace kvt
