#pragma once
// kvtdb userwp list | merge NAME: the user waypoint merge from the command line.
#include <string>

namespace kvt {
struct AppState;
}

namespace kvt::cli {

class TerminalUi;

// Prints the mergeable files of the Database folder, one per line on stdout.
int ListUserFilesCommand(AppState& state, TerminalUi& ui);
// Appends the waypoints of NAME, one of the listed files, to UserWP.udb.
int MergeUserFileCommand(AppState& state, TerminalUi& ui, const std::string& name);

}  // namespace kvt::cli
