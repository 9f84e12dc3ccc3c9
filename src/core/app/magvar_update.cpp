#include "app/magvar_update.h"

#include <filesystem>
#include <fstream>

#include "app/app_state.h"
#include "geo/mag_var_grid_file.h"
#include "geo/wmm_coefficients.h"
#include "io/path_layer.h"
#include "io/platform/file_ops.h"

namespace fs = std::filesystem;

namespace kvt {

MagVarUpdateResult WriteMagVarGrid(const PathLayer& paths, const std::string& target, const geo::CalendarDate& date,
                                   const std::string& backup) {
  const geo::WmmModel& model = geo::BuiltInWmm();
  const geo::CalendarDate first = geo::ModelFirstDay(model), last = geo::ModelLastDay(model);
  if (!geo::IsValidDate(date) || date < first || date > last)
    return {false, "the date " + geo::FormatIsoDate(date) + " is outside the years of the magnetic model " +
                       model.name + ", " + geo::FormatIsoDate(first) + " to " + geo::FormatIsoDate(last)};

  std::vector<std::uint8_t> bytes = geo::BuildMagVarGrid(model, date);
  fs::path final_path = paths.Native(target);
  fs::path temp_path = final_path;
  temp_path += ".new";
  std::error_code ec;
  {
    std::ofstream out(temp_path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) {
      fs::remove(temp_path, ec);
      return {false, "cannot write " + temp_path.string()};
    }
  }
  bool backed_up = false;
  if (!backup.empty() && fs::is_regular_file(final_path, ec)) {
    // Copied beside it, then renamed over the older backup: copying over an
    // existing file fails on some systems.
    fs::path staged = paths.Native(backup);
    staged += ".new";
    fs::remove(staged, ec);
    fs::copy_file(final_path, staged, ec);
    if (ec || platform::RenameReplacing(staged, paths.Native(backup), paths.faults()) != platform::FileOutcome::Done) {
      std::error_code ignored;
      fs::remove(staged, ignored);
      fs::remove(temp_path, ec);
      return {false, "cannot keep the former grid as " + paths.Native(backup).string()};
    }
    backed_up = true;
  }
  fs::rename(temp_path, final_path, ec);
  if (ec) {
    std::error_code ignored;
    fs::remove(temp_path, ignored);
    return {false, "cannot replace " + final_path.string() + ": " + ec.message()};
  }
  std::string message =
      "variation grid for " + geo::FormatIsoDate(date) + " (" + model.name + ") written to " + final_path.string();
  if (backed_up) message += "; the former one kept as " + paths.Native(backup).filename().string();
  return {true, message};
}

MagVarUpdateResult UpdateProgramMagVarGrid(const AppState& state, const geo::CalendarDate& date) {
  return WriteMagVarGrid(state.paths, state.ProgramFile("magvar.swf"), date, state.ProgramFile("magvarswf.old"));
}

MagVarUpdateResult DescribeMagVarGrid(const PathLayer& paths, const std::string& file) {
  auto bytes = paths.ReadAll(file);
  if (!bytes) return {false, "cannot read " + file};
  std::string line = file + ": ";
  if (auto date = geo::MagVarHeaderDate(*bytes))
    line += "variation grid for " + geo::FormatIsoDate(*date);
  else
    line += "variation grid of unknown age";
  if (bytes->size() != geo::kMagVarGridBytes)
    line +=
        " (" + std::to_string(bytes->size()) + " bytes; a full grid has " + std::to_string(geo::kMagVarGridBytes) + ")";
  return {true, line};
}

}  // namespace kvt
