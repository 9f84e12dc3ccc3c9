#include "io/platform/memory.h"

#include <sys/mman.h>

namespace kvt::platform {

void AdviseLargeBuffer(void* p, std::size_t bytes) {
#ifdef MADV_HUGEPAGE
  (void)::madvise(p, bytes, MADV_HUGEPAGE);  // advice only: a refusal changes nothing
#else
  (void)p;
  (void)bytes;
#endif
}

}  // namespace kvt::platform
