#pragma once
// Which folder the programs work in: the one named by --home, a portable
// install's own folder, or the user's data folder. The caller hands in what
// the process knows (its folder, the environment), so every machine can be
// stated in a test; nothing here reads globals.
#include <string>
#include <vector>

namespace kvt {

enum class ProgramFolderSource {
  HomeOption,        // --home DIR
  Portable,          // the executable's folder holds kvtdbmanager.ini or Database
  ExecutableFolder,  // the executable's folder, the only rule on Windows
  XdgDataHome,       // $XDG_DATA_HOME/kvtdb
  UserHome,          // $HOME/.local/share/kvtdb
  None,              // nothing usable: no --home, no portable folder, no usable HOME
};

struct ProgramFolderInputs {
  std::string home_option;        // empty when --home was not given
  std::string executable_folder;  // empty when unknown
  std::string xdg_data_home;      // empty when unset
  std::string user_home;          // $HOME; empty when unset
  bool executable_folder_only = false;
};

struct ProgramFolderChoice {
  // Absolute and lexically normal, without a trailing separator; empty for None.
  std::string folder;
  ProgramFolderSource source = ProgramFolderSource::None;
};

// The inputs of this process: XDG_DATA_HOME and HOME from its environment;
// on Windows the executable's folder alone.
ProgramFolderInputs ProcessProgramFolderInputs(std::string home_option, std::string executable_folder);

// The rule itself. Looks at the executable's folder on disk (names matched
// without regard to case) but creates nothing.
ProgramFolderChoice ChooseProgramFolder(const ProgramFolderInputs& in);

// "FOLDER (why)" for --help and the window's Help.
std::string DescribeProgramFolder(const ProgramFolderChoice& choice);

// The installed data folder that holds the packaged magvar.swf: the one
// `share_from_bin` names from the executable's folder, or, where the system
// cannot tell that folder, the first of `installed` that exists (the folders
// an install puts the data in). Empty when none is known.
std::string InstalledDataFolder(const std::string& executable_folder, const std::string& share_from_bin,
                                const std::vector<std::string>& installed);

// Makes the chosen folder ready for a command: a folder named by --home or a
// portable one must exist; the user's data folder is created with Database
// and Dafif, and magvar.swf is copied from `share_folder` while it is missing
// there. Returns an error text, empty on success.
std::string PrepareProgramFolder(const ProgramFolderChoice& choice, const std::string& share_folder);

}  // namespace kvt
