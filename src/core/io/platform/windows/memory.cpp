#include "io/platform/memory.h"

namespace kvt::platform {

// Large pages need a privilege ordinary users lack; the buffer stays as it is.
void AdviseLargeBuffer(void*, std::size_t) {}

// Pages are faulted in as they are first written.
void PrepareForFilling(void*, std::size_t) {}

// Left to the Windows heap as it is.
void PrepareHeapTop(std::size_t) {}

// Left to the Windows heap as it is.
void KeepFreedMemoryForReuse() {}

}  // namespace kvt::platform
