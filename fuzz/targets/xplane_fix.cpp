// An X-Plane fix file through its reader, then with the sample airways into
// the point tables: one route graph point per key, in ascending key order.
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
  xplane::SharedKeyFixes shared;
  xplane::FillPointTables(d, kept, t, shared, ui);
  for (std::size_t i = 1; i < t.IntersectionTable.size(); ++i) {
    const auto& a = t.IntersectionTable[i - 1];
    const auto& b = t.IntersectionTable[i];
    if (!(dafif::PackPointKey(a.Ident, a.Country) < dafif::PackPointKey(b.Ident, b.Country))) __builtin_trap();
  }
  if (t.IntersectionTable.size() + shared.entries.size() != fixes) __builtin_trap();
  return 0;
}
