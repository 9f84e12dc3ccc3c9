#include "io/byte_buffer.h"

#include "io/platform/memory.h"

namespace kvt {

namespace {
constexpr std::size_t kLarge = std::size_t{4} << 20;
constexpr std::align_val_t kHugePage{std::size_t{2} << 20};
}  // namespace

void* AllocateBufferBytes(std::size_t bytes) {
  if (bytes < kLarge) return ::operator new(bytes);
  void* p = ::operator new(bytes, kHugePage);
  platform::AdviseLargeBuffer(p, bytes);
  return p;
}

void FreeBufferBytes(void* p, std::size_t bytes) noexcept {
  if (bytes < kLarge)
    ::operator delete(p);
  else
    ::operator delete(p, kHugePage);
}

}  // namespace kvt
