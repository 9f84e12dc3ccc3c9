// An X-Plane navaid file through its reader, then into the navaid table:
// every DME folded at most once, every entry's type one of the DAFIF types.
#include <span>
#include <string>
#include <vector>

#include "dafif/dafif_tables.h"
#include "fuzz_target.h"
#include "io/read_check_points.h"
#include "support/silent_ui.h"
#include "xplane/xp_readers.h"
#include "xplane/xp_tables.h"
#include "xplane/xp_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace kvt;
  test::SilentUi ui;
  xplane::LineWarnings warnings(ui, "earth_nav.dat");
  ReadCheckPoints check_points(ui, nullptr);
  std::vector<xplane::XpNavaid> navaids;
  if (!xplane::ReadXpNavaids(std::span<const std::uint8_t>(data, size), navaids, warnings, check_points).Read())
    return 0;
  dafif::DafifTables t;
  std::vector<std::size_t> kept;
  xplane::FillNavaidTable(navaids, t, kept);
  if (t.Navaids.size() > navaids.size() || kept.size() != t.Navaids.size()) __builtin_trap();
  for (const dafif::NavaidEntry& e : t.Navaids) {
    if (e.Ident.size() != 4 || e.Name.size() > 38 || std::string("1234579").find(e.Type) == std::string::npos)
      __builtin_trap();
  }
  return 0;
}
