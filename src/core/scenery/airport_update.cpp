#include "scenery/airport_update.h"

#include <string>

#include "io/path_layer.h"
#include "io/run_log.h"
#include "io/stage_flags.h"
#include "io/text.h"
#include "io/ui.h"
#include "scenery/bgl/bgl_reader.h"
#include "scenery/double_airports.h"
#include "scenery/illegal_state.h"
#include "scenery/ils_assignment.h"
#include "scenery/ils_doubles.h"
#include "scenery/kvt/airport_databases.h"
#include "scenery/kvt/airport_writer.h"
#include "scenery/region_tables.h"
#include "scenery/scenery_library.h"

namespace kvt::scenery {

namespace {

constexpr const char* kExclamations = "!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!";

void ShowReading(Ui& ui, const std::string& title, const std::string& file) {
  ui.SetStatus(title + "\r" + " ... reading:  " + file);
}

// A run that read no scenery file would replace the databases with empty
// ones, one that could not read a file with databases short of its
// airports: it changes nothing instead and says why.
RunEnd RefuseRun(AirportRun& run, Ui& ui, const std::string& why) {
  RestoreAirportDatabases(run.dbs, run.paths, run.folder);
  ++run.IoFailures;
  ui.Warn(why + ": the airport databases are left as they were");
  CloseLog(run.log);
  run.flags.AirportInProgress = false;
  ui.SetStatus(" ");
  ui.SetEnabled(Button::Cancel, false);
  ui.SetEnabled(Button::Exit, true);
  return RunEnd::Completed;
}

RunEnd StopAfterCancel(RunLog& log, Ui& ui) {
  ui.SetStatus(" ");
  ui.SetEnabled(Button::Exit, true);
  CloseLog(log);
  return RunEnd::Cancelled;
}

}  // namespace

bool ReadBglFile(AirportRun& run, Ui& ui, const std::string& path, const std::string& file_name,
                 std::int32_t area_number, bool is_stock_area, ByteBuffer& bytes) {
  if (!run.paths.ReadInto(path, bytes)) {
    ui.Warn("Cannot read " + path);
    return false;
  }
  BglFileInfo info{file_name, area_number, is_stock_area};
  if (ReadBglSections(run.tables, run.dbs, run.log, ui, info, path, bytes) == 0) {
    WriteLog(run.log, path);
    WriteLog(run.log, "");
  }
  return true;
}

RunEnd RunAirportUpdate(AirportRun& run, Ui& ui) {
  SceneryTables& t = run.tables;
  AirportDatabases& dbs = run.dbs;
  OpenLogFile(run.log, run.paths, run.folder.File(kAirportLogName));
  run.flags.AirportInProgress = true;
  ui.SetStatus("Searching for *.bgl files!");
  ui.SetEnabled(Button::Cancel, true);
  ui.SetEnabled(Button::Exit, false);
  AreaList areas = ReadSceneryCfg(run.paths, run.FSPath, run.log, ui);
  t.ResetForRun();
  BackupAndOpenAirportDatabases(dbs, run.paths, run.folder);
  // The nine are one set: one that cannot be written keeps all former ones.
  bool whole_set = true;
  for (int db = 0; db < kAirportDbCount; ++db) {
    if (dbs.files[db].IsOpen()) continue;
    ++run.IoFailures;
    whole_set = false;
    ui.Warn(std::string("Cannot create ") + run.folder.DatabaseFile(kAirportDbNames[db].file));
  }
  ui.SetBarVisible(true);

  int files_read = 0;
  ByteBuffer bytes;
  int files_unreadable = 0;
  for (int i = areas.AreaCount - 1; i >= 0; --i) {
    ui.SetBar(BarPercent(100.0 - 100.0 * i / areas.AreaCount));
    const std::string& folder = areas.AreaFolders[static_cast<std::size_t>(i)];
    if (folder.empty()) continue;
    const std::string& title = areas.AreaTitles[static_cast<std::size_t>(i)];
    if (!run.paths.FolderExists(folder)) {
      ui.Warn("Scenery area folder not found: " + folder);
      continue;
    }
    bool stock = ContainsIgnoreCase(UpperCase(folder), run.StockScenery);
    std::vector<std::string> files = run.paths.ListFiles(folder, "*.bgl");
    for (std::size_t k = 0; k < files.size(); ++k) {
      ShowReading(ui, title, files[k]);
      if (k > 0) {
        ui.Yield();
        if (!run.flags.AirportInProgress) return StopAfterCancel(run.log, ui);
      }
      if (ReadBglFile(run, ui, folder + files[k], files[k], i + 1, stock, bytes))
        ++files_read;
      else
        ++files_unreadable;
    }
  }
  if (files_unreadable > 0)
    return RefuseRun(run, ui,
                     std::to_string(files_unreadable) + (files_unreadable == 1 ? " scenery file" : " scenery files") +
                         " of the scenery library could not be read");
  if (files_read == 0) return RefuseRun(run, ui, "No scenery file could be read from the scenery library");
  // A library without a single airport is a wrong or fresh simulator folder, not an empty world.
  if (t.AirportTable.empty()) return RefuseRun(run, ui, "No airport was found in the scenery library of " + run.FSPath);

  AssignIls2Airport(t, dbs[kIls], ui);
  WriteLog(run.log, "AssignIls2Airport successfull");
  RemoveIllegalState(t, ui);
  WriteLog(run.log, "RemoveIllegalState successfull");
  Check4ILSDoubles(t, ui);
  WriteLog(run.log, "Check4ILSDoubles successfull");
  if (!t.DoubleAirports.empty()) {
    MergeDoubleAirports(t, ui);
    WriteLog(run.log, kExclamations);
    for (const std::string& icao : t.DoubleAirports)
      WriteLog(run.log, "Double AFCAD Airport: " + std::string(Trim(icao)) + " found!!!");
    WriteLog(run.log, kExclamations);
  }
  WriteAirports2File(t, dbs[kAirport], ui);
  WriteLog(run.log, "WriteAirports2File successfull");
  FillRegionTable(t, dbs[kRegion], ui);
  WriteLog(run.log, "FillRegionTable successfull");
  FillCountryTable(t, dbs[kCountry], ui);
  WriteLog(run.log, "FillCountryTable successfull");
  FillStateTable(t, dbs[kState], ui);
  WriteLog(run.log, "FillStateTable successfull");
  FillCityTable(t, dbs[kCity], ui);
  WriteLog(run.log, "FillCityTable successfull");

  static constexpr AirportDb kCloseOrder[] = {kTaxi, kPoly, kMarker, kRegion, kState, kCountry, kCity, kAirport, kIls};
  for (AirportDb db : kCloseOrder) {
    if (dbs[db].IsOpen() && !dbs[db].Close()) {
      ++run.IoFailures;
      whole_set = false;
      ui.Warn("Could not write " + run.folder.DatabaseFile(kAirportDbNames[db].file));
    }
  }
  if (!whole_set) {
    RestoreAirportDatabases(dbs, run.paths, run.folder);
    ui.Warn("The former airport databases are kept");
  } else {
    switch (ReplaceAirportDatabases(dbs, run.paths, run.folder)) {
      case SetOutcome::Replaced:
        break;
      case SetOutcome::FormerKept:
        ++run.IoFailures;
        ui.Warn("The new airport databases could not be put in place in " + run.folder.DatabaseFolder() +
                ": the former ones are kept");
        break;
      case SetOutcome::Unfinished:
        ++run.IoFailures;
        ui.Warn("Putting the new airport databases in place in " + run.folder.DatabaseFolder() +
                " stopped midway: the next start completes it");
        break;
    }
  }
  CloseLog(run.log);
  run.flags.AirportInProgress = false;
  dbs.BackedUp = false;
  ui.SetStatus("Finished!");
  ui.SetEnabled(Button::Cancel, false);
  ui.SetEnabled(Button::Exit, true);
  ui.SetEnabled(Button::World, false);
  return RunEnd::Completed;
}

}  // namespace kvt::scenery
