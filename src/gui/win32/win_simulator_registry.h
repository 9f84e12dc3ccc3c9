#pragma once
// Where the registry says the simulator is installed: a start for the
// folder dialog when no stored folder holds scenery.cfg.
#include <string>

namespace kvt {
struct AppState;
}

namespace kvt::win32 {

// The "EXE Path" of the simulator's key when that folder holds scenery.cfg;
// empty otherwise.
std::string RegistrySimulatorFolder(const AppState& state);

}  // namespace kvt::win32
