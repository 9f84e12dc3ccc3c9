// The settings file through the reader the programs start with. It reads
// kvtdbmanager.ini in the program folder, so each input is written there.
#include <span>

#include "app/app_state.h"
#include "app/settings.h"
#include "fuzz_target.h"
#include "scratch_folder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace kvt;
  static const fuzz::ScratchFolder program_folder("settings");
  fuzz::WriteInput(program_folder / kSettingsFileName, std::span<const std::uint8_t>(data, size));
  AppState state;
  state.program_folder = program_folder.str();
  ReadSettings(state);
  return 0;
}
