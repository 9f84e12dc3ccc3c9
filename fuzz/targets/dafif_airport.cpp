// airport.dat through the SID and STAR reader, its fixes looked up in the
// sample navaid and intersection tables.
#include <span>

#include "dafif/dafif_tables.h"
#include "dafif/dat/procedure_legs.h"
#include "fuzz_target.h"
#include "sample_dafif_tables.h"
#include "support/silent_ui.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace kvt;
  static dafif::DafifTables t = fuzz::ReadSampleDafifTables();  // the reader rebuilds the leg tables
  test::SilentUi ui;
  dafif::ReadSidStarBytes(t, std::span<const std::uint8_t>(data, size), ui);
  return 0;
}
