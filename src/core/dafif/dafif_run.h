#pragma once
// What the steps of one DAFIF update share: where they read and write, the
// tables, the run log, the window and the stage flags.
#include <string>

#include "io/database_file.h"
#include "io/out_file.h"
#include "io/program_files.h"

namespace kvt {
class PathLayer;
struct RunLog;
class Progress;
}  // namespace kvt

namespace kvt::dafif {

struct DafifTables;

// True while a stage or group of the update is in progress; a confirmed
// cancel clears them.
struct DafifStageFlags {
  bool AirspaceInProgress = false;
  bool MsaInProgress = false;
  bool AirwayGroupInProgress = false;
  bool VorNdbGroupInProgress = false;
  bool SidStarGroupInProgress = false;

  bool Any() const {
    return AirspaceInProgress || MsaInProgress || AirwayGroupInProgress || VorNdbGroupInProgress ||
           SidStarGroupInProgress;
  }
};

// What a cancel of the DAFIF update undoes, kept while it runs.
struct DafifRunState {
  DafifStageFlags flags;
  OutFile AirspaceOutFile;  // the new airspace.kvt while its stage runs
  // The airspace stage of this run could not read its input and left
  // airspace.kvt as it was: a cancel has nothing to put back.
  bool airspace_untouched = false;

  // A confirmed cancel. In the airspace stage the former airspace.kvt stays;
  // in a later one the files of the update are closed (the log too), and its
  // group drops its new files at its next check point. The flags are cleared.
  void Undo(const PathLayer& paths, const std::string& database_folder, RunLog& log);
};

struct DafifRun {
  ProgramFiles files;  // the Dafif folder, magvar.swf and the run log
  DatabaseOutput databases;
  DafifTables& tables;
  RunLog& log;
  Progress& ui;
  DafifStageFlags& flags;
  OutFile& airspace_file;  // the new airspace.kvt while its stage runs
  // The airspace stage could not read its input and left airspace.kvt as it
  // was: a cancel has nothing to put back.
  bool& airspace_untouched;
};

}  // namespace kvt::dafif
