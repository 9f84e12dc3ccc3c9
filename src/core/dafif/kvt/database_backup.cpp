#include "dafif/kvt/database_backup.h"

#include "app/app_state.h"
#include "scenery/kvt/airport_databases.h"

namespace kvt::dafif {

bool BackupDatabase(const AppState& state, std::string_view database_name) {
  std::string file = state.DatabaseFile(database_name);
  std::string backup = state.DatabaseFile(BackupName(database_name));
  if (state.paths.FileExists(backup) && !state.paths.Remove(backup)) return false;
  if (state.paths.FileExists(file) && !state.paths.Rename(file, backup)) return false;
  return true;
}

}  // namespace kvt::dafif
