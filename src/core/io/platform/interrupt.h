#pragma once
// Ctrl-C: a flag the handler sets and the runs read at their check points.
namespace kvt::platform {

// Ctrl-C (and Ctrl-Break on Windows) no longer ends the process but sets the flag.
void InstallInterruptHandler();
bool InterruptRequested();

}  // namespace kvt::platform
