#include "readback/map_drawing.h"

#include <algorithm>
#include <filesystem>

#include "io/text.h"
#include "readback/database_reader.h"

namespace kvt::readback {

namespace {

namespace fs = std::filesystem;

constexpr Colour kVictor{0, 110, 160}, kJet{150, 60, 170}, kSid{20, 140, 60}, kStar{200, 110, 0}, kAirport{20, 20, 20},
    kVor{0, 70, 200}, kNdb{170, 50, 50}, kFix{90, 90, 90};

// Airspaces are outlined by their class letter.
struct ClassStyle {
  const char* cls;
  Colour colour;
};
constexpr ClassStyle kClasses[] = {{"A", {200, 0, 0}},   {"B", {0, 60, 200}},  {"C", {190, 0, 150}},
                                   {"D", {0, 140, 200}}, {"E", {90, 150, 60}}, {"", {130, 130, 130}}};

Colour ClassColour(const std::string& cls) {
  for (const ClassStyle& c : kClasses)
    if (cls == c.cls) return c.colour;
  return kClasses[std::size(kClasses) - 1].colour;
}

void Extend(GeoBox& b, bool& any, const GeoPoint& p) {
  if (!any) {
    b = {p.lat, p.lon, p.lat, p.lon};
    any = true;
    return;
  }
  b.south = std::min(b.south, p.lat);
  b.north = std::max(b.north, p.lat);
  b.west = std::min(b.west, p.lon);
  b.east = std::max(b.east, p.lon);
}

std::optional<DecodedFile> ReadIfThere(const fs::path& folder, const char* name, std::vector<std::string>& problems) {
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(folder, ec)) {
    if (!EqualsIgnoreCase(e.path().filename().string(), name)) continue;
    try {
      return ReadDatabase(e.path().string());
    } catch (const DecodeError& err) {
      problems.push_back(std::string(name) + ": " + err.what());
    }
    return std::nullopt;
  }
  return std::nullopt;
}

}  // namespace

const char* LayerName(MapLayer layer) {
  constexpr const char* kNames[] = {"Airspaces", "Victor airways", "Jet airways", "SIDs", "STARs", "Airports", "VOR",
                                    "NDB",       "Fixes"};
  return kNames[static_cast<std::size_t>(layer)];
}

const char* LayerId(MapLayer layer) {
  constexpr const char* kIds[] = {"airspaces", "victor-airways", "jet-airways", "sids", "stars",
                                  "airports",  "vors",           "ndbs",        "fixes"};
  return kIds[static_cast<std::size_t>(layer)];
}

MapSources ReadMapSources(const std::string& database_folder, std::vector<std::string>& problems) {
  fs::path f(database_folder);
  MapSources s;
  s.airspaces = ReadIfThere(f, "airspace.kvt", problems);
  s.victor = ReadIfThere(f, "vicways.kvt", problems);
  s.jet = ReadIfThere(f, "jetways.kvt", problems);
  s.sids = ReadIfThere(f, "sid.kvt", problems);
  s.stars = ReadIfThere(f, "star.kvt", problems);
  s.airports = ReadIfThere(f, "Airport.kvt", problems);
  s.vors = ReadIfThere(f, "vor.kvt", problems);
  s.ndbs = ReadIfThere(f, "ndb.kvt", problems);
  s.fixes = ReadIfThere(f, "fixes.kvt", problems);
  return s;
}

MapDrawing BuildMapDrawing(const MapSources& s) {
  MapDrawing d;
  auto lines = [&](const std::optional<DecodedFile>& file, MapLayer layer, const char* kind, Style style,
                   bool labelled) {
    if (!file) return;
    for (const Record& r : file->records)
      if (r.kind == kind && r.geometry.points.size() >= 2)
        d.primitives.push_back({Primitive::Kind::Line, layer, r.geometry.points, style, Symbol::None,
                                labelled
                                    ? r.Text(layer == MapLayer::Sids || layer == MapLayer::Stars ? "ProcName" : "Label")
                                    : std::string()});
  };
  auto symbols = [&](const std::optional<DecodedFile>& file, MapLayer layer, const char* kind, Style style,
                     Symbol symbol, const char* label) {
    if (!file) return;
    for (const Record& r : file->records)
      if (r.kind == kind && r.geometry.type == Geometry::Type::Point)
        d.primitives.push_back({Primitive::Kind::Symbol, layer, r.geometry.points, style, symbol, r.Text(label)});
  };

  if (s.airspaces) {
    std::vector<std::string> classes;
    for (const Record& r : s.airspaces->records) {
      if (r.kind != "airspace" || r.geometry.points.size() < 3) continue;
      std::string cls = r.Text("TextE");
      Colour c = ClassColour(cls);
      d.primitives.push_back({Primitive::Kind::Polygon, MapLayer::Airspaces, r.geometry.points,
                              Style{c, 1.5, false, c, 0.12}, Symbol::None, r.Text("TextB")});
      if (std::find(classes.begin(), classes.end(), cls) == classes.end()) classes.push_back(cls);
    }
    std::sort(classes.begin(), classes.end());
    for (const std::string& cls : classes) {
      Colour c = ClassColour(cls);
      d.legend.push_back({MapLayer::Airspaces, cls.empty() ? "Airspace" : "Airspace class " + cls,
                          Style{c, 1.5, false, c, 0.12}, Symbol::None});
    }
  }
  Style victor{kVictor, 1, false, {}}, jet{kJet, 1.2, true, {}}, sid{kSid, 1, true, {}}, star{kStar, 1, true, {}};
  lines(s.victor, MapLayer::VictorAirways, "segment", victor, true);
  lines(s.jet, MapLayer::JetAirways, "segment", jet, true);
  lines(s.sids, MapLayer::Sids, "route", sid, false);
  lines(s.stars, MapLayer::Stars, "route", star, false);
  if (s.victor) d.legend.push_back({MapLayer::VictorAirways, "Victor airway", victor, Symbol::None});
  if (s.jet) d.legend.push_back({MapLayer::JetAirways, "Jet airway", jet, Symbol::None});
  if (s.sids) d.legend.push_back({MapLayer::Sids, "SID", sid, Symbol::None});
  if (s.stars) d.legend.push_back({MapLayer::Stars, "STAR", star, Symbol::None});

  Style airport{kAirport, 1, false, Colour{255, 255, 255}};
  Style runway{kAirport, 2.5, false, {}};
  if (s.airports) {
    lines(s.airports, MapLayer::Airports, "runway", runway, false);
    symbols(s.airports, MapLayer::Airports, "airport", airport, Symbol::Circle, "Icao");
    d.legend.push_back({MapLayer::Airports, "Airport, runways", airport, Symbol::Circle});
  }
  Style vor{kVor, 1.2, false, {}}, ndb{kNdb, 1.2, false, {}}, fix{kFix, 1, false, {}};
  symbols(s.vors, MapLayer::Vors, "vor", vor, Symbol::Hexagon, "Ident");
  symbols(s.ndbs, MapLayer::Ndbs, "ndb", ndb, Symbol::Circle, "Ident");
  symbols(s.fixes, MapLayer::Fixes, "fix", fix, Symbol::Triangle, "Ident");
  if (s.vors) d.legend.push_back({MapLayer::Vors, "VOR", vor, Symbol::Hexagon});
  if (s.ndbs) d.legend.push_back({MapLayer::Ndbs, "NDB", ndb, Symbol::Circle});
  if (s.fixes) d.legend.push_back({MapLayer::Fixes, "Fix", fix, Symbol::Triangle});

  // Airspaces first, points last: the later layers paint over the earlier.
  std::stable_sort(d.primitives.begin(), d.primitives.end(),
                   [](const Primitive& a, const Primitive& b) { return a.layer < b.layer; });
  std::stable_sort(d.legend.begin(), d.legend.end(),
                   [](const LegendEntry& a, const LegendEntry& b) { return a.layer < b.layer; });
  bool any = false;
  for (const Primitive& p : d.primitives)
    for (const GeoPoint& g : p.points) Extend(d.bounds, any, g);
  return d;
}

}  // namespace kvt::readback
