#pragma once
// The tables a DAFIF reader looks points up in, read once from the sample
// set: the magnetic variation grid, navaid.dat and intersection.dat as a
// run has them when it comes to intersection.dat, airway.dat and
// airport.dat. Lookups of fuzzed records then find entries, as in a run.
#include "dafif/dafif_tables.h"

namespace kvt::fuzz {

// Each target copies what its reader changes.
const dafif::DafifTables& SampleDafifTables();

}  // namespace kvt::fuzz
