#pragma once
// The plain-text run log beside the program: CR LF lines, recreated per run.
#include <string>
#include <string_view>

#include "io/out_file.h"

namespace kvt {

class PathLayer;

inline constexpr const char* kAirportLogName = "KVTDBMGR_Airport.LOG";
inline constexpr const char* kDafifLogName = "KVTDBMGR_Dafif.LOG";

struct RunLog {
  OutFile file;
  std::string path;     // of the log this run writes
  bool failed = false;  // it could not be created or not every line could be written
  std::string line;     // the line being written, kept for its room
  bool IsOpen() const { return file.IsOpen(); }
};

// "Database Manager for Korvanta 7.73 (Build: 191106) " + date + " " + time,
// in the locale's short date and long time formats.
std::string LogFirstLine();

// Deletes and recreates the log at `path`, writes its first line, keeps it
// open. A log that cannot be created leaves the run without one, and failed.
void OpenLogFile(RunLog& log, const PathLayer& paths, const std::string& path);
void WriteLog(RunLog& log, std::string_view text);
void CloseLog(RunLog& log);

}  // namespace kvt
