#pragma once
// The update from X-Plane navigation files: the navaid, fix and airway files
// (and an MSA file, when there is one) of one folder into the VOR/NDB, fix,
// route graph, airway drawing and MSA databases, through the DAFIF tables
// and converters, with the DAFIF update's log, check points and groups.
#include <string>

#include "io/database_file.h"
#include "io/program_files.h"
#include "io/run_end.h"

namespace kvt {
struct RunLog;
class Progress;
}  // namespace kvt
namespace kvt::dafif {
struct DafifStageFlags;
struct DafifTables;
}  // namespace kvt::dafif

namespace kvt::xplane {

inline constexpr const char* kXPlaneLogName = "KVTDBMGR_XPlane.LOG";

struct XPlaneRun {
  ProgramFiles files;  // magvar.swf and the run log
  std::string folder;  // path text of the folder that holds the X-Plane files
  DatabaseOutput databases;
  dafif::DafifTables& tables;
  RunLog& log;
  Progress& ui;
  dafif::DafifStageFlags& flags;
  std::string& refusal;  // why a refused run changed nothing
};

// Every file is read before any database is written: a required file that
// is missing, of another version, truncated or not a readable gzip file
// refuses the run, and nothing is changed. Cancelled when a confirmed cancel
// cleared the flag of the running stage.
RunEnd UpdateFromXPlane(const XPlaneRun& run);

}  // namespace kvt::xplane
