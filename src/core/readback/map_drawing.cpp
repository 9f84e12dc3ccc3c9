#include "readback/map_drawing.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "io/text.h"
#include "readback/antimeridian.h"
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
// Red is kept for the areas that forbid or warn of danger.
constexpr ClassStyle kClasses[] = {{"A", {110, 40, 120}}, {"B", {0, 60, 200}},  {"C", {190, 0, 150}},
                                   {"D", {0, 140, 200}},  {"E", {90, 150, 60}}, {"", {130, 130, 130}}};
constexpr Colour kRestricted{210, 20, 20}, kWarning{235, 130, 0};

Colour ClassColour(const std::string& cls) {
  for (const ClassStyle& c : kClasses)
    if (cls == c.cls) return c.colour;
  return kClasses[std::size(kClasses) - 1].colour;
}

bool Contains(const std::string& text, std::string_view word) { return text.find(word) != std::string::npos; }

// Longitudes made continuous, the west end moved within [-180, 180); the box kept.
void Place(Primitive& p) {
  p.points = UnwrapLongitudes(p.points);
  GeoBox b{p.points[0].lat, p.points[0].lon, p.points[0].lat, p.points[0].lon};
  for (const GeoPoint& g : p.points) {
    b.south = std::min(b.south, g.lat);
    b.north = std::max(b.north, g.lat);
    b.west = std::min(b.west, g.lon);
    b.east = std::max(b.east, g.lon);
  }
  const double turn = 360 * std::floor((b.west + 180) / 360);
  if (turn != 0) {
    for (GeoPoint& g : p.points) g.lon -= turn;
    b.west -= turn;
    b.east -= turn;
  }
  p.box = b;
  if (p.label_at) {
    // The label point on the same turn as the outline.
    const double middle = (b.west + b.east) / 2;
    p.label_at->lon += 360 * std::round((middle - p.label_at->lon) / 360);
  }
}

std::optional<fs::path> FindIn(const fs::path& folder, const char* name) {
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(folder, ec))
    if (EqualsIgnoreCase(e.path().filename().string(), name)) return e.path();
  return std::nullopt;
}

// The fields BuildMapDrawing reads.
constexpr std::string_view kMapFields[] = {"TextB", "TextE",    "LabelLat", "LabelLon",
                                           "Label", "ProcName", "Icao",     "Ident"};

// The records of the kinds the map draws, kept as they are read: no other
// record (an outline's vertices, a route's legs) is held.
std::optional<DecodedFile> ReadIfThere(const fs::path& folder, DatabaseKind database,
                                       std::vector<std::string>& problems,
                                       std::initializer_list<std::string_view> kinds,
                                       const DecodedFile* route_nodes = nullptr) {
  const char* name = DatabaseFileName(database);
  std::optional<fs::path> path = FindIn(folder, name);
  if (!path) return std::nullopt;
  try {
    DecodedFile f;
    f.database = StreamDatabase(
        path->string(),
        [&](std::vector<Record>& records) {
          for (Record& r : records) {
            if (r.geometry.type == Geometry::Type::None || std::find(kinds.begin(), kinds.end(), r.kind) == kinds.end())
              continue;
            // Only what the map shows: a world's worth of records stays small.
            Record slim;
            slim.kind = std::move(r.kind);
            for (Field& field : r.fields)
              if (std::find(std::begin(kMapFields), std::end(kMapFields), field.name) != std::end(kMapFields))
                slim.fields.push_back(std::move(field));
            slim.geometry = std::move(r.geometry);
            f.records.push_back(std::move(slim));
          }
        },
        route_nodes);
    return f;
  } catch (const DecodeError& err) {
    problems.push_back(std::string(name) + ": " + err.what());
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
  s.airspaces = ReadIfThere(f, DatabaseKind::Airspace, problems, {"airspace"});
  // Both airway drawings take their ends from one reading of the route graph.
  std::optional<DecodedFile> nodes;
  for (DatabaseKind drawing : {DatabaseKind::VictorAirways, DatabaseKind::JetAirways}) {
    if (std::optional<fs::path> path = FindIn(f, DatabaseFileName(drawing))) {
      try {
        nodes = RouteNodesFor(path->string());
      } catch (const DecodeError& err) {
        problems.push_back(std::string(DatabaseFileName(DatabaseKind::RouteGraph)) + ": " + err.what());
      }
      break;
    }
  }
  s.victor = ReadIfThere(f, DatabaseKind::VictorAirways, problems, {"segment"}, nodes ? &*nodes : nullptr);
  s.jet = ReadIfThere(f, DatabaseKind::JetAirways, problems, {"segment"}, nodes ? &*nodes : nullptr);
  s.sids = ReadIfThere(f, DatabaseKind::Sid, problems, {"route"});
  s.stars = ReadIfThere(f, DatabaseKind::Star, problems, {"route"});
  s.airports = ReadIfThere(f, DatabaseKind::Airport, problems, {"airport", "runway"});
  s.vors = ReadIfThere(f, DatabaseKind::Vor, problems, {"vor"});
  s.ndbs = ReadIfThere(f, DatabaseKind::Ndb, problems, {"ndb"});
  s.fixes = ReadIfThere(f, DatabaseKind::Fixes, problems, {"fix"});
  return s;
}

MapDrawing BuildMapDrawing(const MapSources& s) {
  MapDrawing d;
  std::size_t records = 0;
  for (const std::optional<DecodedFile>* f :
       {&s.airspaces, &s.victor, &s.jet, &s.sids, &s.stars, &s.airports, &s.vors, &s.ndbs, &s.fixes})
    if (*f) records += (*f)->records.size();
  d.primitives.reserve(records);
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
    const Style restricted{kRestricted, 1.5, false, kRestricted, 0.06, kRestricted};
    const Style warning{kWarning, 1.5, true, kWarning, 0.1};
    std::vector<std::string> classes;
    bool any_restricted = false, any_warning = false;
    for (const Record& r : s.airspaces->records) {
      if (r.kind != "airspace" || r.geometry.points.size() < 3) continue;
      const std::string cls = r.Text("TextE"), name = r.Text("TextB");
      Primitive p{Primitive::Kind::Polygon, MapLayer::Airspaces, r.geometry.points, {}, Symbol::None, name};
      switch (AirspaceTypeOf(cls, name)) {
        case AirspaceType::Restricted:
          p.style = restricted;
          p.sublabel = Contains(name, "PROHIBITED") || cls == "P" ? "PROHIBITED"
                       : Contains(name, "DANGER")                 ? "DANGER"
                                                                  : "RESTRICTED";
          any_restricted = true;
          break;
        case AirspaceType::Warning:
          p.style = warning;
          p.sublabel = "WARNING";
          any_warning = true;
          break;
        case AirspaceType::Controlled:
        case AirspaceType::Other: {
          Colour c = ClassColour(cls);
          p.style = Style{c, 1.5, false, c, 0.12};
          p.sublabel = cls.empty() ? std::string() : "CLASS " + cls;
          if (std::find(classes.begin(), classes.end(), cls) == classes.end()) classes.push_back(cls);
          break;
        }
      }
      const double label_lat = r.Number("LabelLat"), label_lon = r.Number("LabelLon");
      if ((label_lat != 0 || label_lon != 0) && std::isfinite(label_lat) && std::isfinite(label_lon))
        p.label_at = GeoPoint{label_lat, label_lon};
      d.primitives.push_back(std::move(p));
    }
    std::sort(classes.begin(), classes.end());
    for (const std::string& cls : classes) {
      Colour c = ClassColour(cls);
      d.legend.push_back({MapLayer::Airspaces, cls.empty() ? "Airspace" : "Airspace class " + cls,
                          Style{c, 1.5, false, c, 0.12}, Symbol::None});
    }
    if (any_restricted)
      d.legend.push_back({MapLayer::Airspaces, "Restricted, danger, prohibited", restricted, Symbol::None});
    if (any_warning) d.legend.push_back({MapLayer::Airspaces, "Warning area", warning, Symbol::None});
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
  // They are made in that order already; a world's worth is not moved again.
  auto by_layer = [](const Primitive& a, const Primitive& b) { return a.layer < b.layer; };
  if (!std::is_sorted(d.primitives.begin(), d.primitives.end(), by_layer))
    std::stable_sort(d.primitives.begin(), d.primitives.end(), by_layer);
  std::stable_sort(d.legend.begin(), d.legend.end(),
                   [](const LegendEntry& a, const LegendEntry& b) { return a.layer < b.layer; });
  std::vector<GeoBox> boxes;
  boxes.reserve(d.primitives.size());
  for (Primitive& p : d.primitives) {
    Place(p);
    boxes.push_back(p.box);
  }
  d.bounds = BoundsOf(boxes);
  return d;
}

AirspaceType AirspaceTypeOf(const std::string& cls, const std::string& name) {
  // "D" is a class letter too: a danger area says so in its name.
  if (cls == "R" || cls == "P" || Contains(name, "RESTRICTED") || Contains(name, "PROHIBITED") ||
      Contains(name, "DANGER"))
    return AirspaceType::Restricted;
  if (cls == "W" || Contains(name, "WARNING")) return AirspaceType::Warning;
  if (cls.size() == 1 && cls[0] >= 'A' && cls[0] <= 'G') return AirspaceType::Controlled;
  return AirspaceType::Other;
}

GeoBox BoundsOf(const std::vector<GeoBox>& boxes) {
  if (boxes.empty()) return {};
  std::vector<std::pair<double, double>> spans;
  GeoBox out{boxes[0].south, 0, boxes[0].north, 0};
  for (const GeoBox& b : boxes) {
    out.south = std::min(out.south, b.south);
    out.north = std::max(out.north, b.north);
    spans.emplace_back(b.west, b.east);
  }
  std::sort(spans.begin(), spans.end());
  std::vector<std::pair<double, double>> merged{spans[0]};
  for (const auto& [w, e] : spans) {
    if (w <= merged.back().second)
      merged.back().second = std::max(merged.back().second, e);
    else
      merged.emplace_back(w, e);
  }
  // The widest stretch of longitude with nothing in it is left out; the
  // stretch round the back of the world, from the last east end to the
  // first west end, counts too.
  double widest = merged.front().first + 360 - merged.back().second;
  out.west = merged.front().first;
  out.east = merged.back().second;
  for (std::size_t i = 1; i < merged.size(); ++i) {
    const double gap = merged[i].first - merged[i - 1].second;
    if (gap > widest) {
      widest = gap;
      out.west = merged[i].first;
      out.east = merged[i - 1].second + 360;
    }
  }
  if (widest <= 0) out.west = -180, out.east = 180;
  return out;
}

}  // namespace kvt::readback
