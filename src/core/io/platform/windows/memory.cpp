#include "io/platform/memory.h"

namespace kvt::platform {

// Large pages need a privilege ordinary users lack; the buffer stays as it is.
void AdviseLargeBuffer(void*, std::size_t) {}

}  // namespace kvt::platform
