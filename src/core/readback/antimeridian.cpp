#include "readback/antimeridian.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace kvt::readback {

namespace {

// The part of a difference of longitudes within ±180°. A damaged file may
// give any number: none that is not finite moves a point, and a large one is
// brought near first, so the loops end.
double Wrapped(double d) {
  if (!std::isfinite(d)) return 0;
  if (std::abs(d) > 720) d = std::fmod(d, 360.0);
  while (d > 180) d -= 360;
  while (d < -180) d += 360;
  return d;
}

void Shift(GeoPath& path, double by) {
  if (by != 0)
    for (GeoPoint& p : path) p.lon += by;
}

// Consecutive repeats dropped, and a last point that repeats the first.
GeoPath WithoutRepeats(const GeoPath& in, bool ring) {
  GeoPath out;
  for (const GeoPoint& p : in)
    if (out.empty() || p.lat != out.back().lat || p.lon != out.back().lon) out.push_back(p);
  while (ring && out.size() > 1 && out.front().lat == out.back().lat && out.front().lon == out.back().lon)
    out.pop_back();
  return out;
}

// Moved by whole turns so that the western end lies in [-180, 180).
void Normalise(GeoPath& path) {
  double west = path.front().lon;
  for (const GeoPoint& p : path) west = std::min(west, p.lon);
  Shift(path, -360 * std::floor((west + 180) / 360));
}

// A ring that goes once round a pole: made to run east for the north pole
// and west for the south one (so that the pole lies on its left), cut where
// it first meets the antimeridian and closed through the pole.
GeoPath PoleRing(GeoPath ring) {
  double lat_sum = 0;
  for (const GeoPoint& p : ring) lat_sum += p.lat;
  const bool north = lat_sum >= 0;
  GeoPath u = UnwrapLongitudes(ring);
  const bool east = u.back().lon + Wrapped(u.front().lon - u.back().lon) > u.front().lon;
  if (east != north) {
    std::reverse(ring.begin(), ring.end());
    u = UnwrapLongitudes(ring);
  }
  // Once round, back to the start a turn further on.
  u.push_back({u.front().lat, u.back().lon + Wrapped(u.front().lon - u.back().lon)});
  const double dir = north ? 1 : -1;
  // The first line 180° + k·360° that the path crosses.
  for (std::size_t i = 1; i < u.size(); ++i) {
    const GeoPoint a = u[i - 1], b = u[i];
    const double line = 180 + 360 * std::floor((std::max(a.lon, b.lon) - 180) / 360);
    if (!(std::min(a.lon, b.lon) < line && line <= std::max(a.lon, b.lon))) continue;
    const double t = (line - a.lon) / (b.lon - a.lon);
    const double lat = a.lat + t * (b.lat - a.lat);
    GeoPath out{{lat, line}};
    for (std::size_t k = i; k < u.size(); ++k) out.push_back(u[k]);
    for (std::size_t k = 1; k < i; ++k) out.push_back({u[k].lat, u[k].lon + 360 * dir});
    out.push_back({lat, line + 360 * dir});
    out.push_back({north ? 90.0 : -90.0, line + 360 * dir});
    out.push_back({north ? 90.0 : -90.0, line});
    // From line .. line ± 360 to within ±180.
    Shift(out, north ? -line - 180 : -line + 180);
    return WithoutRepeats(out, true);
  }
  return ring;
}

}  // namespace

GeoPath UnwrapLongitudes(const GeoPath& points) {
  GeoPath out = points;
  for (std::size_t i = 1; i < out.size(); ++i) out[i].lon = out[i - 1].lon + Wrapped(points[i].lon - points[i - 1].lon);
  return out;
}

double SignedArea(const GeoPath& ring) {
  double a = 0;
  for (std::size_t i = 0, n = ring.size(); i < n; ++i) {
    const GeoPoint& p = ring[i];
    const GeoPoint& q = ring[(i + 1) % n];
    a += p.lon * q.lat - q.lon * p.lat;
  }
  return a;
}

std::vector<GeoPath> SplitRing(const GeoPath& input) {
  GeoPath ring = WithoutRepeats(input, true);
  if (ring.size() < 3) return {ring};
  GeoPath u = UnwrapLongitudes(ring);
  if (std::abs(u.back().lon + Wrapped(u.front().lon - u.back().lon) - u.front().lon) > 180) return {PoleRing(ring)};
  if (SignedArea(u) < 0) std::reverse(u.begin(), u.end());
  Normalise(u);
  constexpr double kCut = 180;
  // On the line counts as west of it.
  auto east = [](const GeoPoint& p) { return p.lon > kCut; };
  const std::size_t n = u.size();
  std::size_t start = n;
  for (std::size_t i = 0; i < n && start == n; ++i)
    if (east(u[(i + n - 1) % n]) != east(u[i])) start = i;
  if (start == n) return {u};

  // Arc k runs from crossing k to crossing k + 1, on one side of the line.
  std::vector<GeoPath> arcs;
  std::vector<double> crossing_lat;
  std::vector<bool> arc_east;
  for (std::size_t j = 0; j < n; ++j) {
    const GeoPoint a = u[(start + n - 1 + j) % n], b = u[(start + j) % n];
    if (east(a) != east(b)) {
      const double lat = a.lat + (kCut - a.lon) / (b.lon - a.lon) * (b.lat - a.lat);
      if (!arcs.empty()) arcs.back().push_back({lat, kCut});
      crossing_lat.push_back(lat);
      arcs.push_back({{lat, kCut}});
      arc_east.push_back(east(b));
    }
    arcs.back().push_back(b);
  }
  arcs.back().push_back({crossing_lat.front(), kCut});

  // Along the line the ring's inside lies between the 1st and 2nd crossing
  // by latitude, the 3rd and 4th ...: a part leaving its side at one
  // crossing comes back at the other end of that stretch.
  const std::size_t m = arcs.size();
  std::vector<std::size_t> order(m), mate(m);
  std::iota(order.begin(), order.end(), std::size_t{0});
  std::stable_sort(order.begin(), order.end(),
                   [&](std::size_t a, std::size_t b) { return crossing_lat[a] < crossing_lat[b]; });
  if (m % 2 != 0) return {u};
  for (std::size_t i = 0; i < m; i += 2) mate[order[i]] = order[i + 1], mate[order[i + 1]] = order[i];

  std::vector<GeoPath> parts;
  std::vector<bool> used(m, false);
  for (std::size_t k = 0; k < m; ++k) {
    if (used[k]) continue;
    GeoPath part;
    std::size_t cur = k;
    for (std::size_t steps = 0;; ++steps) {
      if (steps > m || used[cur] || arc_east[cur] != arc_east[k]) return {u};  // not a simple ring
      used[cur] = true;
      part.insert(part.end(), arcs[cur].begin(), arcs[cur].end());
      cur = mate[(cur + 1) % m];
      if (cur == k) break;
    }
    if (arc_east[k]) Shift(part, -360);
    part = WithoutRepeats(part, true);
    if (part.size() >= 3 && std::abs(SignedArea(part)) > 1e-12) parts.push_back(std::move(part));
  }
  return parts;
}

std::vector<GeoPath> SplitLine(const GeoPath& input) {
  GeoPath line = WithoutRepeats(input, false);
  if (line.size() < 2) return {line};
  GeoPath u = UnwrapLongitudes(line);
  std::vector<GeoPath> parts{{u.front()}};
  for (std::size_t i = 1; i < u.size(); ++i) {
    const GeoPoint a = u[i - 1], b = u[i];
    // A line 180° + k·360° strictly between the two ends: cut there.
    const double line_at = 180 + 360 * std::floor((std::max(a.lon, b.lon) - 180) / 360);
    if (std::min(a.lon, b.lon) < line_at && line_at < std::max(a.lon, b.lon)) {
      const double lat = a.lat + (line_at - a.lon) / (b.lon - a.lon) * (b.lat - a.lat);
      parts.back().push_back({lat, line_at});
      parts.push_back({{lat, line_at}});
    }
    parts.back().push_back(b);
  }
  for (GeoPath& p : parts) {
    double lo = p.front().lon, hi = lo;
    for (const GeoPoint& g : p) lo = std::min(lo, g.lon), hi = std::max(hi, g.lon);
    // The whole turn that brings the middle of the part within ±180°.
    Shift(p, -360 * std::floor(((lo + hi) / 2 + 180) / 360));
  }
  return parts;
}

}  // namespace kvt::readback
