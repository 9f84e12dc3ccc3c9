#include "app/app_state.h"

#include "io/platform/file_ops.h"

namespace kvt {

std::string PrepareDatabaseFolder(AppState& state) {
  std::string folder = state.ProgramFile("Database");
  if (state.paths.FileExists(folder)) return folder + " is a file, not a folder";
  if (!state.paths.FolderExists(folder)) state.paths.CreateFolder(folder);
  if (!state.paths.FolderExists(folder)) return "the Database folder " + folder + " cannot be created";
  if (!platform::CanWriteInFolder(state.paths.Native(folder)))
    return "the Database folder " + folder + " cannot be written to";
  return {};
}

}  // namespace kvt
