// The airport table grows by chunks: entries keep their place across chunk
// boundaries, and copies, clears and resizes hold what a vector would.
#include "scenery/chunked_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

namespace kvt::scenery {
namespace {

constexpr std::size_t kMany = 3000;  // a few chunks and a part of one

std::vector<std::string> Held(const ChunkedTable<std::string>& t) { return {t.begin(), t.end()}; }

TEST(ChunkedTable, EntriesStayWhereTheyWereAsTheTableGrows) {
  ChunkedTable<std::string> t;
  std::vector<std::string> want;
  t.emplace_back("first entry, long enough for a heap string");
  const std::string* first = &t.front();
  for (std::size_t i = 1; i < kMany; ++i) {
    t.push_back("entry " + std::to_string(i));
    want.push_back(t.back());
  }
  EXPECT_EQ(first, &t[0]);
  EXPECT_EQ(*first, "first entry, long enough for a heap string");
  ASSERT_EQ(t.size(), kMany);
  EXPECT_EQ(t[1024], "entry 1024");
  EXPECT_EQ(t.at(kMany - 1), "entry 2999");
  EXPECT_THROW(t.at(kMany), std::out_of_range);
  EXPECT_TRUE(std::equal(want.begin(), want.end(), t.begin() + 1));
  EXPECT_EQ(t.end() - t.begin(), static_cast<std::ptrdiff_t>(kMany));
}

TEST(ChunkedTable, CopiesClearsAndResizesAsAVectorWould) {
  ChunkedTable<std::string> t;
  for (std::size_t i = 0; i < kMany; ++i) t.push_back(std::to_string(i));
  ChunkedTable<std::string> copy = t;
  EXPECT_EQ(Held(copy), Held(t));
  copy[5] = "changed";
  EXPECT_EQ(t[5], "5");

  t.resize(1025);
  EXPECT_EQ(t.size(), 1025u);
  EXPECT_EQ(t.back(), "1024");
  t.resize(1030);
  EXPECT_EQ(t.back(), "");
  t.clear();
  EXPECT_TRUE(t.empty());
  t.push_back("again");
  EXPECT_EQ(Held(t), std::vector<std::string>{"again"});

  ChunkedTable<std::string> moved = std::move(copy);
  EXPECT_EQ(moved.size(), kMany);
  EXPECT_EQ(moved[5], "changed");
  moved = {"a", "b"};
  EXPECT_EQ(Held(moved), (std::vector<std::string>{"a", "b"}));
}

}  // namespace
}  // namespace kvt::scenery
