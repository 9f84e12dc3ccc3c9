#include "io/platform/program_location.h"

#include <windows.h>
// shellapi.h needs the types of windows.h.
#include <shellapi.h>

#include <filesystem>

#include "io/platform/native_text.h"

namespace kvt::platform {

std::string ExecutableFolder() {
  std::wstring buf(MAX_PATH, L'\0');
  for (;;) {
    DWORD n = GetModuleFileNameW(nullptr, buf.data(), static_cast<DWORD>(buf.size()));
    if (n == 0) return {};
    if (n < buf.size()) {
      buf.resize(n);
      break;
    }
    buf.resize(buf.size() * 2);  // cut short: try a larger buffer
  }
  return Utf8FromPath(std::filesystem::path(buf).parent_path());
}

std::vector<std::string> Utf8Arguments(int argc, char** argv) {
  int n = 0;
  LPWSTR* wide = CommandLineToArgvW(GetCommandLineW(), &n);
  if (!wide) return {argv, argv + argc};
  std::vector<std::string> args;
  for (int i = 0; i < n; ++i) args.push_back(Utf8FromPath(std::filesystem::path(wide[i])));
  LocalFree(wide);
  return args;
}

bool ProgramFolderIsExecutableFolder() { return true; }

}  // namespace kvt::platform
