#pragma once
// What the steps of one DAFIF update share: where they read and write, the
// tables, the run log, the window and the stage flags.
#include "io/database_file.h"
#include "io/program_files.h"

namespace kvt {
class OutFile;
struct RunLog;
struct StageFlags;
class Progress;
}  // namespace kvt

namespace kvt::dafif {

struct DafifTables;

struct DafifRun {
  ProgramFiles files;  // the Dafif folder, magvar.swf and the run log
  DatabaseOutput databases;
  DafifTables& tables;
  RunLog& log;
  Progress& ui;
  StageFlags& flags;
  OutFile& airspace_file;  // the new airspace.kvt while its stage runs
  // The airspace stage could not read its input and left airspace.kvt as it
  // was: a cancel has nothing to put back.
  bool& airspace_untouched;
};

}  // namespace kvt::dafif
