// The scenery library through its reader. The reader opens scenery.cfg in
// the simulator folder, so each input is written there first.
#include <span>
#include <string>

#include "fuzz_target.h"
#include "io/path_layer.h"
#include "io/run_log.h"
#include "scenery/scenery_library.h"
#include "scratch_folder.h"
#include "support/silent_ui.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace kvt;
  static const fuzz::ScratchFolder sim_folder("scenery_cfg");
  fuzz::WriteInput(sim_folder / "scenery.cfg", std::span<const std::uint8_t>(data, size));
  PathLayer paths;
  RunLog log;
  test::SilentUi ui;
  scenery::AreaList list = scenery::ReadSceneryCfg(paths, sim_folder.str() + "/", log, ui);
  // The run walks every slot up to the highest layer.
  if (list.AreaFolders.size() != static_cast<std::size_t>(list.AreaCount) ||
      list.AreaTitles.size() != list.AreaFolders.size())
    __builtin_trap();
  return 0;
}
