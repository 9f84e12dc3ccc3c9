#pragma once
// Outlines and lines that cross 180°: their longitudes made continuous for
// a map that wraps, or cut at the antimeridian into parts within ±180° for
// formats that do not wrap (GeoJSON, RFC 7946 §3.1.9).
#include <vector>

#include "readback/decoded_record.h"

namespace kvt::readback {

using GeoPath = std::vector<GeoPoint>;

// Each longitude moved by a multiple of 360° to lie within 180° of the one
// before it; the first stays.
GeoPath UnwrapLongitudes(const GeoPath& points);

// Twice the area of a ring in degrees (longitude east, latitude north):
// positive when it turns counter-clockwise. The ring need not be closed.
double SignedArea(const GeoPath& ring);

// A ring (not closed) as one or more counter-clockwise rings within ±180°,
// cut where it crosses the antimeridian. A ring that goes round a pole is
// closed along the antimeridian through that pole (the one on the side of
// most of its points).
std::vector<GeoPath> SplitRing(const GeoPath& ring);

// A line as one or more lines within ±180°, cut where it crosses the antimeridian.
std::vector<GeoPath> SplitLine(const GeoPath& line);

}  // namespace kvt::readback
