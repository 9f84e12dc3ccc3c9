#pragma once
// The DAFIF update: the converters in their fixed order, in three groups
// each guarded by its stage flag, with the run log and the progress bar.
#include <span>

#include "io/run_end.h"

namespace kvt {
struct ProgramFiles;
class Progress;
}  // namespace kvt

namespace kvt::dafif {

struct DafifRun;
struct DafifTables;

// The stages of the airway group before its writers, in the run's order:
// each reads or links into the tables; `go_on` is the run's flag, which a
// confirmed cancel clears (nullptr: no check points).
struct AirwayGroupStep {
  const char* name;  // its log line, with " successfull"
  void (*run)(DafifTables& t, const ProgramFiles& in, Progress& ui, const bool* go_on);
};
std::span<const AirwayGroupStep> AirwayGroupSteps();

// The run of the DAFIF update button. Cancelled when a confirmed cancel
// cleared the flag of the running stage.
RunEnd UpdateFromDafif(const DafifRun& run);

}  // namespace kvt::dafif
