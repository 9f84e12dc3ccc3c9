#include "wine_registry.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "io/path_layer.h"
#include "io/text.h"

namespace kvt::gui {

namespace {

constexpr std::string_view kSimulatorKey = "[Software\\\\Microsoft\\\\Microsoft Games\\\\Flight Simulator\\\\9.0]";
constexpr std::string_view kValueName = "\"EXE Path\"=";

// A quoted registry string: "\\" and "\"" stand for one character.
std::string Unquote(std::string_view v) {
  if (v.rfind("str(2):", 0) == 0) v.remove_prefix(7);
  if (v.empty() || v.front() != '"') return {};
  std::string out;
  for (std::size_t i = 1; i < v.size(); ++i) {
    char c = v[i];
    if (c == '"') return out;
    if (c == '\\' && i + 1 < v.size()) c = v[++i];
    out += c;
  }
  return {};  // no closing quote
}

}  // namespace

std::string SimulatorExePath(std::string_view reg) {
  bool in_key = false;
  std::size_t pos = 0;
  while (pos < reg.size()) {
    std::size_t end = reg.find('\n', pos);
    if (end == std::string_view::npos) end = reg.size();
    std::string_view line = reg.substr(pos, end - pos);
    pos = end + 1;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (!line.empty() && line.front() == '[') {
      in_key = StartsWithIgnoreCase(line, kSimulatorKey);
      continue;
    }
    if (in_key && StartsWithIgnoreCase(line, kValueName)) return Unquote(line.substr(kValueName.size()));
  }
  return {};
}

std::string WineSimulatorFolder(const std::filesystem::path& prefix) {
  std::ifstream in(prefix / "system.reg", std::ios::binary);
  if (!in) return {};
  std::ostringstream text;
  text << in.rdbuf();
  std::string exe_path = SimulatorExePath(text.str());
  if (exe_path.empty()) return {};
  PathLayer paths;
  paths.SetWinePrefix(prefix);
  std::string folder = exe_path;
  if (!folder.empty() && (folder.back() == '\\' || folder.back() == '/')) folder.pop_back();
  if (!paths.FileExists(folder + "\\scenery.cfg")) return {};
  return paths.Native(folder).string();
}

std::filesystem::path DefaultWinePrefix() {
  if (const char* p = std::getenv("WINEPREFIX"); p && *p) return p;
  if (const char* h = std::getenv("HOME"); h && *h) return std::filesystem::path(h) / ".wine";
  return {};
}

}  // namespace kvt::gui
