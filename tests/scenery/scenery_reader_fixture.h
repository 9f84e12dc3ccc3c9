#pragma once
// A program folder with the run log and the three databases the reader
// writes open, and a way to hand it built BGL files.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "io/database_swap.h"
#include "io/run_log.h"
#include "scenery/bgl/bgl_reader.h"
#include "scenery/kvt/airport_databases.h"
#include "support/bgl_builder.h"
#include "support/recording_ui.h"
#include "support/run_parts.h"
#include "support/temp_folder.h"

namespace kvt::test {

class SceneryReaderTest : public ::testing::Test {
 protected:
  SceneryReaderTest() {
    state.program_folder = tmp.str();
    std::filesystem::create_directories(tmp / "Database");
    OpenLogFile(state.log, state.paths, state.ProgramFile(kAirportLogName));
    state.scenery.ResetForRun();
    BackupAndOpenAirportDatabases(state.airport_run.dbs, state.paths, state.Folder());
  }

  int Read(const Bytes& bytes, const std::string& name = "TEST.BGL", std::int32_t area = 1, bool stock = false) {
    scenery::BglFileInfo info{name, area, stock};
    return scenery::ReadBglSections(state.scenery, state.airport_run.dbs, state.log, ui, info, "/scenery/" + name,
                                    bytes);
  }
  int Read(const BglFileDesc& file, const std::string& name = "TEST.BGL", std::int32_t area = 1, bool stock = false) {
    return Read(BuildBgl(file), name, area, stock);
  }

  // Log lines after the first (the program's banner); closes the log.
  std::vector<std::string> LogLines() {
    CloseLog(state.log);
    auto lines = ReadLines(tmp / kAirportLogName);
    if (!lines.empty()) lines.erase(lines.begin());
    return lines;
  }

  // The bytes written to one new database (under its temporary name until
  // the run puts the set in place); closes the databases.
  std::string Database(AirportDb db) {
    state.airport_run.dbs.CloseAll();
    return ReadFile(tmp / "Database" / TemporaryName(kAirportDbNames[db].file));
  }

  scenery::SceneryTables& tables() { return state.scenery; }

  TempFolder tmp;
  AirportRunParts state;
  RecordingUi ui;
};

}  // namespace kvt::test
