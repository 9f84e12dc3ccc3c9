#pragma once
// In-place quicksort of text keys by character codes (unsigned bytes).
#include <string>
#include <vector>

namespace kvt::geo {

bool QuickSort(std::vector<std::string>& list, long lo, long hi);
// False, leaving the list untouched, when there is no list.
bool SortList(std::vector<std::string>* list);

}  // namespace kvt::geo
