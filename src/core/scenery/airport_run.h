#pragma once
// What one airport update works on, handed in by the application.
#include <string>

#include "io/program_folder.h"
#include "scenery/kvt/airport_databases.h"

namespace kvt {
class PathLayer;
struct RunLog;
}  // namespace kvt

namespace kvt::scenery {

struct SceneryTables;

// What a cancel of the airport update puts back, kept while it runs.
struct AirportRunState {
  bool AirportInProgress = false;  // a confirmed cancel clears it
  AirportDatabases dbs;

  // A confirmed cancel: the former databases back in place, the flag cleared.
  void Undo(const PathLayer& paths, const ProgramFolder& folder);
};

struct AirportRun {
  const PathLayer& paths;
  ProgramFolder folder;      // holds the Database folder and the log
  std::string FSPath;        // simulator folder, ends in "/"
  std::string StockScenery;  // upper-case text that names the stock areas' folders
  AirportRunState& state;    // its flag, which a confirmed cancel clears, and its databases
  RunLog& log;
  SceneryTables& tables;
  int& IoFailures;  // raised per database that could not be created or written
  // Set when the run refuses and changes nothing: why, in one line that
  // names the input ("1 scenery file could not be read: <path>").
  std::string& refusal;
};

}  // namespace kvt::scenery
