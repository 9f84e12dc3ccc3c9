#include "io/platform/stop_here.h"

#include <csignal>

namespace kvt::platform {

// SIGSTOP holds every thread at once; a SIGCONT only stops it again.
void WaitToBeKilled() {
  for (;;) std::raise(SIGSTOP);
}

}  // namespace kvt::platform
