#pragma once
// The map of the databases as a list of drawing primitives in degrees; the
// SVG writer, the PNG writer and the window paint the same list.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "readback/decoded_record.h"

namespace kvt::readback {

enum class MapLayer { Airspaces, VictorAirways, JetAirways, Sids, Stars, Airports, Vors, Ndbs, Fixes };
inline constexpr std::size_t kMapLayerCount = 9;
const char* LayerName(MapLayer layer);  // "Airspaces", as the legend shows it
const char* LayerId(MapLayer layer);    // "airspaces", for file formats

struct Colour {
  std::uint8_t r = 0, g = 0, b = 0;
};

enum class Symbol { None, Circle, Hexagon, Triangle, Square };

struct Style {
  Colour stroke;
  double width = 1;
  bool dashed = false;
  std::optional<Colour> fill;
  double fill_opacity = 1;
  std::optional<Colour> hatch{};  // diagonal lines over the fill of an area
};

// Longitudes east of west: a box across 180° has east > 180.
struct GeoBox {
  double south = 0, west = 0, north = 0, east = 0;
  bool Empty() const { return north <= south || east <= west; }
};

struct Primitive {
  enum class Kind { Line, Polygon, Symbol } kind = Kind::Line;
  MapLayer layer = MapLayer::Airspaces;
  // A symbol has one. The longitudes run on across 180° (179, 181), so
  // that nothing drawn spans the world; the map draws a shape a turn east
  // or west where that is what shows.
  std::vector<GeoPoint> points;
  Style style;
  Symbol symbol = Symbol::None;
  std::string label;                   // UTF-8, beside a symbol, along a line or inside an area
  std::string sublabel{};              // a second line under an area's label (its class)
  std::optional<GeoPoint> label_at{};  // where an area's label goes
  GeoBox box{};                        // of the points, west within [-180, 180)
};

struct LegendEntry {
  MapLayer layer;
  std::string text;
  Style style;
  Symbol symbol = Symbol::None;  // None: a line, or a patch for an area
};

struct MapDrawing {
  std::vector<Primitive> primitives;  // in painting order, the layers bottom up
  std::vector<LegendEntry> legend;
  GeoBox bounds;                      // of everything drawn: the narrowest span of longitude
  std::vector<std::string> problems;  // databases that could not be read
};

// The decoded databases that the map uses (any may be missing).
struct MapSources {
  std::optional<DecodedFile> airspaces, victor, jet, sids, stars, airports, vors, ndbs, fixes;
};

// Reads the databases of a Database folder; unreadable ones go to problems.
MapSources ReadMapSources(const std::string& database_folder, std::vector<std::string>& problems);
MapDrawing BuildMapDrawing(const MapSources& sources);

// What an airspace is on a chart, from its class letter (header text E) and name.
enum class AirspaceType { Controlled, Restricted, Warning, Other };
AirspaceType AirspaceTypeOf(const std::string& cls, const std::string& name);

// The box around the points, in the narrowest span of longitude (a set of
// points on both sides of 180° gives west > 180 - east ... east > 180).
GeoBox BoundsOf(const std::vector<GeoBox>& boxes);

}  // namespace kvt::readback
