#include "scenery/kvt/airport_databases.h"

#include "io/path_layer.h"
#include "io/program_folder.h"

namespace kvt {

void AirportDatabases::CloseAll() {
  for (auto& f : files) f.Close();
}

void BackupAndOpenAirportDatabases(AirportDatabases& dbs, const PathLayer& paths, const ProgramFolder& folder) {
  dbs.BackedUp = true;
  for (int i = 0; i < kAirportDbCount; ++i) {
    std::string file = folder.DatabaseFile(kAirportDbNames[i].file);
    std::string backup = folder.DatabaseFile(kAirportDbNames[i].backup);
    paths.Remove(backup);
    paths.Rename(file, backup);
    dbs.files[i].Create(paths.Native(file));
    if (i == kTaxi) dbs.TaxiCount = 0;
    if (i == kPoly) dbs.PolyCount = 0;
    if (i == kMarker) dbs.MarkerCount = 0;
  }
}

void RestoreAirportDatabases(AirportDatabases& dbs, const PathLayer& paths, const ProgramFolder& folder) {
  static constexpr AirportDb kCloseOrder[] = {kTaxi, kPoly, kMarker, kRegion, kState, kCountry, kCity, kAirport, kIls};
  static constexpr AirportDb kRenameOrder[] = {kPoly, kTaxi, kMarker, kRegion, kState, kCountry, kCity, kAirport, kIls};
  for (AirportDb db : kCloseOrder) dbs[db].Close();
  if (!dbs.BackedUp) return;
  dbs.BackedUp = false;
  for (AirportDb db : kCloseOrder) paths.Remove(folder.DatabaseFile(kAirportDbNames[db].file));
  for (AirportDb db : kRenameOrder)
    paths.Rename(folder.DatabaseFile(kAirportDbNames[db].backup), folder.DatabaseFile(kAirportDbNames[db].file));
}

}  // namespace kvt
