#include "dafif/airspace_outline.h"

#include <cmath>

#include "geo/angles.h"

namespace kvt::dafif {

namespace {

// Whole tens of a course, rounded down or up; a course that is no number
// counts as 0.
int Tens(double value, bool up) {
  double t = up ? std::ceil(value / 10) : std::floor(value / 10);
  if (!std::isfinite(t) || t < -1000 || t > 1000) return 0;
  return static_cast<int>(t);
}

// A full turn has 36 steps; the cap only guards against courses outside 0..360.
constexpr int kMaxSteps = 37;

std::vector<int> ClockwiseBearings(double c1, double c2) {
  std::vector<int> out;
  // Both in the step at north: the stepping below would make a full turn.
  if (c1 >= 0 && c1 < 10 && c2 >= 0 && c2 < 10) return out;
  int start = (Tens(c1, false) + 1) * 10;
  if (start > 360) start = 10;
  int end = Tens(c2, false) * 10;
  if (end == 0) end = 360;
  if (end < 0) end = 350;
  auto a = static_cast<std::int16_t>(start - 10);
  for (int i = 0; i < kMaxSteps && a != end; ++i) {
    a = static_cast<std::int16_t>(a + 10);
    if (a > 360) a = 10;
    out.push_back(a);
  }
  return out;
}

std::vector<int> CounterClockwiseBearings(double c1, double c2) {
  std::vector<int> out;
  if (c1 == 0) c1 = 360;
  if (c2 == 0) c2 = 360;
  if (c1 > 350 && c1 <= 360 && c2 > 350 && c2 <= 360) return out;
  int start = (Tens(c1, true) - 1) * 10;
  if (start < 0) start = 350;
  int end = Tens(c2, true) * 10;
  if (end == 360) end = 0;
  auto a = static_cast<std::int16_t>(start + 10);
  for (int i = 0; i < kMaxSteps && a != end; ++i) {
    a = static_cast<std::int16_t>(a - 10);
    if (a < 0) a = 350;
    out.push_back(a);
  }
  return out;
}

LatLon Project(const LatLon& centre, double course, double distance) {
  auto [lat, lon] = geo::ProjectPosition(centre.Lat, centre.Lon, course, distance);
  return {lat, lon};
}

}  // namespace

std::vector<int> ArcBearings(double c1, double c2, bool counter_clockwise) {
  return counter_clockwise ? CounterClockwiseBearings(c1, c2) : ClockwiseBearings(c1, c2);
}

void AddArcPoints(std::vector<LatLon>& points, const BoundarySegment& seg) {
  double c1 = geo::GetRhumbCourse(seg.Centre.Lat, seg.Centre.Lon, seg.First.Lat, seg.First.Lon);
  double c2 = geo::GetRhumbCourse(seg.Centre.Lat, seg.Centre.Lon, seg.Second.Lat, seg.Second.Lon);
  points.push_back(seg.First);
  for (int bearing : ArcBearings(c1, c2, seg.Shape == 'L')) points.push_back(Project(seg.Centre, bearing, seg.Radius));
  points.push_back(seg.Second);
}

void AddCirclePoints(std::vector<LatLon>& points, const BoundarySegment& seg) {
  for (int bearing = 0; bearing < 360; bearing += 10) points.push_back(Project(seg.Centre, bearing, seg.Radius));
}

void AddSegmentPoints(std::vector<LatLon>& points, const BoundarySegment& seg) {
  if (seg.Radius == 0) {
    points.push_back(seg.First);  // a straight line to the next segment's first point
  } else if (seg.First.Lat == 0 && seg.First.Lon == 0 && seg.Second.Lat == 0 && seg.Second.Lon == 0) {
    AddCirclePoints(points, seg);
  } else if (seg.Radius > 0) {
    AddArcPoints(points, seg);
  }
}

}  // namespace kvt::dafif
