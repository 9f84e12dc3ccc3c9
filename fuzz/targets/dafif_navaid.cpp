// navaid.dat through its reader, then every entry read looked up again by
// its key, identifier and region, as the intersection and airport readers
// do: the lookup relies on the file's order, which a fuzzed file breaks.
#include <span>
#include <string>

#include "dafif/dafif_tables.h"
#include "dafif/dat/navaid.h"
#include "fuzz_target.h"
#include "io/text.h"
#include "sample_dafif_tables.h"
#include "support/silent_ui.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace kvt;
  static dafif::DafifTables t = fuzz::ReadSampleDafifTables();  // the reader rebuilds the navaid table
  test::SilentUi ui;
  dafif::ReadNavaidBytes(t, std::span<const std::uint8_t>(data, size), ui);
  // A lookup may miss in a file out of order, but what it finds must match.
  auto matches = [&](std::int32_t found, const std::string& key, std::string_view ident,
                     const std::string_view* region) {
    if (found < 0) return true;
    if (static_cast<std::size_t>(found) >= t.Navaids.size()) return false;
    const dafif::NavaidEntry& f = t.Navaids[static_cast<std::size_t>(found)];
    return f.Country + f.Type == key && Trim(f.Ident) == ident &&
           (!region || Trim(t.NavaidRegions[static_cast<std::size_t>(found)]) == *region);
  };
  for (std::size_t i = 0; i < t.Navaids.size(); ++i) {
    const dafif::NavaidEntry& e = t.Navaids[i];
    const std::string key = e.Country + e.Type;
    const std::string_view ident = Trim(e.Ident);
    const std::string_view region = Trim(t.NavaidRegions[i]);
    if (!matches(dafif::FindNavaid(t, key, ident, "", false), key, ident, nullptr)) __builtin_trap();
    if (!matches(dafif::FindNavaid(t, key, ident, region, true), key, ident, &region)) __builtin_trap();
  }
  return 0;
}
