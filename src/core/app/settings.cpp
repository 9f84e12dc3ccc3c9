#include "app/settings.h"

#include <filesystem>
#include <system_error>

#include "app/app_state.h"
#include "io/field_input.h"
#include "io/out_file.h"
#include "io/text.h"

namespace kvt {

bool ReadSettings(AppState& state) {
  Settings& s = state.settings;
  s.DafifURL.clear();
  s.IniFSPath.clear();
  std::string path = state.ProgramFile(kSettingsFileName);
  if (!state.paths.FileExists(path)) {
    OutFile f;
    if (f.Create(state.paths, path)) {
      f.Write(std::string("URL=") + kDefaultDafifURL + "\r\nFSPATH=\r\n");
      f.Close();
    }
  }
  auto bytes = state.paths.ReadAll(path);
  if (!bytes) {
    // Missing and not creatable: the defaults. There but unreadable: refused.
    std::error_code ec;
    return !std::filesystem::exists(state.paths.Native(path), ec);
  }
  FieldReader reader(*bytes);
  std::string field;
  while (reader.Next(field)) {
    if (field.compare(0, 4, "URL=") == 0)
      s.DafifURL = field.substr(4);
    else if (field.compare(0, 7, "FSPATH=") == 0)
      s.IniFSPath = field.substr(7);
  }
  return true;
}

bool WriteSettings(const AppState& state) {
  OutFile f;
  if (!f.Create(state.paths, state.ProgramFile(kSettingsFileName))) return false;
  f.Write("URL=" + state.settings.DafifURL + "\r\nFSPATH=" + state.settings.IniFSPath + "\r\n");
  return f.Close();
}

void AcceptSimulatorFolder(AppState& state, const std::string& folder) {
  Settings& s = state.settings;
  std::string f = folder;
  if (!f.empty() && (f.back() == '/' || f.back() == '\\')) f.pop_back();
  s.FSPath = f + "/";
  s.IniFSPath = s.FSPath;
  s.StockScenery = UpperCase(s.FSPath) + "Scenery";
  state.paths.FindWinePrefix(s.FSPath);
  state.paths.CreateFolder(state.ProgramFile("DAFIF"));
}

}  // namespace kvt
