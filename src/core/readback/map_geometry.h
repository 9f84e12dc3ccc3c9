#pragma once
// Geometries of decoded records.
#include "readback/decoded_record.h"

namespace kvt::readback {

Geometry PointAt(double lat, double lon);
Geometry LineBetween(GeoPoint a, GeoPoint b);
// A runway from its centre, true heading and length in feet.
Geometry RunwayLine(double lat, double lon, double heading, double length_ft);

}  // namespace kvt::readback
