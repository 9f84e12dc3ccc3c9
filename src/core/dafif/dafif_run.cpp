#include "dafif/dafif_run.h"

#include "dafif/kvt/dafif_database_names.h"
#include "io/run_log.h"

namespace kvt::dafif {

void DafifRunState::Undo(const PathLayer& paths, const std::string& database_folder, RunLog& log) {
  if (flags.AirspaceInProgress) {
    if (airspace_untouched)
      AirspaceOutFile.Close();
    else
      UndoStageDatabase(paths, database_folder, kAirspaceDatabase, AirspaceOutFile);
    flags.AirspaceInProgress = false;
  }
  DafifStageFlags& f = flags;
  if (f.MsaInProgress || f.AirwayGroupInProgress || f.SidStarGroupInProgress || f.VorNdbGroupInProgress) {
    if (AirspaceOutFile.IsOpen()) UndoStageDatabase(paths, database_folder, kAirspaceDatabase, AirspaceOutFile);
    CloseLog(log);
    f.MsaInProgress = f.AirwayGroupInProgress = f.SidStarGroupInProgress = f.VorNdbGroupInProgress = false;
  }
}

}  // namespace kvt::dafif
