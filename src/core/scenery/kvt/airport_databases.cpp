#include "scenery/kvt/airport_databases.h"

#include "app/app_state.h"

namespace kvt {

void AirportDatabases::CloseAll() {
  for (auto& f : files) f.Close();
}

void BackupAndOpenAirportDatabases(AppState& state) {
  state.scenery.ResetForRun();
  AirportDatabases& dbs = state.airport_dbs;
  for (int i = 0; i < kAirportDbCount; ++i) {
    std::string file = state.DatabaseFile(kAirportDbNames[i].file);
    std::string backup = state.DatabaseFile(kAirportDbNames[i].backup);
    state.paths.Remove(backup);
    state.paths.Rename(file, backup);
    dbs.files[i].Create(state.paths.Native(file));
    if (i == kTaxi) dbs.TaxiCount = 0;
    if (i == kPoly) dbs.PolyCount = 0;
    if (i == kMarker) dbs.MarkerCount = 0;
  }
}

void RestoreAirportDatabases(AppState& state) {
  static constexpr AirportDb kCloseOrder[] = {kTaxi, kPoly, kMarker, kRegion, kState, kCountry, kCity, kAirport, kIls};
  static constexpr AirportDb kRenameOrder[] = {kPoly, kTaxi, kMarker, kRegion, kState, kCountry, kCity, kAirport, kIls};
  for (AirportDb db : kCloseOrder) state.airport_dbs[db].Close();
  for (AirportDb db : kCloseOrder) state.paths.Remove(state.DatabaseFile(kAirportDbNames[db].file));
  for (AirportDb db : kRenameOrder)
    state.paths.Rename(state.DatabaseFile(kAirportDbNames[db].backup), state.DatabaseFile(kAirportDbNames[db].file));
  state.flags.AirportInProgress = false;
}

void RestoreAirspaceDatabase(AppState& state) {
  state.AirspaceOutFile.Close();
  if (!state.AirspaceUntouched) {
    state.paths.Remove(state.DatabaseFile("airspace.kvt"));
    state.paths.Rename(state.DatabaseFile("airspacekvt.old"), state.DatabaseFile("airspace.kvt"));
  }
  state.flags.AirspaceInProgress = false;
}

void CloseAllFiles(AppState& state, bool& flag) {
  state.airport_dbs.CloseAll();
  state.AirspaceOutFile.Close();
  CloseLog(state.log);
  flag = false;
}

}  // namespace kvt
