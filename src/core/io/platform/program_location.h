#pragma once
// Where the running program lives and what it was given, as UTF-8.
#include <string>
#include <vector>

namespace kvt::platform {

// The folder of the running executable; empty when the system cannot tell.
std::string ExecutableFolder();

// True where the program folder is always the executable's own folder
// (Windows installs are portable); elsewhere a per-user folder may serve.
bool ProgramFolderIsExecutableFolder();

// The command line's arguments (the program name first) in UTF-8; on
// Windows taken from the wide command line, not the code page's argv.
std::vector<std::string> Utf8Arguments(int argc, char** argv);

}  // namespace kvt::platform
