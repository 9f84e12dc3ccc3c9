// msa.dat through its reader.
#include <span>
#include <vector>

#include "dafif/dafif_tables.h"
#include "dafif/msa.h"
#include "fuzz_target.h"
#include "support/silent_ui.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace kvt;
  std::vector<dafif::MsaEntry> table;
  const bool in_progress = true;
  test::SilentUi ui;
  dafif::ReadMsaRecords(table, std::span<const std::uint8_t>(data, size), in_progress, ui);
  return 0;
}
