#pragma once
// The program folder as both front ends start in it: the rule, the
// installed data folder that seeds it, and its preparation.
#include <string>
#include <vector>

#include "app/program_folder_rule.h"

namespace kvt {

struct AppState;

// Where this build installs its data.
struct InstallLayout {
  // The data folder seen from the executable's folder.
  std::string share_from_bin;
  // Where it is looked for when the executable's folder is unknown.
  std::vector<std::string> installed;
};

InstallLayout BuiltInstallLayout();

struct ProgramFolderStart {
  ProgramFolderChoice choice;
  // The installed data folder that holds the packaged magvar.swf; empty when none is known.
  std::string share_folder;
};

// The rule on these inputs. An unknown executable folder (empty) is no
// portable install and no base for the data folder: the data is looked for
// where an install puts it. Creates nothing.
ProgramFolderStart ChooseStartFolder(const ProgramFolderInputs& in, const InstallLayout& layout);

// This process's start: --home (empty when not given), the executable's
// folder as the system tells it, the environment, this build's layout.
ProgramFolderStart ChooseProcessStartFolder(const std::string& home_option);

// Makes the chosen folder ready (PrepareProgramFolder) and the state's
// program folder. Returns an error text, empty on success; the state is
// left as it was on an error.
std::string EnterProgramFolder(AppState& state, const ProgramFolderStart& start);

}  // namespace kvt
