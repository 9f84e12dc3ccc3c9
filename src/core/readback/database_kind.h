#pragma once
// The databases the inspection commands read, recognised by file name in
// any letter case, also under their backup name ("Airportkvt.old").
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "dafif/kvt/dafif_database_names.h"
#include "scenery/kvt/airport_databases.h"

namespace kvt::readback {

enum class DatabaseKind {
  Airport,
  Ils,
  Marker,
  Taxi,
  Poly,
  Region,
  Country,
  State,
  City,
  Airspace,
  Msa,
  Vor,
  Ndb,
  Fixes,
  RouteGraph,
  VictorAirways,
  JetAirways,
  Sid,
  Star,
  UserWaypoints,
};

struct DatabaseName {
  DatabaseKind kind;
  const char* file;  // as the writers name it
};

// The nineteen databases of the Database folder, in the order the commands list them.
inline constexpr std::array<DatabaseName, 19> kDatabases{{
    {DatabaseKind::Airport, kAirportDbNames[AirportDb::kAirport].file},
    {DatabaseKind::Ils, kAirportDbNames[AirportDb::kIls].file},
    {DatabaseKind::Marker, kAirportDbNames[AirportDb::kMarker].file},
    {DatabaseKind::Taxi, kAirportDbNames[AirportDb::kTaxi].file},
    {DatabaseKind::Poly, kAirportDbNames[AirportDb::kPoly].file},
    {DatabaseKind::Region, kAirportDbNames[AirportDb::kRegion].file},
    {DatabaseKind::Country, kAirportDbNames[AirportDb::kCountry].file},
    {DatabaseKind::State, kAirportDbNames[AirportDb::kState].file},
    {DatabaseKind::City, kAirportDbNames[AirportDb::kCity].file},
    {DatabaseKind::Airspace, dafif::kAirspaceDatabase},
    {DatabaseKind::Msa, dafif::kMsaDatabase},
    {DatabaseKind::Vor, dafif::kVorDatabase},
    {DatabaseKind::Ndb, dafif::kNdbDatabase},
    {DatabaseKind::Fixes, dafif::kFixesDatabase},
    {DatabaseKind::RouteGraph, dafif::kRouteGraphDatabase},
    {DatabaseKind::VictorAirways, dafif::kVictorAirwaysDatabase},
    {DatabaseKind::JetAirways, dafif::kJetAirwaysDatabase},
    {DatabaseKind::Sid, dafif::kSidDatabase},
    {DatabaseKind::Star, dafif::kStarDatabase},
}};

// The file name of a kind of the Database folder (not UserWaypoints).
constexpr const char* DatabaseFileName(DatabaseKind kind) {
  for (const DatabaseName& d : kDatabases)
    if (d.kind == kind) return d.file;
  return nullptr;
}

struct RecognisedName {
  DatabaseKind kind;
  std::string database;  // canonical name: "Airport.kvt", or the .udb file's own name
  bool backup = false;
};

// From a file name (a path's last part is used).
std::optional<RecognisedName> RecogniseDatabase(std::string_view path);
// "Airport.kvt" -> "Airportkvt.old".
std::string BackupFileName(std::string_view database);

}  // namespace kvt::readback
