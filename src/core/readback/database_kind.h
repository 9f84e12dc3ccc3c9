#pragma once
// The databases the inspection commands read, recognised by file name in
// any letter case, also under their backup name ("Airportkvt.old").
#include <array>
#include <optional>
#include <string>
#include <string_view>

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
    {DatabaseKind::Airport, "Airport.kvt"},
    {DatabaseKind::Ils, "Ils.kvt"},
    {DatabaseKind::Marker, "Marker.kvt"},
    {DatabaseKind::Taxi, "Taxi.kvt"},
    {DatabaseKind::Poly, "Poly.kvt"},
    {DatabaseKind::Region, "Region.kvt"},
    {DatabaseKind::Country, "Country.kvt"},
    {DatabaseKind::State, "State.kvt"},
    {DatabaseKind::City, "City.kvt"},
    {DatabaseKind::Airspace, "airspace.kvt"},
    {DatabaseKind::Msa, "msa.kvt"},
    {DatabaseKind::Vor, "vor.kvt"},
    {DatabaseKind::Ndb, "ndb.kvt"},
    {DatabaseKind::Fixes, "fixes.kvt"},
    {DatabaseKind::RouteGraph, "dijinter.kvt"},
    {DatabaseKind::VictorAirways, "vicways.kvt"},
    {DatabaseKind::JetAirways, "jetways.kvt"},
    {DatabaseKind::Sid, "sid.kvt"},
    {DatabaseKind::Star, "star.kvt"},
}};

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
