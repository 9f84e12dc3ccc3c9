// One compiled scenery file through the airport update's reader, read as an
// add-on area and then as the stock area below it: a run meets the same
// airports in two layers, and the second read takes the layering rule's
// other paths.
#include "fuzz_target.h"
#include "io/run_log.h"
#include "scenery/bgl/bgl_reader.h"
#include "scenery/kvt/airport_databases.h"
#include "scenery/scenery_tables.h"
#include "support/silent_ui.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace kvt;
  std::span<const std::uint8_t> bytes(data, size);
  scenery::SceneryTables tables;
  tables.AcceptAirport = true;  // markers ahead of any airport are written too
  AirportDatabases dbs;         // closed: records are made but go nowhere
  RunLog log;
  test::SilentUi ui;
  const scenery::BglFileInfo addon{"FUZZ.BGL", 2, false};
  const scenery::BglFileInfo stock{"FUZZ.BGL", 1, true};
  scenery::ReadBglSections(tables, dbs, log, ui, addon, "addon/FUZZ.BGL", bytes);
  scenery::ReadBglSections(tables, dbs, log, ui, stock, "stock/FUZZ.BGL", bytes);
  return 0;
}
