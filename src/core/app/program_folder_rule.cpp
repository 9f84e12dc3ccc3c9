#include "app/program_folder_rule.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <utility>

#include "app/settings.h"
#include "io/path_layer.h"
#include "io/platform/program_location.h"

namespace kvt {

namespace fs = std::filesystem;

namespace {

std::string FolderText(const fs::path& path) {
  std::error_code ec;
  fs::path absolute = fs::absolute(path, ec);
  fs::path normal = (ec ? path : absolute).lexically_normal();
  // "mine/" names the folder "mine"; a root keeps its separator.
  if (!normal.has_filename() && normal.has_relative_path()) normal = normal.parent_path();
  return normal.string();
}

// XDG's rule: a relative value is invalid and must be ignored.
bool UsableBase(const std::string& value) { return !value.empty() && fs::path(value).is_absolute(); }

bool IsPortableFolder(const std::string& folder) {
  PathLayer paths;
  return paths.FileExists(folder + "/" + kSettingsFileName) || paths.FolderExists(folder + "/Database");
}

}  // namespace

ProgramFolderInputs ProcessProgramFolderInputs(std::string home_option, std::string executable_folder) {
  ProgramFolderInputs in;
  in.home_option = std::move(home_option);
  in.executable_folder = std::move(executable_folder);
  if (const char* value = std::getenv("XDG_DATA_HOME")) in.xdg_data_home = value;
  if (const char* value = std::getenv("HOME")) in.user_home = value;
  in.executable_folder_only = platform::ProgramFolderIsExecutableFolder();
  return in;
}

ProgramFolderChoice ChooseProgramFolder(const ProgramFolderInputs& in) {
  if (!in.home_option.empty()) return {FolderText(in.home_option), ProgramFolderSource::HomeOption};
  if (!in.executable_folder.empty()) {
    if (in.executable_folder_only) return {FolderText(in.executable_folder), ProgramFolderSource::ExecutableFolder};
    if (IsPortableFolder(in.executable_folder))
      return {FolderText(in.executable_folder), ProgramFolderSource::Portable};
  }
  if (UsableBase(in.xdg_data_home))
    return {FolderText(fs::path(in.xdg_data_home) / "kvtdb"), ProgramFolderSource::XdgDataHome};
  if (UsableBase(in.user_home))
    return {FolderText(fs::path(in.user_home) / ".local/share/kvtdb"), ProgramFolderSource::UserHome};
  return {};
}

std::string DescribeProgramFolder(const ProgramFolderChoice& choice) {
  switch (choice.source) {
    case ProgramFolderSource::HomeOption:
      return choice.folder + " (named by --home)";
    case ProgramFolderSource::Portable:
      return choice.folder + " (the program's own folder: it holds kvtdbmanager.ini or Database, a portable install)";
    case ProgramFolderSource::ExecutableFolder:
      return choice.folder + " (the program's own folder)";
    case ProgramFolderSource::XdgDataHome:
      return choice.folder +
             " ($XDG_DATA_HOME/kvtdb, the per-user data folder: the program's own folder holds neither "
             "kvtdbmanager.ini nor Database)";
    case ProgramFolderSource::UserHome:
      return choice.folder +
             " ($HOME/.local/share/kvtdb, the per-user data folder: the program's own folder holds neither "
             "kvtdbmanager.ini nor Database, and XDG_DATA_HOME is not set to an absolute folder)";
    case ProgramFolderSource::None:
      break;
  }
  return "none (no --home, no portable install beside the program, and HOME is not set to an absolute folder)";
}

std::string InstalledDataFolder(const std::string& executable_folder, const std::string& share_from_bin,
                                const std::vector<std::string>& installed) {
  if (!executable_folder.empty()) return executable_folder + "/" + share_from_bin;
  std::error_code ec;
  for (const std::string& folder : installed)
    if (!folder.empty() && fs::is_directory(folder, ec)) return folder;
  return {};
}

std::string PrepareProgramFolder(const ProgramFolderChoice& choice, const std::string& share_folder) {
  std::error_code ec;
  switch (choice.source) {
    case ProgramFolderSource::None:
      return "no program folder: name one with --home";
    case ProgramFolderSource::HomeOption:
    case ProgramFolderSource::Portable:
    case ProgramFolderSource::ExecutableFolder:
      if (!fs::is_directory(choice.folder, ec)) return "program folder not found: " + choice.folder;
      return {};
    case ProgramFolderSource::XdgDataHome:
    case ProgramFolderSource::UserHome:
      break;
  }
  fs::create_directories(choice.folder, ec);
  PathLayer paths;
  auto ensure = [&](const std::string& name) {
    return paths.FolderExists(choice.folder + "/" + name) || paths.CreateFolder(choice.folder + "/" + name);
  };
  if (ec || !ensure("Database") || !ensure("Dafif")) return "program folder cannot be created: " + choice.folder;
  // Without the grid every variation would silently be 0, so a missing one
  // is put back from the installed copy.
  const std::string grid = choice.folder + "/magvar.swf";
  const fs::path packaged = fs::path(share_folder) / "magvar.swf";
  if (!share_folder.empty() && !paths.FileExists(grid) && fs::is_regular_file(packaged, ec)) {
    fs::copy_file(packaged, grid, ec);
    if (ec) return "magvar.swf cannot be copied into " + choice.folder;
  }
  return {};
}

}  // namespace kvt
