#pragma once
// The nine airport databases, open for writing during an airport update.
#include <array>
#include <string_view>

#include "io/out_file.h"

namespace kvt {

struct AppState;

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
  long TaxiCount = 0;
  long PolyCount = 0;
  long MarkerCount = 0;

  OutFile& operator[](AirportDb db) { return files[db]; }
  void CloseAll();
};

void BackupAndOpenAirportDatabases(AppState& state);
void RestoreAirportDatabases(AppState& state);
void RestoreAirspaceDatabase(AppState& state);
// Closes every open file of the process, the log included, and clears the flag.
void CloseAllFiles(AppState& state, bool& flag);

}  // namespace kvt
