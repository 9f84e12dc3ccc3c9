#pragma once
// The tables a DAFIF reader looks points up in, read from the sample set:
// the magnetic variation grid, navaid.dat and intersection.dat as a run has
// them when it comes to intersection.dat, airway.dat and airport.dat.
// Lookups of fuzzed records then find entries, as in a run.
#include "dafif/dafif_tables.h"

namespace kvt::fuzz {

// A target reads them once and keeps them for all its inputs: copying the
// grid per input would cost more than the reading. Each target puts back
// what its reader changes in them.
dafif::DafifTables ReadSampleDafifTables();

}  // namespace kvt::fuzz
