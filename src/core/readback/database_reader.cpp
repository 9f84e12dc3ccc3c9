#include "readback/database_reader.h"

#include <filesystem>
#include <unordered_map>
#include <vector>

#include "io/byte_cursor.h"
#include "io/path_layer.h"
#include "io/platform/native_text.h"
#include "io/text.h"
#include "readback/airport_db_decoder.h"
#include "readback/dafif_db_decoder.h"
#include "readback/scenery_db_decoder.h"
#include "readback/udb_decoder.h"

namespace kvt::readback {

namespace {

namespace fs = std::filesystem;

constexpr const char* kRouteGraph = DatabaseFileName(DatabaseKind::RouteGraph);

void MakeKeysUnique(DecodedFile& f) {
  std::unordered_map<std::string, int> seen;
  for (Record& r : f.records) {
    int n = ++seen[r.key];
    if (n > 1) r.key += " #" + std::to_string(n);
  }
}

// A folder or a failing read is a decode error: a stream copy of a folder
// threw past the commands.
std::vector<std::uint8_t> Load(const fs::path& path) {
  auto bytes = PathLayer().ReadAll(platform::Utf8FromPath(path));
  if (!bytes) throw DecodeError(0, "cannot read " + path.string());
  return std::move(*bytes);
}

// The file of that name in the folder, in any letter case.
std::optional<fs::path> FindBeside(const fs::path& folder, const std::string& name) {
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(folder.empty() ? fs::path(".") : folder, ec))
    if (EqualsIgnoreCase(e.path().filename().string(), name)) return e.path();
  return std::nullopt;
}

}  // namespace

namespace {

void DecodeInto(DatabaseKind kind, std::span<const std::uint8_t> bytes, const DecodedFile* graph, DecodedFile& f) {
  try {
    switch (kind) {
      case DatabaseKind::Airport:
        DecodeAirportDb(bytes, f);
        break;
      case DatabaseKind::Ils:
        DecodeIlsDb(bytes, f);
        break;
      case DatabaseKind::Marker:
        DecodeMarkerDb(bytes, f);
        break;
      case DatabaseKind::Taxi:
        DecodeTaxiDb(bytes, f);
        break;
      case DatabaseKind::Poly:
        DecodePolyDb(bytes, f);
        break;
      case DatabaseKind::Region:
        DecodeRegionDb(bytes, f);
        break;
      case DatabaseKind::Country:
        DecodeCountryDb(bytes, f);
        break;
      case DatabaseKind::State:
        DecodeStateDb(bytes, f);
        break;
      case DatabaseKind::City:
        DecodeCityDb(bytes, f);
        break;
      case DatabaseKind::Airspace:
        DecodeAirspaceDb(bytes, f);
        break;
      case DatabaseKind::Msa:
        DecodeMsaDb(bytes, f);
        break;
      case DatabaseKind::Vor:
        DecodeVorDb(bytes, f);
        break;
      case DatabaseKind::Ndb:
        DecodeNdbDb(bytes, f);
        break;
      case DatabaseKind::Fixes:
        DecodeFixDb(bytes, f);
        break;
      case DatabaseKind::RouteGraph:
        DecodeRouteGraphDb(bytes, f);
        break;
      case DatabaseKind::VictorAirways:
      case DatabaseKind::JetAirways:
        DecodeAirwayDrawingDb(bytes, graph, f);
        break;
      case DatabaseKind::Sid:
      case DatabaseKind::Star:
        DecodeProcedureDb(bytes, f);
        break;
      case DatabaseKind::UserWaypoints:
        DecodeUserWaypointDb(bytes, f);
        break;
    }
  } catch (const ReadError& e) {
    throw DecodeError(e.offset(), std::string("truncated or wrong file: ") + e.what(), true);
  }
}

}  // namespace

DecodedFile DecodeDatabase(DatabaseKind kind, const std::string& database, std::span<const std::uint8_t> bytes,
                           const DecodedFile* graph) {
  DecodedFile f;
  f.database = database;
  DecodeInto(kind, bytes, graph, f);
  MakeKeysUnique(f);
  return f;
}

std::optional<DecodedFile> RouteNodesFor(const std::string& path) {
  auto name = RecogniseDatabase(path);
  if (!name || (name->kind != DatabaseKind::VictorAirways && name->kind != DatabaseKind::JetAirways))
    return std::nullopt;
  std::string graph_name = name->backup ? BackupFileName(kRouteGraph) : kRouteGraph;
  auto g = FindBeside(fs::path(path).parent_path(), graph_name);
  if (!g) return std::nullopt;
  // The drawings need the route graph's nodes only: their keys (numbered
  // where they repeat, as among all of the graph's records) and positions.
  std::vector<std::uint8_t> gb = Load(*g);
  std::vector<Record> kept;
  DecodedFile all;
  all.hand_over = [&](std::vector<Record>& records) {
    for (Record& r : records) {
      if (r.kind != "node") continue;
      Record slim;
      slim.kind = std::move(r.kind);
      slim.key = std::move(r.key);
      if (const Field* number = r.Find("Number")) slim.fields.push_back(*number);
      slim.geometry = std::move(r.geometry);
      kept.push_back(std::move(slim));
    }
  };
  DecodeInto(DatabaseKind::RouteGraph, gb, nullptr, all);
  HandOver(all);
  DecodedFile graph;
  graph.database = kRouteGraph;
  graph.records = std::move(kept);
  MakeKeysUnique(graph);
  return graph;
}

std::string StreamDatabase(const std::string& path, const std::function<void(std::vector<Record>&)>& take,
                           const DecodedFile* route_nodes) {
  auto name = RecogniseDatabase(path);
  if (!name) throw DecodeError(0, path + " is not one of the databases");
  std::vector<std::uint8_t> bytes = Load(fs::path(path));
  DecodedFile f;
  f.database = name->database;
  f.hand_over = take;
  DecodeInto(name->kind, bytes, route_nodes, f);
  HandOver(f);
  return f.database;
}

std::string StreamDatabase(const std::string& path, const std::function<void(std::vector<Record>&)>& take) {
  std::optional<DecodedFile> graph = RouteNodesFor(path);
  return StreamDatabase(path, take, graph ? &*graph : nullptr);
}

DecodedFile ReadDatabase(const std::string& path) {
  auto name = RecogniseDatabase(path);
  if (!name) throw DecodeError(0, path + " is not one of the databases");
  fs::path p(path);
  std::vector<std::uint8_t> bytes = Load(p);
  std::optional<DecodedFile> graph;
  if (name->kind == DatabaseKind::VictorAirways || name->kind == DatabaseKind::JetAirways) {
    std::string graph_name = name->backup ? BackupFileName(kRouteGraph) : kRouteGraph;
    if (auto g = FindBeside(p.parent_path(), graph_name)) {
      std::vector<std::uint8_t> gb = Load(*g);
      graph = DecodeDatabase(DatabaseKind::RouteGraph, kRouteGraph, gb);
    }
  }
  return DecodeDatabase(name->kind, name->database, bytes, graph ? &*graph : nullptr);
}

}  // namespace kvt::readback
