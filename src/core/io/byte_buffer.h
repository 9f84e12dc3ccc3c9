#pragma once
// Bytes of a whole file read into memory. Growing the buffer leaves the new
// bytes as they are (the read fills them at once) instead of zeroing them
// first, which on a large file costs as much as the read. Large buffers are
// asked for in huge pages where the system has them: the first touch of a
// fresh 100 MB buffer page by page costs more than reading a file into it.
#include <cstddef>
#include <cstdint>
#include <new>
#include <utility>
#include <vector>

namespace kvt {

void* AllocateBufferBytes(std::size_t bytes);
void FreeBufferBytes(void* p, std::size_t bytes) noexcept;

template <class T>
struct UninitialisedAllocator {
  using value_type = T;
  UninitialisedAllocator() = default;
  template <class U>
  UninitialisedAllocator(const UninitialisedAllocator<U>&) noexcept {}

  T* allocate(std::size_t n) { return static_cast<T*>(AllocateBufferBytes(n * sizeof(T))); }
  void deallocate(T* p, std::size_t n) noexcept { FreeBufferBytes(p, n * sizeof(T)); }
  template <class U>
  void construct(U* p) noexcept {
    ::new (static_cast<void*>(p)) U;
  }
  template <class U, class... Args>
  void construct(U* p, Args&&... args) {
    ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
  }
  template <class U>
  bool operator==(const UninitialisedAllocator<U>&) const noexcept {
    return true;
  }
};

using ByteBuffer = std::vector<std::uint8_t, UninitialisedAllocator<std::uint8_t>>;

}  // namespace kvt
