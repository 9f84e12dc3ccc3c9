#pragma once
// airspace.dat -> airspace.kvt: per airspace a 132-byte header record, then
// its outline points, 8 bytes each.
#include <cstddef>

#include "dafif/kvt/airspace_records.h"

namespace kvt {
class RecordWriter;
}

namespace kvt::dafif {

struct AirspaceHeader;
struct DafifRun;
struct LatLon;

void WriteAirspaceHeader(RecordWriter& w, const AirspaceHeader& h);
void WriteAirspacePoint(RecordWriter& w, const LatLon& p);

// The airspace stage. Polls AirspaceInProgress twice per record and returns
// at once when a cancel cleared it (the cancel action puts the previous
// airspace.kvt back). An airspace.dat that cannot be read leaves
// airspace.kvt as it is: a failure of the run.
void CreateAirspaceFile(const DafifRun& run);

}  // namespace kvt::dafif
