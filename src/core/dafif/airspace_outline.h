#pragma once
// Outline points of one boundary segment: the first point of a straight
// line, an arc about a centre in steps of 10 degrees of bearing, or a circle.
#include <string>
#include <vector>

#include "dafif/dafif_tables.h"

namespace kvt::dafif {

// One type 3 record and the radius of the type 4 record after it.
struct BoundarySegment {
  std::string Ident;  // 7, as read
  char Shape = ' ';   // column 20: R clockwise arc, L counter-clockwise arc, G, H, C others
  LatLon First, Second, Centre;
  float Radius = 0;
};

// Bearings (whole degrees) projected between the first and second point of an
// arc from course c1 to course c2, in drawing order. Clockwise arcs step up
// through 10, 20 .. 360; counter-clockwise ones step down through 350 .. 0.
// An arc whose courses lie in one 10-degree step gets none.
std::vector<int> ArcBearings(double c1, double c2, bool counter_clockwise);

// The first point, the projections of ArcBearings at Radius from Centre, and
// the second point. Only an L arc turns counter-clockwise.
void AddArcPoints(std::vector<LatLon>& points, const BoundarySegment& seg);
// 36 points at bearings 0, 10 .. 350.
void AddCirclePoints(std::vector<LatLon>& points, const BoundarySegment& seg);
// The segment's share of the outline by its radius and points.
void AddSegmentPoints(std::vector<LatLon>& points, const BoundarySegment& seg);

}  // namespace kvt::dafif
