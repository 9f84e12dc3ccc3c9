#include "app/app_state.h"

#include "io/platform/file_ops.h"

namespace kvt {

bool EnsureDatabaseFolder(AppState& state) {
  std::string folder = state.ProgramFile("Database");
  if (!state.paths.FolderExists(folder)) state.paths.CreateFolder(folder);
  if (!state.paths.FolderExists(folder)) return false;
  return platform::CanWriteInFolder(state.paths.Native(folder));
}

}  // namespace kvt
