#include "geo/angles.h"

#include <cmath>
#include <optional>

namespace kvt::geo {

double Deg2Rad(double value) { return value * (kPi / 180); }

double ModPositive(double y, double x) {
  if (y >= 0) return y - x * std::floor(y / x);
  return y + x * (std::floor(-y / x) + 1);
}

double GetCourseAngle(double y, double x) {
  if (x == 0) return y > 0 ? kPi / 2 : kThreePi / 2;
  if (x < 0) return std::atan(y / x) + kPi;
  if (y > 0) return std::atan(y / x);
  return std::atan(y / x) + kTwoPi;
}

double Normalize360(double a) {
  if (a > 360) return a - 360;
  if (a < 0) return a + 360;
  return a;
}

double MinValue(double a, double b) { return a > b ? b : a; }

double ArcCos(double x) {
  if (x > 1) x = 1;
  if (x < -1) x = -1;
  if (x == 0) return kPi / 2;
  auto x2 = static_cast<float>(x * x);
  double a = std::atan(std::sqrt(1 - static_cast<double>(x2)) / x);
  // For x < 0 the angle lies beyond a right angle. Testing x, not a < 0,
  // keeps x near -1 (where the root is 0 and atan gives -0) at pi
  // instead of 0.
  if (x < 0) a += kPi;
  return a;
}

namespace {

// A value held in a 32-bit float; a result that is not finite there is an
// arithmetic fault (overflow, invalid operation, division by zero).
bool Hold(double value, float& out) {
  out = static_cast<float>(value);
  return std::isfinite(out);
}

// The positions as the course and distance routines hold them: radians in
// 32-bit floats, after nudging a repeated latitude or longitude of the
// second position so that the formulas never divide by zero.
struct RadianPair {
  float lat1, lon1, lat2, lon2;
};

std::optional<RadianPair> ToRadians(double lat1, double lon1, double lat2, double lon2) {
  float a1 = 0, o1 = 0, a2 = 0, o2 = 0;
  if (!Hold(lat1, a1) || !Hold(lon1, o1) || !Hold(lat2, a2) || !Hold(lon2, o2)) return std::nullopt;
  if (o1 == o2 && !Hold(o2 + 0.00001, o2)) return std::nullopt;
  if (a1 == a2 && !Hold(a2 + 0.00001, a2)) return std::nullopt;
  RadianPair r{};
  if (!Hold(Deg2Rad(a1), r.lat1) || !Hold(Deg2Rad(o1), r.lon1) || !Hold(Deg2Rad(a2), r.lat2) ||
      !Hold(Deg2Rad(o2), r.lon2))
    return std::nullopt;
  return r;
}

// Longitude differences both ways round and the Mercator latitude
// difference, all held as 32-bit floats.
struct RhumbParts {
  float dlon_e, dlon_w, dphi;
};

// Trigonometry of a held angle is evaluated in double precision.
double Sin(float a) { return std::sin(static_cast<double>(a)); }
double Cos(float a) { return std::cos(static_cast<double>(a)); }

double MercatorLat(float lat) { return std::log((Sin(lat) + 1) / Cos(lat)); }

std::optional<RhumbParts> GetRhumbParts(const RadianPair& r) {
  RhumbParts p{};
  float east = 0, west = 0;
  if (!Hold(r.lon2 - r.lon1, east) || !Hold(r.lon1 - r.lon2, west)) return std::nullopt;
  if (!Hold(ModPositive(east, kTwoPi), p.dlon_e) || !Hold(ModPositive(west, kTwoPi), p.dlon_w)) return std::nullopt;
  if (!Hold(MercatorLat(r.lat2) - MercatorLat(r.lat1), p.dphi)) return std::nullopt;
  return p;
}

// True course in radians; the westerly way only when it is shorter.
double RhumbCourseAngle(const RhumbParts& p) {
  if (p.dlon_w < p.dlon_e) return ModPositive(GetCourseAngle(-p.dlon_w, p.dphi), kTwoPi);
  return ModPositive(GetCourseAngle(p.dlon_e, p.dphi), kTwoPi);
}

double RadiansToMiles(float d) { return d / kPi * 180 * 60; }

}  // namespace

float GetRhumbCourse(double lat1, double lon1, double lat2, double lon2) {
  // Any arithmetic fault gives course 0.
  auto r = ToRadians(lat1, lon1, lat2, lon2);
  if (!r) return 0.0f;
  auto p = GetRhumbParts(*r);
  if (!p) return 0.0f;
  float tc = 0, course = 0, result = 0;
  if (!Hold(RhumbCourseAngle(*p), tc)) return 0.0f;
  if (!Hold(tc * (180 / kPi), course)) return 0.0f;
  if (!Hold(Normalize360(course), result)) return 0.0f;
  return result;
}

double GetRhumbDistance(double lat1, double lon1, double lat2, double lon2) {
  // A fault (a latitude beyond the poles) gives NaN: no distance, which
  // compares false against every limit.
  auto held = ToRadians(lat1, lon1, lat2, lon2);
  if (!held) return std::nan("");
  const RadianPair& r = *held;
  auto p = GetRhumbParts(r);
  if (!p) return std::nan("");
  double tc = RhumbCourseAngle(*p);
  const auto tolerance = static_cast<float>(std::sqrt(1e-15));
  const float dlat = r.lat2 - r.lat1;
  double d = 0;
  if (tolerance <= std::fabs(r.lat1 - r.lat2))
    d = std::fabs(dlat / std::cos(tc));
  else  // an east-west line
    d = Cos(r.lat1) * MinValue(p->dlon_w, p->dlon_e);
  return RadiansToMiles(static_cast<float>(d));
}

double GetGreatCircleDistance(double lat1, double lon1, double lat2, double lon2) {
  auto held = ToRadians(lat1, lon1, lat2, lon2);
  if (!held) return std::nan("");
  const RadianPair& r = *held;
  const float dlon = r.lon1 - r.lon2;
  double c = Sin(r.lat1) * Sin(r.lat2) + Cos(r.lat1) * Cos(r.lat2) * Cos(dlon);
  return RadiansToMiles(static_cast<float>(ArcCos(c)));
}

std::pair<float, float> ProjectPosition(double lat, double lon, double course, double distance) {
  // Degrees to radians with the float constant 0.017453, widened.
  constexpr double k = static_cast<double>(0.017453f);
  // A failing step leaves its output at 0 and the next step goes on.
  float lat2 = 0, lon2 = 0;
  if (!Hold(lat + distance * std::cos(course * k) / 60, lat2)) lat2 = 0;
  double mid = (lat + lat2) / 2;
  if (!std::isfinite(mid)) mid = 0;
  if (!Hold(lon + (distance * std::sin(course * k) / 60) / std::cos(mid * k), lon2)) lon2 = 0;
  return {lat2, lon2};
}

}  // namespace kvt::geo
