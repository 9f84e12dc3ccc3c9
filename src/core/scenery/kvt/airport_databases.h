#pragma once
// The nine airport databases, open for writing during an airport update.
#include <array>
#include <string_view>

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
  long TaxiCount = 0;
  long PolyCount = 0;
  long MarkerCount = 0;
  // The former databases were moved to their backups by this run; only
  // then is there anything to put back.
  bool BackedUp = false;

  OutFile& operator[](AirportDb db) { return files[db]; }
  void CloseAll();
};

// Renames each database of the program folder's Database folder to its
// backup name and creates it anew; one that cannot be created stays closed.
void BackupAndOpenAirportDatabases(AirportDatabases& dbs, const PathLayer& paths, const ProgramFolder& folder);
// Closes the databases and puts the backups back in their place.
void RestoreAirportDatabases(AirportDatabases& dbs, const PathLayer& paths, const ProgramFolder& folder);

}  // namespace kvt
