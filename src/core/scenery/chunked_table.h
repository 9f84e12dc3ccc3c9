#pragma once
// A table that grows by fixed chunks and never moves what it holds: for
// tables of large entries filled one by one (the airport table), whose
// count is not known before the scenery is read. A vector would copy every
// entry at each doubling and hold the old and the new block at once.
// Indexes, references and iterators stay valid while the table grows.
#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <new>
#include <stdexcept>
#include <utility>
#include <vector>

#include "io/platform/memory.h"

namespace kvt::scenery {

template <class T>
class ChunkedTable {
  static_assert(alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__);
  static constexpr std::size_t kShift = 10;
  static constexpr std::size_t kChunk = std::size_t{1} << kShift;  // entries per chunk
  static constexpr std::size_t kMask = kChunk - 1;

  struct FreeChunk {
    void operator()(T* p) const { ::operator delete(static_cast<void*>(p)); }
  };
  using Chunk = std::unique_ptr<T, FreeChunk>;  // raw room for kChunk entries

 public:
  using value_type = T;
  using size_type = std::size_t;
  using reference = T&;
  using const_reference = const T&;

  template <class Table, class V>
  class Iter {
   public:
    using iterator_category = std::random_access_iterator_tag;
    using value_type = T;
    using difference_type = std::ptrdiff_t;
    using pointer = V*;
    using reference = V&;

    Iter() = default;
    Iter(Table* t, std::size_t i) : t_(t), i_(i) {}
    template <class OT, class OV>
    Iter(const Iter<OT, OV>& o) : t_(o.t_), i_(o.i_) {}

    V& operator*() const { return (*t_)[i_]; }
    V* operator->() const { return &(*t_)[i_]; }
    V& operator[](difference_type n) const { return (*t_)[i_ + static_cast<std::size_t>(n)]; }
    Iter& operator++() {
      ++i_;
      return *this;
    }
    Iter operator++(int) {
      Iter r = *this;
      ++i_;
      return r;
    }
    Iter& operator--() {
      --i_;
      return *this;
    }
    Iter operator--(int) {
      Iter r = *this;
      --i_;
      return r;
    }
    Iter& operator+=(difference_type n) {
      i_ += static_cast<std::size_t>(n);
      return *this;
    }
    Iter& operator-=(difference_type n) {
      i_ -= static_cast<std::size_t>(n);
      return *this;
    }
    friend Iter operator+(Iter a, difference_type n) { return a += n; }
    friend Iter operator+(difference_type n, Iter a) { return a += n; }
    friend Iter operator-(Iter a, difference_type n) { return a -= n; }
    friend difference_type operator-(const Iter& a, const Iter& b) {
      return static_cast<difference_type>(a.i_) - static_cast<difference_type>(b.i_);
    }
    friend bool operator==(const Iter& a, const Iter& b) { return a.i_ == b.i_; }
    friend auto operator<=>(const Iter& a, const Iter& b) { return a.i_ <=> b.i_; }

   private:
    template <class, class>
    friend class Iter;
    Table* t_ = nullptr;
    std::size_t i_ = 0;
  };
  using iterator = Iter<ChunkedTable, T>;
  using const_iterator = Iter<const ChunkedTable, const T>;

  ChunkedTable() = default;
  ChunkedTable(const ChunkedTable& o) {
    for (const T& e : o) push_back(e);
  }
  ChunkedTable(ChunkedTable&& o) noexcept : chunks_(std::move(o.chunks_)), size_(std::exchange(o.size_, 0)) {}
  ChunkedTable& operator=(const ChunkedTable& o) {
    if (this != &o) {
      clear();
      for (const T& e : o) push_back(e);
    }
    return *this;
  }
  ChunkedTable& operator=(ChunkedTable&& o) noexcept {
    if (this != &o) {
      clear();
      chunks_ = std::move(o.chunks_);
      size_ = std::exchange(o.size_, 0);
    }
    return *this;
  }
  ChunkedTable& operator=(std::initializer_list<T> entries) {
    clear();
    for (const T& e : entries) push_back(e);
    return *this;
  }
  ~ChunkedTable() { clear(); }

  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }

  T& operator[](std::size_t i) { return chunks_[i >> kShift].get()[i & kMask]; }
  const T& operator[](std::size_t i) const { return chunks_[i >> kShift].get()[i & kMask]; }
  T& at(std::size_t i) { return i < size_ ? (*this)[i] : OutOfRange(); }
  const T& at(std::size_t i) const { return i < size_ ? (*this)[i] : OutOfRange(); }
  T& front() { return (*this)[0]; }
  const T& front() const { return (*this)[0]; }
  T& back() { return (*this)[size_ - 1]; }
  const T& back() const { return (*this)[size_ - 1]; }

  iterator begin() { return {this, 0}; }
  iterator end() { return {this, size_}; }
  const_iterator begin() const { return {this, 0}; }
  const_iterator end() const { return {this, size_}; }

  template <class... Args>
  T& emplace_back(Args&&... args) {
    T* at = Room();
    ::new (static_cast<void*>(at)) T(std::forward<Args>(args)...);
    ++size_;
    return *at;
  }
  void push_back(const T& e) { emplace_back(e); }
  void push_back(T&& e) { emplace_back(std::move(e)); }

  void resize(std::size_t n) {
    while (size_ > n) pop_back();
    while (size_ < n) emplace_back();
  }
  void pop_back() {
    --size_;
    (*this)[size_].~T();
  }
  // The chunks are kept for the next fill.
  void clear() {
    while (size_ > 0) pop_back();
  }

 private:
  [[noreturn]] static T& OutOfRange() { throw std::out_of_range("ChunkedTable::at"); }

  T* Room() {
    if ((size_ >> kShift) == chunks_.size()) {
      chunks_.emplace_back(static_cast<T*>(::operator new(sizeof(T) * kChunk)));
      // A chunk is filled entry by entry to its end: its pages come in one
      // call instead of a fault each.
      platform::PrepareForFilling(chunks_.back().get(), sizeof(T) * kChunk);
    }
    return chunks_[size_ >> kShift].get() + (size_ & kMask);
  }

  std::vector<Chunk> chunks_;
  std::size_t size_ = 0;
};

}  // namespace kvt::scenery
