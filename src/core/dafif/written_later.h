#pragma once
// Room for a table whose every element is written before it is read: a
// resize takes the memory and leaves it as it is, so that its pages are
// first touched where the elements are written (over the cores), not all
// on the thread that sized it. Copies and moves construct as usual.
#include <cstddef>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>

namespace kvt::dafif {

template <class T>
struct WrittenLater {
  // Only plain records of fixed-width fields, whose bytes hold no resource.
  static_assert(std::is_trivially_copyable_v<T> && std::is_trivially_destructible_v<T>);
  using value_type = T;

  WrittenLater() = default;
  template <class U>
  WrittenLater(const WrittenLater<U>&) noexcept {}

  T* allocate(std::size_t n) { return std::allocator<T>().allocate(n); }
  void deallocate(T* p, std::size_t n) noexcept { std::allocator<T>().deallocate(p, n); }

  template <class U>
  void construct(U*) noexcept {}
  template <class U, class... Args>
  void construct(U* p, Args&&... args) {
    ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
  }

  template <class U>
  bool operator==(const WrittenLater<U>&) const noexcept {
    return true;
  }
};

}  // namespace kvt::dafif
