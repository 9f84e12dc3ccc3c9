#pragma once
// Ctrl-C: a flag the handler sets and the runs read at their check points.
namespace kvt::platform {

// Ctrl-C (and Ctrl-Break on Windows) no longer ends the process but sets the
// flag. A second one, while the first is still being answered, ends the
// process at once with status 130: the databases are then each the former
// or the new one, as after a kill.
void InstallInterruptHandler();
bool InterruptRequested();

}  // namespace kvt::platform
