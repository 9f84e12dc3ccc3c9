#pragma once
// Writing a new magnetic variation grid from the built-in model, shared by
// the command line and the window.
#include <string>

#include "geo/calendar_date.h"

namespace kvt {

class PathLayer;
struct AppState;

// The program folder's grid and the backup of the former one.
inline constexpr const char* kGridName = "magvar.swf";
inline constexpr const char* kGridBackupName = "magvarswf.old";

struct MagVarUpdateResult {
  bool ok = false;
  // What was done, or why nothing was written; one sentence for the user.
  std::string message;
};

// Writes the grid for `date` to the path text `target` as the databases are
// replaced (a temporary file beside it, never through a link, forced to the
// disk, one rename), so a reader sees the old or the new grid. With a backup
// name (a file beside the target), the former grid becomes that first. Dates
// outside the model's years are refused.
MagVarUpdateResult WriteMagVarGrid(const PathLayer& paths, const std::string& target, const geo::CalendarDate& date,
                                   const std::string& backup_name = {});

// The program folder's magvar.swf, the former one kept as magvarswf.old,
// written through the run driver: refused while another process holds the
// program folder's lock.
MagVarUpdateResult UpdateProgramMagVarGrid(const AppState& state, const geo::CalendarDate& date);

// Removes what a grid replacement killed before its end left in the
// program folder. Under the program folder's lock only.
void RemoveInterruptedGridFiles(const AppState& state);

// One line about a grid file: the day it is for, or that its age is unknown.
MagVarUpdateResult DescribeMagVarGrid(const PathLayer& paths, const std::string& file);

}  // namespace kvt
