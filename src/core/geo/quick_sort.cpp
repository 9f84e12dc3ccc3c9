#include "geo/quick_sort.h"

#include <algorithm>
#include <bit>
#include <string_view>
#include <utility>

namespace kvt::geo {

namespace {

// By unsigned character codes; a prefix sorts first.
bool KeyLess(std::string_view a, std::string_view b) { return a.compare(b) < 0; }

// Equal keys are equal texts, so every correct sort of a range leaves the
// same list. That allows two things without changing the result: the
// larger part of a pass is sorted in a loop (the stack stays shallow),
// and a range that has cost too many passes (a middle pivot is quadratic
// on inputs such as rising-then-falling keys) is finished by std::sort.
void SortRange(std::vector<std::string>& list, long lo, long hi, int passes_left) {
  while (lo < hi) {
    if (passes_left-- == 0) {
      std::sort(list.begin() + lo, list.begin() + hi + 1,
                [](const std::string& a, const std::string& b) { return KeyLess(a, b); });
      return;
    }
    const std::string pivot = list[static_cast<std::size_t>(lo + (hi - lo) / 2)];
    long i = lo;
    long j = hi;
    while (i <= j) {
      while (i < hi && KeyLess(list[static_cast<std::size_t>(i)], pivot)) ++i;
      while (j > lo && KeyLess(pivot, list[static_cast<std::size_t>(j)])) --j;
      if (i > j) break;
      std::swap(list[static_cast<std::size_t>(i)], list[static_cast<std::size_t>(j)]);
      ++i;
      --j;
    }
    if (j - lo < hi - i) {
      if (lo < j) SortRange(list, lo, j, passes_left);
      lo = i;
    } else {
      if (i < hi) SortRange(list, i, hi, passes_left);
      hi = j;
    }
  }
}

}  // namespace

bool QuickSort(std::vector<std::string>& list, long lo, long hi) {
  if (hi <= lo) return true;
  if (lo < 0 || hi >= static_cast<long>(list.size())) return false;
  const auto n = static_cast<unsigned long>(hi - lo + 1);
  SortRange(list, lo, hi, 2 * static_cast<int>(std::bit_width(n)) + 8);
  return true;
}

bool SortList(std::vector<std::string>* list) {
  if (list == nullptr) return false;
  return QuickSort(*list, 0, static_cast<long>(list->size()) - 1);
}

}  // namespace kvt::geo
