// An X-Plane fix file through its reader, then with the sample airways into
// the point tables: one route graph point per key, in ascending key order.
#include <cstdint>
#include <span>
#include <vector>

#include "dafif/dafif_tables.h"
#include "dafif/point_index.h"
#include "fuzz_target.h"
#include "io/read_check_points.h"
#include "support/silent_ui.h"
#include "support/xplane_builder.h"
#include "xplane/xp_readers.h"
#include "xplane/xp_tables.h"
#include "xplane/xp_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace kvt;
  test::SilentUi ui;
  xplane::LineWarnings warnings(ui, "earth_fix.dat");
  ReadCheckPoints check_points(ui, nullptr);
  xplane::XpData d;
  if (!xplane::ReadXpFixes(std::span<const std::uint8_t>(data, size), d.fixes, warnings, check_points).Read()) return 0;
  const std::size_t fixes = d.fixes.size();
  static const test::XpSample s = test::SampleXp();
  static const std::string awy = test::XpAwyFile(1100, s.airways);
  xplane::ReadXpAirways(std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(awy.data()), awy.size()),
                        d.segments, warnings, check_points);
  dafif::DafifTables t;
  std::vector<std::size_t> kept;
  xplane::FillNavaidTable(d.navaids, t, kept);
  xplane::XpPoints points;
  xplane::FillPointTables(d, kept, t, points, ui);
  xplane::SeparateXpPoints(points, t, ui);
  // Each table in key order: the route graph's points one per key.
  for (std::size_t i = 1; i < t.AirwayPointTable.size(); ++i) {
    const auto& a = t.AirwayPointTable[i - 1];
    const auto& b = t.AirwayPointTable[i];
    if (!(dafif::PackPointKey(a.Ident, a.Country) < dafif::PackPointKey(b.Ident, b.Country))) __builtin_trap();
  }
  std::uint64_t last = 0;
  for (std::uint32_t tag : points.fix_tags) {
    const dafif::FixEntry e = xplane::XpPointEntry(points, t, tag);
    const std::uint64_t key = dafif::PackPointKey(e.Ident, e.Country);
    if (key < last) __builtin_trap();
    last = key;
  }
  if (t.AirwayPointTable.size() + points.fix_tags.size() != fixes) __builtin_trap();
  return 0;
}
