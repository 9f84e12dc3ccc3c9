// An X-Plane MSA file through its reader and, with the sample navaids and
// fixes, into the MSA table.
#include <span>
#include <string>
#include <vector>

#include "dafif/dafif_tables.h"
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
  xplane::LineWarnings warnings(ui, "earth_msa.dat");
  ReadCheckPoints check_points(ui, nullptr);
  xplane::XpData d;
  if (!xplane::ReadXpMsas(std::span<const std::uint8_t>(data, size), d.msas, warnings, check_points).Read()) return 0;
  static const test::XpSample s = test::SampleXp();
  static const std::string nav = test::XpNavFile(1200, s.navaids);
  xplane::ReadXpNavaids(std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(nav.data()), nav.size()),
                        d.navaids, warnings, check_points);
  dafif::DafifTables t;
  std::vector<std::size_t> kept;
  xplane::FillNavaidTable(d.navaids, t, kept);
  std::vector<dafif::MsaEntry> msas;
  xplane::FillMsaTable(d, t, msas, ui);
  for (const dafif::MsaEntry& m : msas) {
    if (m.TextA.size() != 6 || m.TextB.size() != 5 || m.TextC.size() != 7) __builtin_trap();
  }
  return 0;
}
