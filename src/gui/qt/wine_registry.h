#pragma once
// Where a Wine prefix's registry says the simulator is installed: a start
// for the folder dialog when no stored folder holds scenery.cfg.
#include <filesystem>
#include <string>
#include <string_view>

namespace kvt::gui {

// The "EXE Path" value of the simulator's key in a system.reg text, with
// its escapes undone ("C:\Program Files\FS9\"); empty when absent.
std::string SimulatorExePath(std::string_view system_reg);

// The native folder of that value in the prefix when it holds scenery.cfg;
// empty otherwise.
std::string WineSimulatorFolder(const std::filesystem::path& prefix);

// $WINEPREFIX, else ~/.wine.
std::filesystem::path DefaultWinePrefix();

}  // namespace kvt::gui
