#include "app/settings.h"

#include <cstdint>
#include <filesystem>
#include <span>
#include <system_error>

#include "app/app_state.h"
#include "io/database_swap.h"
#include "io/field_input.h"
#include "io/platform/native_text.h"
#include "io/text.h"

namespace kvt {

namespace {

// Replaces the settings file as the databases are replaced (never in place,
// never through a link); a file spelt in another letter case keeps its spelling.
bool ReplaceSettingsFile(const AppState& state, const std::string& text) {
  std::error_code ec;
  const std::filesystem::path native = state.paths.Native(state.ProgramFile(kSettingsFileName));
  const std::string name = std::filesystem::exists(native, ec) ? native.filename().string() : kSettingsFileName;
  const std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
  return ReplaceWholeFile(state.paths, state.ProgramFile(""), name, {bytes}, {}) == ReplaceOutcome::Done;
}

// A folder given relative to the working folder would name another folder
// at the next start, or in the window: it is stored absolute. Drive-letter
// and rooted texts stand as they are.
std::string AbsoluteFolderText(const std::string& folder) {
  if (folder.empty() || folder[0] == '/' || folder[0] == '\\' || (folder.size() >= 2 && folder[1] == ':'))
    return folder;
  std::error_code ec;
  const std::filesystem::path absolute = std::filesystem::absolute(platform::PathFromUtf8(folder), ec);
  return ec ? folder : platform::Utf8FromPath(absolute.lexically_normal());
}

}  // namespace

bool ReadSettings(AppState& state) {
  Settings& s = state.settings;
  s.DafifURL.clear();
  s.IniFSPath.clear();
  std::string path = state.ProgramFile(kSettingsFileName);
  if (!state.paths.FileExists(path))
    ReplaceSettingsFile(state, std::string("URL=") + kDefaultDafifURL + "\r\nFSPATH=\r\n");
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
  return ReplaceSettingsFile(state,
                             "URL=" + state.settings.DafifURL + "\r\nFSPATH=" + state.settings.IniFSPath + "\r\n");
}

void AcceptSimulatorFolder(AppState& state, const std::string& folder) {
  Settings& s = state.settings;
  std::string f = AbsoluteFolderText(folder);
  if (!f.empty() && (f.back() == '/' || f.back() == '\\')) f.pop_back();
  s.FSPath = f + "/";
  s.IniFSPath = s.FSPath;
  s.StockScenery = UpperCase(s.FSPath) + "Scenery";
  state.paths.FindWinePrefix(s.FSPath);
  state.paths.CreateFolder(state.ProgramFile("DAFIF"));
}

}  // namespace kvt
