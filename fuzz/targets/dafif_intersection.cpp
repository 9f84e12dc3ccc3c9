// intersection.dat through its reader, its tied navaids looked up in the
// sample navaid table.
#include <span>

#include "dafif/dafif_tables.h"
#include "dafif/dat/intersection.h"
#include "fuzz_target.h"
#include "sample_dafif_tables.h"
#include "support/silent_ui.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace kvt;
  static dafif::DafifTables t = fuzz::ReadSampleDafifTables();  // the reader rebuilds the intersection table
  test::SilentUi ui;
  dafif::ReadIntersectionBytes(t, std::span<const std::uint8_t>(data, size), ui);
  return 0;
}
