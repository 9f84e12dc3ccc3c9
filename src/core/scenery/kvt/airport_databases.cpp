#include "scenery/kvt/airport_databases.h"

#include "io/database_swap.h"
#include "io/path_layer.h"
#include "io/program_folder.h"

namespace kvt {

namespace {

// Records the nine being put in place; its name ends in neither ".kvt" nor ".old".
constexpr std::string_view kAirportJournal = "airport.journal";

std::vector<std::string> AirportDbFiles() {
  std::vector<std::string> names;
  for (const AirportDbName& n : kAirportDbNames) names.emplace_back(n.file);
  return names;
}

}  // namespace

void AirportDatabases::CloseAll() {
  for (auto& f : files) f.Close();
}

void BackupAndOpenAirportDatabases(AirportDatabases& dbs, const PathLayer& paths, const ProgramFolder& folder) {
  dbs.backed_up = true;
  for (int i = 0; i < kAirportDbCount; ++i) {
    dbs.files[i].Create(paths, folder.DatabaseFile(TemporaryName(kAirportDbNames[i].file)));
    if (i == kTaxi) dbs.taxi_count = 0;
    if (i == kPoly) dbs.poly_count = 0;
    if (i == kMarker) dbs.marker_count = 0;
  }
}

void RestoreAirportDatabases(AirportDatabases& dbs, const PathLayer& paths, const ProgramFolder& folder) {
  dbs.CloseAll();
  if (!dbs.backed_up) return;
  dbs.backed_up = false;
  RemoveTemporaryFiles(paths, folder.DatabaseFolder(), AirportDbFiles());
}

SetOutcome ReplaceAirportDatabases(AirportDatabases& dbs, const PathLayer& paths, const ProgramFolder& folder) {
  dbs.CloseAll();
  dbs.backed_up = false;
  return ReplaceDatabaseSet(paths, folder.DatabaseFolder(), AirportDbFiles(), kAirportJournal);
}

bool RecoverAirportDatabases(const PathLayer& paths, const ProgramFolder& folder) {
  return RecoverDatabaseSet(paths, folder.DatabaseFolder(), AirportDbFiles(), kAirportJournal);
}

}  // namespace kvt
