#include "win_simulator_registry.h"

#include "win_system.h"

#include "app/app_state.h"
#include "win_text.h"

namespace kvt::win32 {

std::string RegistrySimulatorFolder(const AppState& state) {
  wchar_t value[1024] = {};
  DWORD size = sizeof value - sizeof(wchar_t);
  if (RegGetValueW(HKEY_LOCAL_MACHINE, L"Software\\Microsoft\\Microsoft Games\\Flight Simulator\\9.0", L"EXE Path",
                   RRF_RT_REG_SZ | RRF_SUBKEY_WOW6432KEY, nullptr, value, &size) != ERROR_SUCCESS)
    return {};
  std::string folder = Utf8(value);
  while (!folder.empty() && (folder.back() == '\\' || folder.back() == '/')) folder.pop_back();
  return state.paths.FileExists(folder + "\\scenery.cfg") ? folder : std::string();
}

}  // namespace kvt::win32
