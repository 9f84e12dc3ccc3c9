#include "app/program_folder_start.h"

#include "app/app_state.h"
#include "io/platform/program_location.h"

namespace kvt {

InstallLayout BuiltInstallLayout() { return {KVT_SHARE_FROM_BIN, {KVT_INSTALLED_DATA, KVT_PACKAGED_DATA}}; }

ProgramFolderStart ChooseStartFolder(const ProgramFolderInputs& in, const InstallLayout& layout) {
  return {ChooseProgramFolder(in), InstalledDataFolder(in.executable_folder, layout.share_from_bin, layout.installed)};
}

ProgramFolderStart ChooseProcessStartFolder(const std::string& home_option) {
  // The system's answer, not a toolkit's guess from the working folder or
  // argv[0]: both programs must land in the same folder.
  return ChooseStartFolder(ProcessProgramFolderInputs(home_option, platform::ExecutableFolder()), BuiltInstallLayout());
}

std::string EnterProgramFolder(AppState& state, const ProgramFolderStart& start) {
  if (std::string error = PrepareProgramFolder(start.choice, start.share_folder); !error.empty()) return error;
  state.program_folder = start.choice.folder;
  return {};
}

}  // namespace kvt
