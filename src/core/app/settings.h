#pragma once
#include <string>

namespace kvt {

struct AppState;

inline constexpr const char* kSettingsFileName = "kvtdbmanager.ini";
inline constexpr const char* kDefaultDafifURL = "https://www.nga.mil/products/digitalaero/index.cfm";

struct Settings {
  std::string FSPath;        // simulator folder in use, ends in "/" once confirmed
  std::string IniFSPath;     // FSPATH= of the settings file
  std::string DafifURL;      // URL= of the settings file, carried unchanged
  std::string StockScenery;  // upper-case FSPath + "Scenery"
};

// Creates the settings file with its defaults when missing, then reads
// DafifURL and IniFSPath from it. False when a settings file (or a folder
// of its name) is there and cannot be read: a run must not go on then.
bool ReadSettings(AppState& state);
// Rewrites the settings file, replacing it whole (it is the former or the
// new file at every moment); false when it could not be written.
bool WriteSettings(const AppState& state);

// The folder dialog's OK for a chosen folder text: FSPath, IniFSPath,
// StockScenery, and the DAFIF folder beside the program.
void AcceptSimulatorFolder(AppState& state, const std::string& folder);

}  // namespace kvt
