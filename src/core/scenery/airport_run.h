#pragma once
// What one airport update works on, handed in by the application.
#include <string>

#include "io/program_folder.h"

namespace kvt {
class PathLayer;
struct StageFlags;
struct RunLog;
struct AirportDatabases;
}  // namespace kvt

namespace kvt::scenery {

struct SceneryTables;

struct AirportRun {
  const PathLayer& paths;
  ProgramFolder folder;      // holds the Database folder and the log
  std::string FSPath;        // simulator folder, ends in "/"
  std::string StockScenery;  // upper-case text that names the stock areas' folders
  StageFlags& flags;         // AirportInProgress; a confirmed cancel clears it
  RunLog& log;
  AirportDatabases& dbs;
  SceneryTables& tables;
  int& IoFailures;  // raised per database that could not be created or written
  // Set when the run refuses and changes nothing: why, in one line that
  // names the input ("1 scenery file could not be read: <path>").
  std::string& refusal;
};

}  // namespace kvt::scenery
