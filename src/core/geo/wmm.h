#pragma once
// World Magnetic Model: the main field of a coefficient file (WMM.COF) and
// its secular variation, synthesised at a point above the WGS84 ellipsoid.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kvt::geo {

struct WmmModel {
  double epoch = 0;  // decimal year the main field is for
  std::string name;  // "WMM-2025"
  int max_degree = 0;
  // Gauss coefficients (nT) and their yearly change (nT/year), indexed
  // [n * (n + 1) / 2 + m] for 0 <= m <= n <= max_degree.
  std::vector<double> g, h, g_dot, h_dot;
};

// Reads the text of a coefficient file: a header line "epoch name date",
// then lines "n m g h g_dot h_dot", ended by a line of 9s or the end of the
// text. Nothing when the header or a coefficient line cannot be read.
std::optional<WmmModel> ParseWmmCoefficients(std::string_view text);

// Field components in nT in the geodetic frame: north, east, down.
struct MagneticField {
  double x = 0, y = 0, z = 0;
};

// lat: geodetic degrees (the poles included), lon: degrees east,
// height: km above the ellipsoid, year: decimal year.
MagneticField WmmField(const WmmModel& model, double year, double lat, double lon, double height_km);

// Declination in degrees, east positive, -180..180.
double WmmDeclination(const WmmModel& model, double year, double lat, double lon, double height_km);

}  // namespace kvt::geo
