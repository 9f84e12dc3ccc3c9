#pragma once
// The nine airport databases, open for writing during an airport update.
#include <array>
#include <string_view>

#include "io/database_swap.h"
#include "io/out_file.h"

namespace kvt {

class PathLayer;
struct ProgramFolder;

enum AirportDb { kTaxi, kPoly, kMarker, kIls, kAirport, kRegion, kState, kCountry, kCity, kAirportDbCount };

struct AirportDbName {
  const char* file;    // "Taxi.kvt"
  const char* backup;  // "Taxikvt.old"
};
// In backup order.
inline constexpr std::array<AirportDbName, kAirportDbCount> kAirportDbNames{{
    {"Taxi.kvt", "Taxikvt.old"},
    {"Poly.kvt", "Polykvt.old"},
    {"Marker.kvt", "Markerkvt.old"},
    {"Ils.kvt", "Ilskvt.old"},
    {"Airport.kvt", "Airportkvt.old"},
    {"Region.kvt", "Regionkvt.old"},
    {"State.kvt", "Statekvt.old"},
    {"Country.kvt", "Countrykvt.old"},
    {"City.kvt", "Citykvt.old"},
}};

struct AirportDatabases {
  std::array<OutFile, kAirportDbCount> files;
  // Records written while the scenery is read.
  long taxi_count = 0;
  long poly_count = 0;
  long marker_count = 0;
  // This run has created new databases under their temporary names; only
  // then is there anything to remove.
  bool backed_up = false;

  OutFile& operator[](AirportDb db) { return files[db]; }
  void CloseAll();
};

// Creates each new database of the Database folder under its temporary
// name; one that cannot be created stays closed. The former ones are untouched.
void BackupAndOpenAirportDatabases(AirportDatabases& dbs, const PathLayer& paths, const ProgramFolder& folder);
// Closes the new databases and removes them: the former ones stay.
void RestoreAirportDatabases(AirportDatabases& dbs, const PathLayer& paths, const ProgramFolder& folder);
// Puts the nine closed new databases in place as one set, each former one
// becoming its backup.
SetOutcome ReplaceAirportDatabases(AirportDatabases& dbs, const PathLayer& paths, const ProgramFolder& folder);
// At start: completes a set that was being put in place or removes the new
// files of a run that did not get there. False when a completion failed.
bool RecoverAirportDatabases(const PathLayer& paths, const ProgramFolder& folder);

}  // namespace kvt
