// An X-Plane airway file through its reader and, with the sample navaids and
// fixes, into the segment table and the route graph's links.
#include <span>
#include <string>
#include <vector>

#include "dafif/dafif_tables.h"
#include "dafif/dat/airway.h"
#include "fuzz_target.h"
#include "io/read_check_points.h"
#include "support/silent_ui.h"
#include "support/xplane_builder.h"
#include "xplane/xp_readers.h"
#include "xplane/xp_tables.h"
#include "xplane/xp_text.h"

namespace {

std::span<const std::uint8_t> Bytes(const std::string& s) {
  return {reinterpret_cast<const std::uint8_t*>(s.data()), s.size()};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace kvt;
  test::SilentUi ui;
  xplane::LineWarnings warnings(ui, "earth_awy.dat");
  ReadCheckPoints check_points(ui, nullptr);
  xplane::XpData d;
  if (!xplane::ReadXpAirways(std::span<const std::uint8_t>(data, size), d.segments, warnings, check_points).Read())
    return 0;
  static const test::XpSample s = test::SampleXp();
  static const std::string nav = test::XpNavFile(1200, s.navaids), fix = test::XpFixFile(1200, s.fixes);
  xplane::ReadXpNavaids(Bytes(nav), d.navaids, warnings, check_points);
  xplane::ReadXpFixes(Bytes(fix), d.fixes, warnings, check_points);
  dafif::DafifTables t;
  std::vector<std::size_t> kept;
  xplane::FillNavaidTable(d.navaids, t, kept);
  xplane::XpPoints points;
  xplane::FillPointTables(d, kept, t, points, ui);
  xplane::SeparateXpPoints(points, t, ui);
  dafif::AssignAirways2Intersections(t, ui);
  for (const dafif::AirwayPointEntry& p : t.AirwayPointTable) {
    for (const auto* links : {&p.LowLinks, &p.HighLinks}) {
      for (const dafif::AirwayLink& l : *links) {
        if (l.ToNumber < 1 || static_cast<std::size_t>(l.ToNumber) > t.AirwayPointTable.size()) __builtin_trap();
      }
    }
  }
  return 0;
}
