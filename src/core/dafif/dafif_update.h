#pragma once
// The DAFIF update: the converters in their fixed order, in three groups
// each guarded by its stage flag, with the run log and the progress bar.
#include "io/run_end.h"

namespace kvt::dafif {

struct DafifRun;

// The run of the DAFIF update button. Cancelled when a confirmed cancel
// cleared the flag of the running stage.
RunEnd UpdateFromDafif(const DafifRun& run);

}  // namespace kvt::dafif
