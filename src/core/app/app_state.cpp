#include "app/app_state.h"

#include <unistd.h>

namespace kvt {

bool EnsureDatabaseFolder(AppState& state) {
  std::string folder = state.ProgramFile("Database");
  if (!state.paths.FolderExists(folder)) state.paths.CreateFolder(folder);
  if (!state.paths.FolderExists(folder)) return false;
  return access(state.paths.Native(folder).c_str(), W_OK | X_OK) == 0;
}

}  // namespace kvt
