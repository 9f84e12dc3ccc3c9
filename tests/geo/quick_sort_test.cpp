#include "geo/quick_sort.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace kvt::geo {
namespace {

using List = std::vector<std::string>;

TEST(QuickSort, OrdersByCharacterCodes) {
  struct Case {
    const char* name;
    List input;
    List expected;
  };
  const Case cases[] = {
      {"empty", {}, {}},
      {"one key", {"x"}, {"x"}},
      {"capitals first", {"b", "A", "a"}, {"A", "a", "b"}},
      {"prefix first", {"ab", "a", "abc", ""}, {"", "a", "ab", "abc"}},
      {"bytes above 127 after ASCII", {"\xE9t\xE9", "zoo", "Zoo", "\x01"}, {"\x01", "Zoo", "zoo", "\xE9t\xE9"}},
      {"equal keys", {"k", "k", "k", "k"}, {"k", "k", "k", "k"}},
      {"blank padding counts", {"AB ", "AB", "A B"}, {"A B", "AB", "AB "}},
  };
  for (const auto& c : cases) {
    List list = c.input;
    EXPECT_TRUE(SortList(&list)) << c.name;
    EXPECT_EQ(list, c.expected) << c.name;
  }
  EXPECT_FALSE(SortList(nullptr));
}

TEST(QuickSort, SortsOnlyTheGivenRange) {
  List list{"d", "c", "b", "a", "0"};
  EXPECT_TRUE(QuickSort(list, 2, 2));
  EXPECT_EQ(list, (List{"d", "c", "b", "a", "0"}));
  EXPECT_TRUE(QuickSort(list, 1, 3));
  EXPECT_EQ(list, (List{"d", "a", "b", "c", "0"}));
  // A range outside the list is refused and leaves it untouched.
  EXPECT_FALSE(QuickSort(list, 0, 5));
  EXPECT_FALSE(QuickSort(list, -1, 2));
  EXPECT_EQ(list, (List{"d", "a", "b", "c", "0"}));
}

TEST(QuickSort, LargeListsOfManyShapes) {
  std::mt19937 rng(7);
  const int n = 200000;
  List random, few, sorted, organ;
  for (int i = 0; i < n; ++i) {
    random.push_back(std::to_string(rng() % 1000000));
    few.push_back(std::string(1, static_cast<char>('A' + rng() % 3)));
    sorted.push_back(std::to_string(1000000 + i));
    organ.push_back(std::to_string(1000000 + std::min(i, n - i)));
  }
  List reversed(sorted.rbegin(), sorted.rend());
  for (List* list : {&random, &few, &sorted, &reversed, &organ}) {
    List expected = *list;
    std::sort(expected.begin(), expected.end());
    ASSERT_TRUE(SortList(list));
    EXPECT_EQ(*list, expected);
  }
}

}  // namespace
}  // namespace kvt::geo
