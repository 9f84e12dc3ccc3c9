#include "io/platform/memory.h"

#include <sys/mman.h>

#include <cstdlib>
#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace kvt::platform {

void AdviseLargeBuffer(void* p, std::size_t bytes) {
#ifdef MADV_HUGEPAGE
  (void)::madvise(p, bytes, MADV_HUGEPAGE);  // advice only: a refusal changes nothing
#else
  (void)p;
  (void)bytes;
#endif
}

void KeepFreedMemoryForReuse() {
#ifdef __GLIBC__
  // Large blocks come from the heap rather than from maps of their own, and
  // the heap's free top is kept; settings only, a refusal changes nothing.
  constexpr int kGiB = 1 << 30;
  (void)::mallopt(M_MMAP_THRESHOLD, kGiB);
  (void)::mallopt(M_TRIM_THRESHOLD, kGiB);
#endif
}

}  // namespace kvt::platform
