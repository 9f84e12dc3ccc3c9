#include "io/platform/stop_here.h"

#include <windows.h>

namespace kvt::platform {

void WaitToBeKilled() {
  for (;;) Sleep(INFINITE);
}

}  // namespace kvt::platform
