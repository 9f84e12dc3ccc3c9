// airway.dat through its reader against the sample intersection table, then
// the split and the linking that the airway group runs on what was read.
#include <span>
#include <vector>

#include "dafif/dafif_tables.h"
#include "dafif/dat/airway.h"
#include "dafif/dat/intersection.h"
#include "fuzz_target.h"
#include "sample_dafif_tables.h"
#include "support/silent_ui.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace kvt;
  static dafif::DafifTables t = fuzz::ReadSampleDafifTables();
  static const std::vector<dafif::IntersectionEntry> points = t.IntersectionTable;
  t.IntersectionTable = points;  // the reader marks the points its segments touch
  test::SilentUi ui;
  dafif::ReadAirwayBytes(t, std::span<const std::uint8_t>(data, size), ui);
  dafif::SeparateIntersectionFromFixes(t, ui);
  dafif::AssignAirways2Intersections(t, ui);
  return 0;
}
