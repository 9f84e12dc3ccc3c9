#include "scenery/airport_update.h"

#include <string>

#include "app/app_state.h"
#include "io/run_log.h"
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

RunEnd StopAfterCancel(AppState& state, Ui& ui) {
  ui.SetStatus(" ");
  ui.SetEnabled(Button::Exit, true);
  CloseLog(state);
  return RunEnd::Cancelled;
}

}  // namespace

void ReadBglFile(AppState& state, Ui& ui, const std::string& path, const std::string& file_name,
                 std::int32_t area_number, bool is_stock_area) {
  auto bytes = state.paths.ReadAll(path);
  if (!bytes) {
    ui.Warn("Cannot read " + path);
    return;
  }
  BglFileInfo info{file_name, area_number, is_stock_area};
  if (ReadBglSections(state, ui, info, path, *bytes) == 0) {
    WriteLog(state, path);
    WriteLog(state, "");
  }
}

RunEnd RunAirportUpdate(AppState& state, Ui& ui) {
  OpenLogFile(state, kAirportLogName);
  state.flags.AirportInProgress = true;
  ui.SetStatus("Searching for *.bgl files!");
  ui.SetEnabled(Button::Cancel, true);
  ui.SetEnabled(Button::Exit, false);
  AreaList areas = ReadSceneryCfg(state, ui);
  BackupAndOpenAirportDatabases(state);
  for (int db = 0; db < kAirportDbCount; ++db) {
    if (state.airport_dbs.files[db].IsOpen()) continue;
    ++state.IoFailures;
    ui.Warn(std::string("Cannot create ") + state.DatabaseFile(kAirportDbNames[db].file));
  }
  ui.SetBarVisible(true);

  for (int i = areas.AreaCount - 1; i >= 0; --i) {
    ui.SetBar(BarPercent(100.0 - 100.0 * i / areas.AreaCount));
    const std::string& folder = areas.AreaFolders[static_cast<std::size_t>(i)];
    if (folder.empty()) continue;
    const std::string& title = areas.AreaTitles[static_cast<std::size_t>(i)];
    if (!state.paths.FolderExists(folder)) {
      ui.Warn("Scenery area folder not found: " + folder);
      continue;
    }
    bool stock = ContainsIgnoreCase(UpperCase(folder), state.settings.StockScenery);
    std::vector<std::string> files = state.paths.ListFiles(folder, "*.bgl");
    for (std::size_t k = 0; k < files.size(); ++k) {
      ShowReading(ui, title, files[k]);
      if (k > 0) {
        ui.Yield();
        if (!state.flags.AirportInProgress) return StopAfterCancel(state, ui);
      }
      ReadBglFile(state, ui, folder + files[k], files[k], i + 1, stock);
    }
  }

  AssignIls2Airport(state, ui);
  WriteLog(state, "AssignIls2Airport successfull");
  RemoveIllegalState(state, ui);
  WriteLog(state, "RemoveIllegalState successfull");
  Check4ILSDoubles(state, ui);
  WriteLog(state, "Check4ILSDoubles successfull");
  if (!state.scenery.DoubleAirports.empty()) {
    MergeDoubleAirports(state, ui);
    WriteLog(state, kExclamations);
    for (const std::string& icao : state.scenery.DoubleAirports)
      WriteLog(state, "Double AFCAD Airport: " + std::string(Trim(icao)) + " found!!!");
    WriteLog(state, kExclamations);
  }
  WriteAirports2File(state, ui);
  WriteLog(state, "WriteAirports2File successfull");
  FillRegionTable(state, ui);
  WriteLog(state, "FillRegionTable successfull");
  FillCountryTable(state, ui);
  WriteLog(state, "FillCountryTable successfull");
  FillStateTable(state, ui);
  WriteLog(state, "FillStateTable successfull");
  FillCityTable(state, ui);
  WriteLog(state, "FillCityTable successfull");

  static constexpr AirportDb kCloseOrder[] = {kTaxi, kPoly, kMarker, kRegion, kState, kCountry, kCity, kAirport, kIls};
  for (AirportDb db : kCloseOrder) {
    if (state.airport_dbs[db].IsOpen() && !state.airport_dbs[db].Close()) {
      ++state.IoFailures;
      ui.Warn("Could not write " + state.DatabaseFile(kAirportDbNames[db].file));
    }
  }
  CloseLog(state);
  state.flags.AirportInProgress = false;
  ui.SetStatus("Finished!");
  ui.SetEnabled(Button::Cancel, false);
  ui.SetEnabled(Button::Exit, true);
  ui.SetEnabled(Button::World, false);
  return RunEnd::Completed;
}

}  // namespace kvt::scenery
