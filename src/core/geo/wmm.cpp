#include "geo/wmm.h"

#include <charconv>
#include <cmath>
#include <numbers>

namespace kvt::geo {

namespace {

constexpr double kRad = std::numbers::pi / 180.0;
// WGS84 ellipsoid and the model's reference radius, km.
constexpr double kEllipsoidA = 6378.137;
constexpr double kFlattening = 1 / 298.257223563;
constexpr double kE2 = kFlattening * (2 - kFlattening);
constexpr double kReferenceRadius = 6371.2;

std::size_t Index(int n, int m) { return static_cast<std::size_t>(n * (n + 1) / 2 + m); }

// Whitespace-separated words of one line.
std::vector<std::string_view> Words(std::string_view line) {
  std::vector<std::string_view> out;
  std::size_t at = 0;
  while (at < line.size()) {
    while (at < line.size() && (line[at] == ' ' || line[at] == '\t' || line[at] == '\r')) ++at;
    std::size_t end = at;
    while (end < line.size() && line[end] != ' ' && line[end] != '\t' && line[end] != '\r') ++end;
    if (end > at) out.push_back(line.substr(at, end - at));
    at = end;
  }
  return out;
}

template <typename T>
bool ToNumber(std::string_view word, T& out) {
  auto [ptr, ec] = std::from_chars(word.data(), word.data() + word.size(), out);
  return ec == std::errc() && ptr == word.data() + word.size();
}

}  // namespace

std::optional<WmmModel> ParseWmmCoefficients(std::string_view text) {
  WmmModel model;
  struct Row {
    int n, m;
    double g, h, g_dot, h_dot;
  };
  std::vector<Row> rows;
  bool header = true;
  while (!text.empty()) {
    std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    auto words = Words(line);
    if (words.empty()) continue;
    if (header) {
      if (words.size() < 2 || !ToNumber(words[0], model.epoch)) return std::nullopt;
      model.name = std::string(words[1]);
      header = false;
      continue;
    }
    if (words[0].size() > 6 && words[0].find_first_not_of('9') == std::string_view::npos) break;
    Row r{};
    if (words.size() != 6 || !ToNumber(words[0], r.n) || !ToNumber(words[1], r.m) || !ToNumber(words[2], r.g) ||
        !ToNumber(words[3], r.h) || !ToNumber(words[4], r.g_dot) || !ToNumber(words[5], r.h_dot))
      return std::nullopt;
    // Degrees beyond this are no geomagnetic model; they would only be a typo.
    if (r.n < 1 || r.n > 100 || r.m < 0 || r.m > r.n) return std::nullopt;
    rows.push_back(r);
    if (r.n > model.max_degree) model.max_degree = r.n;
  }
  if (header || rows.empty()) return std::nullopt;
  std::size_t size = Index(model.max_degree + 1, 0);
  model.g.assign(size, 0.0);
  model.h.assign(size, 0.0);
  model.g_dot.assign(size, 0.0);
  model.h_dot.assign(size, 0.0);
  for (const Row& r : rows) {
    std::size_t i = Index(r.n, r.m);
    model.g[i] = r.g;
    model.h[i] = r.h;
    model.g_dot[i] = r.g_dot;
    model.h_dot[i] = r.h_dot;
  }
  return model;
}

MagneticField WmmField(const WmmModel& model, double year, double lat, double lon, double height_km) {
  const int nmax = model.max_degree;
  // Geodetic to geocentric spherical coordinates.
  const double sin_lat = std::sin(lat * kRad);
  const double cos_lat = std::cos(lat * kRad);
  const double rc = kEllipsoidA / std::sqrt(1 - kE2 * sin_lat * sin_lat);
  const double p = (rc + height_km) * cos_lat;
  const double zc = (rc * (1 - kE2) + height_km) * sin_lat;
  const double r = std::hypot(p, zc);
  const double lat_c = std::atan2(zc, p);
  // x = sin, y = cos of the geocentric latitude; y is exactly 0 at a pole.
  const double x = zc / r;
  const double y = p / r;

  // Schmidt semi-normalised associated Legendre functions P(n,m) = y^m Q(n,m)(x):
  // Q is a polynomial in x, so P / y and dP/dlat stay finite at the poles.
  const std::size_t size = Index(nmax + 1, 0);
  std::vector<double> q(size, 0.0), dq(size, 0.0);
  for (int m = 0; m <= nmax; ++m) {
    double qmm = 1;
    for (int k = 1; k <= m; ++k) qmm *= 2 * k - 1;  // (2m-1)!!
    q[Index(m, m)] = qmm;
    if (m + 1 <= nmax) {
      q[Index(m + 1, m)] = (2 * m + 1) * x * qmm;
      dq[Index(m + 1, m)] = (2 * m + 1) * qmm;
    }
    for (int n = m + 2; n <= nmax; ++n) {
      double a = 2 * n - 1, b = n + m - 1, c = n - m;
      q[Index(n, m)] = (a * x * q[Index(n - 1, m)] - b * q[Index(n - 2, m)]) / c;
      dq[Index(n, m)] = (a * (q[Index(n - 1, m)] + x * dq[Index(n - 1, m)]) - b * dq[Index(n - 2, m)]) / c;
    }
  }
  // Schmidt factor sqrt(2 (n-m)! / (n+m)!) for m > 0.
  auto schmidt = [](int n, int m) {
    if (m == 0) return 1.0;
    double f = 2;
    for (int k = n - m + 1; k <= n + m; ++k) f /= k;
    return std::sqrt(f);
  };

  const double dt = year - model.epoch;
  const double lam = lon * kRad;
  double north = 0, east = 0, down = 0;
  double ratio = kReferenceRadius / r;
  double ratio_pow = ratio * ratio;  // (a/r)^(n+2) starting at n = 0
  for (int n = 1; n <= nmax; ++n) {
    ratio_pow *= ratio;
    for (int m = 0; m <= n; ++m) {
      std::size_t i = Index(n, m);
      double g = model.g[i] + dt * model.g_dot[i];
      double h = model.h[i] + dt * model.h_dot[i];
      double cos_ml = std::cos(m * lam), sin_ml = std::sin(m * lam);
      double s = schmidt(n, m);
      double y_m1 = m >= 1 ? std::pow(y, m - 1) : 0;  // y^(m-1)
      double pnm = s * y_m1 * y * q[i];
      if (m == 0) pnm = s * q[i];
      // dP/dlat = d(y^m Q)/dlat with dx/dlat = y, dy/dlat = -x.
      double dpnm = s * (-m * y_m1 * x * q[i] + (m == 0 ? y : y_m1 * y * y) * dq[i]);
      double gh = g * cos_ml + h * sin_ml;
      north += -ratio_pow * gh * dpnm;
      east += ratio_pow * m * (g * sin_ml - h * cos_ml) * s * y_m1 * q[i];
      down += -(n + 1) * ratio_pow * gh * pnm;
    }
  }
  // Rotate from the geocentric to the geodetic frame.
  const double psi = lat_c - lat * kRad;
  MagneticField f;
  f.x = north * std::cos(psi) - down * std::sin(psi);
  f.y = east;
  f.z = north * std::sin(psi) + down * std::cos(psi);
  return f;
}

double WmmDeclination(const WmmModel& model, double year, double lat, double lon, double height_km) {
  MagneticField f = WmmField(model, year, lat, lon, height_km);
  return std::atan2(f.y, f.x) / kRad;
}

}  // namespace kvt::geo
