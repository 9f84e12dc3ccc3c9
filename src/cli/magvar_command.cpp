#include <fmt/core.h>

#include <string>

#include "app/app_state.h"
#include "app/magvar_update.h"
#include "commands.h"
#include "geo/calendar_date.h"

namespace kvt::cli {

int RunMagVar(const AppState& state, const MagVarOptions& options, bool quiet) {
  if (!options.info_file.empty()) {
    MagVarUpdateResult info = DescribeMagVarGrid(state.paths, options.info_file);
    if (!info.ok) {
      fmt::print(stderr, "kvtdb: {}\n", info.message);
      return kExitFailed;
    }
    fmt::print("{}\n", info.message);
    return kExitOk;
  }
  geo::CalendarDate date = geo::Today();
  if (!options.date.empty()) {
    auto parsed = geo::ParseIsoDate(options.date);
    if (!parsed) {
      fmt::print(stderr, "kvtdb: not a date of the form YYYY-MM-DD: {}\n", options.date);
      return kExitFailed;
    }
    date = *parsed;
  }
  MagVarUpdateResult r =
      options.out.empty() ? UpdateProgramMagVarGrid(state, date) : WriteMagVarGrid(state.paths, options.out, date);
  if (!r.ok) {
    fmt::print(stderr, "kvtdb: {}\n", r.message);
    return kExitFailed;
  }
  if (!quiet) fmt::print(stderr, "{}\n", r.message);
  return kExitOk;
}

}  // namespace kvt::cli
