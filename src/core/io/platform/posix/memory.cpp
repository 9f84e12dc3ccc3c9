#include "io/platform/memory.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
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

void PrepareForFilling(void* p, std::size_t bytes) {
#ifdef MADV_POPULATE_WRITE
  // Whole pages inside the block only: the pages at its ends may hold other
  // blocks, and are faulted in as they are.
  const std::uintptr_t page = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
  const auto begin = (reinterpret_cast<std::uintptr_t>(p) + page - 1) & ~(page - 1);
  const auto end = (reinterpret_cast<std::uintptr_t>(p) + bytes) & ~(page - 1);
  if (end > begin) (void)::madvise(reinterpret_cast<void*>(begin), end - begin, MADV_POPULATE_WRITE);
#else
  (void)p;
  (void)bytes;
#endif
}

void PrepareHeapTop(std::size_t bytes) {
#ifdef __GLIBC__
  // Not asked of the heap first: its report walks every free block, and
  // costs more as the heap fills than making present pages present again.
  // A block taken from the top and given back at once joins the top again;
  // with the trim threshold of KeepFreedMemoryForReuse it stays there.
  void* p = std::malloc(bytes);
  if (p == nullptr) return;
  PrepareForFilling(p, bytes);
  std::free(p);
#else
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
