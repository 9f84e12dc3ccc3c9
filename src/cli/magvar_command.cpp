#include <fmt/core.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "app/app_state.h"
#include "app/magvar_update.h"
#include "commands.h"
#include "geo/calendar_date.h"
#include "geo/mag_var_grid_file.h"
#include "geo/wmm_coefficients.h"
#include "io/platform/console.h"

namespace kvt::cli {

int CheckMagVarDate(const MagVarOptions& options) {
  if (options.date.empty()) return kExitOk;
  auto parsed = geo::ParseIsoDate(options.date);
  if (!parsed) {
    fmt::print(stderr, "kvtdb: not a date of the form YYYY-MM-DD: {}\n", options.date);
    return kExitUsage;
  }
  const geo::WmmModel& model = geo::BuiltInWmm();
  const geo::CalendarDate first = geo::ModelFirstDay(model), last = geo::ModelLastDay(model);
  if (*parsed < first || *parsed > last) {
    fmt::print(stderr, "kvtdb: the date {} is outside the years of the magnetic model {}, {} to {}\n", options.date,
               model.name, geo::FormatIsoDate(first), geo::FormatIsoDate(last));
    return kExitFailed;
  }
  return kExitOk;
}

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
      return kExitUsage;
    }
    date = *parsed;
  }
  if (options.out == "-") {
    if (int status = CheckMagVarDate(options); status != kExitOk) return status;
    const std::vector<std::uint8_t> grid = geo::BuildMagVarGrid(geo::BuiltInWmm(), date);
    platform::SetBinaryOutput(stdout);
    if (std::fwrite(grid.data(), 1, grid.size(), stdout) != grid.size() || std::fflush(stdout) != 0) {
      fmt::print(stderr, "kvtdb: standard output cannot be written\n");
      return kExitFailed;
    }
    return kExitOk;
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
