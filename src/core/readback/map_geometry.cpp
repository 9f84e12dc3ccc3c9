#include "readback/map_geometry.h"

#include <cmath>
#include <numbers>

namespace kvt::readback {

Geometry PointAt(double lat, double lon) { return {Geometry::Type::Point, {{lat, lon}}}; }

Geometry LineBetween(GeoPoint a, GeoPoint b) { return {Geometry::Type::Line, {a, b}}; }

Geometry RunwayLine(double lat, double lon, double heading, double length_ft) {
  constexpr double kFeetPerNm = 6076.12;
  double half_deg = length_ft / 2 / kFeetPerNm / 60;
  double h = heading * std::numbers::pi / 180;
  double coslat = std::cos(lat * std::numbers::pi / 180);
  double dlat = half_deg * std::cos(h);
  double dlon = coslat > 1e-6 ? half_deg * std::sin(h) / coslat : 0;
  return LineBetween({lat - dlat, lon - dlon}, {lat + dlat, lon + dlon});
}

}  // namespace kvt::readback
