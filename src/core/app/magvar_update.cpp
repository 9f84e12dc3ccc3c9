#include "app/magvar_update.h"

#include <filesystem>

#include "app/app_state.h"
#include "app/run_driver.h"
#include "geo/mag_var_grid_file.h"
#include "geo/wmm_coefficients.h"
#include "io/database_swap.h"
#include "io/path_layer.h"

namespace fs = std::filesystem;

namespace kvt {

MagVarUpdateResult WriteMagVarGrid(const PathLayer& paths, const std::string& target, const geo::CalendarDate& date,
                                   const std::string& backup_name) {
  const geo::WmmModel& model = geo::BuiltInWmm();
  const geo::CalendarDate first = geo::ModelFirstDay(model), last = geo::ModelLastDay(model);
  if (!geo::IsValidDate(date) || date < first || date > last)
    return {false, "the date " + geo::FormatIsoDate(date) + " is outside the years of the magnetic model " +
                       model.name + ", " + geo::FormatIsoDate(first) + " to " + geo::FormatIsoDate(last)};

  const std::vector<std::uint8_t> bytes = geo::BuildMagVarGrid(model, date);
  // The folder and the name of the target: the replacement works in the folder.
  const std::size_t cut = target.find_last_of("/\\");
  const std::string folder = cut == std::string::npos ? std::string("./") : target.substr(0, cut + 1);
  const std::string name = cut == std::string::npos ? target : target.substr(cut + 1);
  const fs::path final_path = paths.Native(target);
  bool backed_up = false;
  if (!backup_name.empty()) {
    std::error_code ec;
    backed_up = fs::is_regular_file(final_path, ec);
  }
  switch (ReplaceWholeFile(paths, folder, name, {bytes}, backup_name)) {
    case ReplaceOutcome::Done:
      break;
    case ReplaceOutcome::NotSynced:
      return {false, "the grid is in place as " + final_path.string() +
                         ", but its folder could not be forced to the disk: it may be lost if the system stops now"};
    case ReplaceOutcome::HeldOpen:
      return {false, "cannot replace " + final_path.string() + ": another program has it open"};
    case ReplaceOutcome::Failed:
      return {false, "cannot write " + final_path.string() +
                         (backup_name.empty() ? std::string() : " or keep the former grid as " + backup_name) +
                         "; the former one is unchanged"};
  }
  std::string message =
      "variation grid for " + geo::FormatIsoDate(date) + " (" + model.name + ") written to " + final_path.string();
  if (backed_up) message += "; the former one kept as " + backup_name;
  return {true, message};
}

MagVarUpdateResult UpdateProgramMagVarGrid(const AppState& state, const geo::CalendarDate& date) {
  MagVarUpdateResult result;
  const std::string refusal = DriveFolderWrite(
      state, [&] { result = WriteMagVarGrid(state.paths, state.ProgramFile(kGridName), date, kGridBackupName); });
  if (!refusal.empty()) return {false, refusal + "; the variation grid is unchanged"};
  return result;
}

void RemoveInterruptedGridFiles(const AppState& state) {
  // The replacement's own temporary file and the backup it stages; the
  // settings file's, beside them, are another writer's.
  const std::string folder = state.ProgramFile("");
  for (const std::string& pattern : {std::string(kGridName) + ".*.partial", TemporaryName(kGridBackupName)})
    for (const std::string& name : state.paths.ListFiles(folder, pattern)) state.paths.Remove(folder + name);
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
